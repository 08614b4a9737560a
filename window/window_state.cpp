// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_state.h"

#include "controls/roles.h"
#include "layout/control_table.h"

namespace quiz::window {

using layout::ControlKind;
using layout::ControlPlace;

// Each control in the table starts from its caption and back color; the window's title and form
// color are set after the loop, so they win.
WindowState::WindowState()
{
    for (const ControlPlace &place : layout::controlPlaces()) {
        ControlState &state = (*this)[place.control];
        state.caption = place.caption;
        state.backColor = place.backColor;
    }
    (*this)[kWindow].caption = layout::kWindowTitle;
    (*this)[kWindow].backColor = layout::kFormBackColor;
}

void WindowState::select(Control chosen)
{
    if (layout::placeOf(chosen).kind != ControlKind::OptionButton)
        return;
    const Control group = layout::placeOf(chosen).container;
    // Every option sharing the chosen one's container is set: the chosen one true, the rest false,
    // so exactly one in the group ends selected.
    for (const ControlPlace &place : layout::controlPlaces())
        if (place.kind == ControlKind::OptionButton && place.container == group)
            (*this)[place.control].selected = place.control == chosen;
}

bool WindowState::isShown(Control control) const
{
    if (!(*this)[control].visible)
        return false;
    // Climbs the containers recursively, ending at the window, so a hidden group box hides
    // everything in it.
    return control == kWindow || isShown(layout::placeOf(control).container);
}

bool WindowState::isUsable(Control control) const
{
    // The same climb as isShown, but every level must also be enabled.
    for (Control c = control;; c = layout::placeOf(c).container) {
        if (!(*this)[c].visible || !(*this)[c].enabled)
            return false;
        if (c == kWindow)
            return true;
    }
}

Control WindowState::pictureOnTop() const
{
    // The table lists the pictures from the bottom of the stack to its top.
    const auto places = layout::controlPlaces();
    // Scanning from the end meets the topmost shown picture first; with none shown, the title
    // picture is returned.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (place->kind == ControlKind::Picture && isShown(place->control))
            return place->control;
    }
    return kTitlePicture;
}

} // namespace quiz::window
