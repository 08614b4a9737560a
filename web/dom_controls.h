// SPDX-License-Identifier: GPL-3.0-or-later
// The control operations the session reports, carried out on the page's
// elements.
// What a screen reader is told of them is the shell's, after the click.
#pragma once

#include "controls/controls.h"
#include "web/picture_blocks.h"

#include <emscripten/val.h>

#include <vector>

namespace quiz::web {

// The elements that make up one control: its box at its place, the element
// that is enabled and focused (the radio input of an option, otherwise the
// box) and the one that shows its caption.
struct ControlElements {
    emscripten::val box = emscripten::val::undefined();
    emscripten::val input = emscripten::val::undefined();
    emscripten::val text = emscripten::val::undefined();
};

class DomControls : public ControlView {
public:
    DomControls() : elements_(kControlCount) {}

    void add(Control control, const ControlElements &elements)
    {
        elements_[static_cast<size_t>(control)] = elements;
    }
    const ControlElements &elements(Control control) const
    {
        return elements_[static_cast<size_t>(control)];
    }

    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, std::string_view caption) override;
    void setBackColor(Control control, Color color) override;

    // Loads a picture not shown yet, so that showing it later only draws it.
    void preparePicture(Control picture);

    // Where the pictures come from, which may still be coming in.
    PictureBlocks &pictures() { return pictures_; }

private:
    std::vector<ControlElements> elements_;
    PictureBlocks pictures_;
};

} // namespace quiz::web
