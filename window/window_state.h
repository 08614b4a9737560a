// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of the window shows at this moment, and which options
// are selected: what the session holds, and compares before and after a
// click for the report of what changed (click_report.h).
#pragma once

#include "controls/controls.h"

#include <array>
#include <string>

namespace quiz::window {

struct ControlState {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    Color backColor = ControlFaceColor;
    bool selected = false; // an option
};

class WindowState {
public:
    // The window as the control table lays it out, before any handler.
    WindowState();

    const ControlState &operator[](Control control) const
    {
        return states_[static_cast<size_t>(control)];
    }
    ControlState &operator[](Control control) { return states_[static_cast<size_t>(control)]; }

    // The student selects an option: the rest of its group is cleared, as a
    // radio group does. Anything but an option is left alone.
    void select(Control option);

    // Visible, and so is the group box holding it.
    bool isShown(Control control) const;
    // Shown and enabled, in an enabled group box: it can be clicked.
    bool isUsable(Control control) const;
    // The picture a student sees: the topmost shown picture.
    Control pictureOnTop() const;

private:
    std::array<ControlState, kControlCount> states_;
};

} // namespace quiz::window
