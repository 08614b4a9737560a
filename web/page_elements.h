// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements: the program adopts those the page's HTML holds
// (page_markup.cpp wrote them at build time) instead of making them.
#pragma once

#include "web/dom_controls.h"

namespace quiz::web {

// Registers with `controls` the elements the page holds for every control of
// the table, as the window stands after load.
void adoptControls(DomControls &controls);

} // namespace quiz::web
