// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest box a finger can be sure to hit, stated once for the tests
// with and without a toolkit, the browsers' included.
#pragma once

namespace quiz::test::requirements {

// In CSS pixels: every control a student taps on a phone is at least this
// wide and high, and every progress mark at least this wide, for its number
// and its sign.
inline constexpr int kSmallestTarget = 44;

} // namespace quiz::test::requirements
