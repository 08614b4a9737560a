// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controls.h"
#include "engine/run_fields.h"

namespace quiz::engine {

// Judges the answer to the question that was on display before the press
// that took a level's counter to k + 1: its progress mark turns green or
// dark red, and a right answer adds 1 to the level's score.
void EvaluateAnswers(Controls &controls, RunFields &fields);

} // namespace quiz::engine
