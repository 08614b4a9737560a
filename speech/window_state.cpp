// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/window_state.h"

#include "controls/roles.h"
#include "layout/control_table.h"

namespace quiz::speech {

using layout::ControlKind;
using layout::ControlPlace;

// Every ControlState starts visible, enabled, with the face colour and no caption; each table
// entry then supplies caption and colour, and the form itself gets the window title and form
// colour after the loop.
WindowState::WindowState()
{
    for (const ControlPlace &place : layout::controlPlaces()) {
        ControlState &state = (*this)[place.control];
        state.caption = place.caption;
        state.backColor = place.backColor;
    }
    (*this)[Control::Form1].caption = layout::kWindowTitle;
    (*this)[Control::Form1].backColor = layout::kFormBackColor;
}

bool WindowState::isShown(Control control) const
{
    if (!(*this)[control].visible)
        return false;
    // Recurses up the container chain until Form1, so a control is shown only when it and every
    // container above it are visible.
    return control == Control::Form1 || isShown(layout::placeOf(control).container);
}

bool WindowState::isUsable(Control control) const
{
    // The same walk as isShown done as a loop, also requiring enabled at each level; it ends only
    // on reaching a hidden or disabled control or Form1, so each container chain is expected to
    // end at Form1.
    for (Control c = control;; c = layout::placeOf(c).container) {
        if (!(*this)[c].visible || !(*this)[c].enabled)
            return false;
        if (c == Control::Form1)
            return true;
    }
}

Control WindowState::pictureOnTop() const
{
    // The table lists the pictures from the bottom of the stack to its top.
    const auto places = layout::controlPlaces();
    // Walking the table from its end meets the topmost picture first; with no picture shown the
    // title picture is returned.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (place->kind == ControlKind::Picture && isShown(place->control))
            return place->control;
    }
    return image(kTitlePicture);
}

WindowState StateTrackingControls::snapshot() const
{
    WindowState taken = state_;
    // Overwrites `selected` for options 1..kOptionCount with what the window reports now, since
    // the setters never record a selection.
    for (int n = 1; n <= kOptionCount; ++n)
        taken[option(n)].selected = window_.value(option(n));
    return taken;
}

void StateTrackingControls::setVisible(Control control, bool visible)
{
    // Each setter forwards to the window first and then records the same value, so `state_`
    // mirrors exactly what passed through these four setters.
    window_.setVisible(control, visible);
    state_[control].visible = visible;
}

void StateTrackingControls::setEnabled(Control control, bool enabled)
{
    window_.setEnabled(control, enabled);
    state_[control].enabled = enabled;
}

void StateTrackingControls::setCaption(Control control, std::string_view caption)
{
    window_.setCaption(control, caption);
    state_[control].caption = caption;
}

void StateTrackingControls::setBackColor(Control control, Color color)
{
    window_.setBackColor(control, color);
    state_[control].backColor = color;
}

} // namespace quiz::speech
