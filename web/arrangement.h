// SPDX-License-Identifier: GPL-3.0-or-later
// The page's arrangements of one set of elements: the window as the control
// table places it, or one of the grids of layout/small_screen.h. The style
// sheet holds them all (page_style.cpp) and the browser switches among them
// by its media queries; the page asks the same queries which one is shown,
// once per event, and sizes only what depends on the viewport's exact size.
#pragma once

#include "layout/small_screen.h"
#include "web/dom_controls.h"

namespace quiz::web {

// The arrangement the browser shows now, by the style sheet's own media
// queries (media_queries.h).
layout::Arrangement shownArrangement();

// Readies the window for `arrangement` in a viewport of this size (CSS
// pixels): at scale 1, centred where there is room around it, or on the
// grid with the picture as large as the question, the answers and the
// buttons leave room for. Nothing is moved in the document, so the focus,
// the selections and what a screen reader reads stay as they are.
void arrange(const DomControls &controls, layout::Arrangement arrangement, layout::Size viewport);

// On the grid of `onGrid`, sizes the picture again for what is now shown
// with it (after a click changed the question or the answers), touching the
// pictures' style only where their side changes: a tap re-styles nothing
// else.
void fitPicture(const DomControls &controls, layout::Arrangement onGrid, layout::Size viewport);

} // namespace quiz::web
