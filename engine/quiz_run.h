// SPDX-License-Identifier: GPL-3.0-or-later
// The reactions of the window to a student's clicks. Each handler is a
// fixed sequence of assignments on named controls; which clicks are
// possible at any moment follows only from which controls are shown and
// enabled, so no handler asks what state the run is in.
#pragma once

#include "controls/controls.h"
#include "controls/roles.h"
#include "engine/run_fields.h"

namespace quiz::engine {

class QuizRun {
public:
    explicit QuizRun(Controls &controls) : controls_(controls) {}
    // A run that goes on from `fields`, on other controls: what a click
    // would do, tried out on a copy of the window.
    QuizRun(Controls &controls, const RunFields &fields) : controls_(controls), fields_(fields) {}

    void onLoad();          // Form1 is created
    void onCommand3Click(); // "Ok": open the level choice
    void onOption1Click();  // level 1 "простой"
    void onOption2Click();  // level 2 "средний"
    void onOption3Click();  // level 3 "сложный"
    void onCommand2Click(); // "начать" / "ввод"
    void onCommand1Click(); // "оценка"

    const RunFields &fields() const { return fields_; }

private:
    void chooseLevel(Control shownPicture, Control hidden1, Control hidden2);

    Controls &controls_;
    RunFields fields_;
};

// The clicks that run a handler, with the control clicked; every shell wires
// these. A click on an answer option only selects it.
struct ClickHandler {
    Control control;
    void (QuizRun::*run)();
};

inline constexpr ClickHandler kClickHandlers[] = {
    {kOkButton, &QuizRun::onCommand3Click},     {levelOption(1), &QuizRun::onOption1Click},
    {levelOption(2), &QuizRun::onOption2Click}, {levelOption(3), &QuizRun::onOption3Click},
    {kEnterButton, &QuizRun::onCommand2Click},  {kGradeButton, &QuizRun::onCommand1Click},
};

} // namespace quiz::engine
