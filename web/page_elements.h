// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements: the program adopts those the page's HTML holds
// (page_markup.cpp wrote them at build time) and keeps screen readers'
// names and pictures up to date.
#pragma once

#include "speech/click_report.h"
#include "web/dom_controls.h"

namespace quiz::web {

// Registers with `controls` the elements the page holds for every control of
// the table, as the window stands after load.
void adoptControls(DomControls &controls);

// Gives a control the accessible name of `change`; a progress mark's name is
// its tooltip too.
void rename(const DomControls &controls, const speech::NameChange &change);

// The picture a screen reader is shown: the one on top; the others are
// hidden from it.
void exposePictureOnTop(const DomControls &controls, Control top);

} // namespace quiz::web
