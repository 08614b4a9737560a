// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a plain table of what each control shows, laid out as the
// control table has it: what the logic tests drive the handlers on, without
// the session. Selecting an option clears the rest of its group, as a click
// does (window::WindowState::select).
#pragma once

#include "controls/roles.h"
#include "window/window_state.h"

#include <string>

namespace quiz::test::model {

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
    void select(Control chosen) { state_.select(chosen); }

    ControlState &at(Control control) { return state_[control]; }
    const ControlState &at(Control control) const { return state_[control]; }

    // The picture on top: the topmost shown one.
    Control topPicture() const { return state_.pictureOnTop(); }

private:
    window::WindowState state_;
};

} // namespace quiz::test::model
