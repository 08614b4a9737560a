// SPDX-License-Identifier: GPL-3.0-or-later
// The right answers, stated for the tests apart from the program's own
// question table, so that a wrong table cannot agree with itself.
#pragma once

namespace quiz::test::requirements {

// The right answer letter of questions 1 to 10, one string per level.
inline constexpr const char *kKey[] = {"ADCDBDACBA", "BACDBDACBD", "CBDCACABDB"};

} // namespace quiz::test::requirements
