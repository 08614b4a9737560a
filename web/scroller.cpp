// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/scroller.h"

#include "controls/roles.h"

#include <string>

namespace quiz::web {

using emscripten::val;

void scrollToNewQuestion(const DomControls &controls, const speech::ClickReport &report)
{
    if (!report.questionChanged)
        return;
    // Block "start" puts the question group at the top of the viewport, leaving the answers and
    // «ввод» below it; other clicks scroll nothing here.
    val options = val::object();
    options.set("block", std::string("start"));
    controls.elements(kQuestionGroup).box.call<void>("scrollIntoView", options);
}

} // namespace quiz::web
