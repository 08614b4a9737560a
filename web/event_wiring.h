// SPDX-License-Identifier: GPL-3.0-or-later
// What the student and the browser do to the page, wired to its window: a
// click on a button or an option, an option selected by an arrow key, Space
// on the level already chosen, a tap on an answer's text, Tab from the last
// control, a resize, the idle time after a click, and the buttons tapped
// before the program started.
#pragma once

#include "web/web_window.h"

namespace quiz::web {

// Wires every button and option the page holds, the window's resizes and
// Tab to `window`, which must outlive the page.
void wireEvents(WebWindow &window);

// The window is busy until now: the page's first frame comes before the
// program. The buttons tapped meanwhile (the page notes them) are clicked
// now, in order; the session runs nothing for a button that can no longer
// be used.
void carryOutEarlyClicks(const DomControls &dom);

} // namespace quiz::web
