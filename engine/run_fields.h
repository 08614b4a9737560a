// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a quiz run: one question counter and one score per level.
// Nothing else is stored; everything a student sees lives in the controls.
#pragma once

#include <array>
#include <cstdint>

namespace quiz::engine {

struct RunFields {
    // The number of the question on display (0 before the first press,
    // 11 once the run is finished); indexed by level - 1.
    std::array<std::int16_t, 3> QuestionCounter{};
    // Right answers so far; indexed by level - 1.
    std::array<std::int16_t, 3> Score{};
};

} // namespace quiz::engine
