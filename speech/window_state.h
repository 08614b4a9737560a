// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of the window shows at this moment, kept beside the
// window by the control operations themselves: what a shell takes before
// and after a click for the report of what changed (click_report.h).
#pragma once

#include "controls/controls.h"

#include <array>
#include <string>

namespace quiz::speech {

struct ControlState {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    Color backColor = ControlFaceColor;
    bool selected = false; // an option; noted when the state is taken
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

    // Visible, and so is the group box holding it.
    bool isShown(Control control) const;
    // Shown and enabled, in an enabled group box: it can be clicked.
    bool isUsable(Control control) const;
    // The picture a student sees: the topmost shown picture.
    Control pictureOnTop() const;

private:
    std::array<ControlState, kControlCount> states_;
};

// Carries every operation out on the window and notes it in a WindowState;
// asks the window which options are selected.
class StateTrackingControls : public Controls {
public:
    explicit StateTrackingControls(Controls &window) : window_(window) {}

    const WindowState &state() const { return state_; }
    // The state with the options' selection, which the student changes
    // without an operation, read from the window now.
    WindowState snapshot() const;

    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, std::string_view caption) override;
    void setBackColor(Control control, Color color) override;
    bool value(Control option) const override { return window_.value(option); }

private:
    Controls &window_;
    WindowState state_;
};

} // namespace quiz::speech
