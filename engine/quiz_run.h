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

    void onLoad();        // the window is created
    void onOkClick();     // "Ok": open the level choice
    void onLevel1Click(); // level 1 "простой"
    void onLevel2Click(); // level 2 "средний"
    void onLevel3Click(); // level 3 "сложный"
    void onEnterClick();  // "начать" / "ввод"
    void onGradeClick();  // "оценка"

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
    {kOkButton, &QuizRun::onOkClick},          {levelOption(1), &QuizRun::onLevel1Click},
    {levelOption(2), &QuizRun::onLevel2Click}, {levelOption(3), &QuizRun::onLevel3Click},
    {kEnterButton, &QuizRun::onEnterClick},    {kGradeButton, &QuizRun::onGradeClick},
};

} // namespace quiz::engine
