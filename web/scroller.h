// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page scrolls on its own. Anywhere else the browser scrolls to
// the focus, which the news has moved by then (screen_reader_news.h).
#pragma once

#include "speech/click_report.h"
#include "web/dom_controls.h"

namespace quiz::web {

// On the grid, after «начать» or «ввод»: the new question at the top of the
// screen, the answers and «ввод» below it; at the end of a run, the end
// picture with «оценка». The report says when (questionChanged).
void scrollToNewQuestion(const DomControls &controls, const speech::ClickReport &report);

} // namespace quiz::web
