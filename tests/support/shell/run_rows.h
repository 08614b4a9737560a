// SPDX-License-Identifier: GPL-3.0-or-later
// How the tests of whole runs write the verdicts of a run in one row.
#pragma once

#include <QList>

#include <string_view>

namespace quiz::test {

// The verdicts of questions 1 to 10 in order, one character each: '+' for a
// right answer (its mark turns green), 'x' for a wrong one (dark red). So
// marks("x+x+x+xxxx") is a run with questions 2, 4 and 6 right.
inline QList<bool> marks(std::string_view verdicts)
{
    QList<bool> right;
    for (char verdict : verdicts) {
        if (verdict != '+' && verdict != 'x')
            qFatal("a verdict is '+' or 'x', not '%c'", verdict);
        right << (verdict == '+');
    }
    if (right.size() != 10)
        qFatal("a run has 10 verdicts, not %d", int(right.size()));
    return right;
}

} // namespace quiz::test
