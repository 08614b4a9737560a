// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two arrangements of one set of elements: the window as the
// control table places it, or the small screen grid of layout/small_screen.h.
// The style sheet holds both (page_style.cpp); the page only says which is
// shown and sizes what depends on the viewport's exact size.
#pragma once

#include "layout/small_screen.h"
#include "web/dom_controls.h"

namespace quiz::web {

// For a viewport of this size (CSS pixels): the window at scale 1, centred
// where there is room around it, or the grid with the picture as large as
// the question, the answers and the buttons leave room for. Nothing is moved
// in the document, so the focus, the selections and what a screen reader
// reads stay as they are.
layout::Arrangement arrange(const DomControls &controls, layout::Size viewport);

// On the grid, sizes the picture again for what is now shown with it (after
// a click changed the question or the answers), touching the pictures'
// style only where their side changes: a tap re-styles nothing else.
void fitPicture(const DomControls &controls, layout::Size viewport);

} // namespace quiz::web
