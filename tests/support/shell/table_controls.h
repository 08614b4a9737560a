// SPDX-License-Identifier: GPL-3.0-or-later
// A window made of a plain table, blank before the handlers run: what the
// logic tests drive the handlers on, without the session. Selecting an
// option clears the rest of its group, as a click does.
#pragma once

#include "controls/roles.h"
#include "window/window_state.h"

#include <array>
#include <string>

namespace quiz::test {

using window::ControlState;

class TableControls : public Controls {
public:
    void setVisible(Control control, bool visible) override { at(control).visible = visible; }
    void setEnabled(Control control, bool enabled) override { at(control).enabled = enabled; }
    void setCaption(Control control, std::string_view caption) override
    {
        at(control).caption = std::string(caption);
    }
    void setBackColor(Control control, Color color) override { at(control).backColor = color; }
    bool value(Control option) const override { return at(option).selected; }

    // The student picks an option (the program itself never does).
    void select(Control chosen)
    {
        const NumberRange group = isLevelOption(chosen) ? kLevelOptions : kAnswerOptions;
        for (int n = group.first; n <= group.last; ++n)
            at(option(n)).selected = false;
        at(chosen).selected = true;
    }

    ControlState &at(Control control) { return states_[static_cast<int>(control)]; }
    const ControlState &at(Control control) const { return states_[static_cast<int>(control)]; }

    // The topmost visible picture: higher numbers lie above lower ones.
    Control topPicture() const
    {
        for (int n = kPictureCount; n > kTitlePictureNumber; --n) {
            if (at(image(n)).visible)
                return image(n);
        }
        return kTitlePicture;
    }

private:
    std::array<ControlState, kControlCount> states_;
};

} // namespace quiz::test
