// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controls.h"
#include "engine/run_fields.h"

namespace quiz::engine {

// Shows the mark pictures that the three scores earn. Each level shows
// exactly one; the unplayed levels (score 0) show mark 2, and the stacking
// order lets the highest shown mark be seen.
void ShowGrade(Controls &controls, const RunFields &fields);

} // namespace quiz::engine
