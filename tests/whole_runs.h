// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs that every shell's tests play: each level with every boundary
// of its marks on both sides, written out by hand.
#pragma once

namespace requirements {

struct WholeRun {
    const char *name;
    int level;
    const char *answers;  // the letter chosen for questions 1 to 10
    const char *verdicts; // '+' a right answer (green mark), 'x' a wrong one (dark red)
    int markPicture;      // the picture on top after «оценка»: Image35..38 are marks 2..5
};

inline constexpr WholeRun kWholeRuns[] = {
    {"level 1, 10 right: mark 3", 1, "ADCDBDACBA", "++++++++++", 36},
    {"level 1, 8 right: mark 3", 1, "ADCDBDACAB", "++++++++xx", 36},
    {"level 1, 7 right: mark 2", 1, "ADCDBDAAAB", "+++++++xxx", 35},
    {"level 1, holding D: 3 right, mark 2", 1, "DDDDDDDDDD", "x+x+x+xxxx", 35},
    {"level 2, 10 right: mark 4", 2, "BACDBDACBD", "++++++++++", 37},
    {"level 2, 8 right: mark 4", 2, "BACDBDACAA", "++++++++xx", 37},
    {"level 2, 7 right: mark 3", 2, "BACDBDAAAA", "+++++++xxx", 36},
    {"level 2, 5 right: mark 3", 2, "BACDBCCAAA", "+++++xxxxx", 36},
    {"level 2, 4 right: mark 2", 2, "BACDCCCAAA", "++++xxxxxx", 35},
    {"level 3, 10 right: mark 5", 3, "CBDCACABDB", "++++++++++", 38},
    {"level 3, 9 right: mark 5", 3, "CBDCACABDA", "+++++++++x", 38},
    {"level 3, 8 right: mark 4", 3, "CBDCACABAA", "++++++++xx", 37},
    {"level 3, 7 right: mark 4", 3, "CBDCACAAAA", "+++++++xxx", 37},
    {"level 3, 6 right: mark 3", 3, "CBDCACBAAA", "++++++xxxx", 36},
    {"level 3, 4 right: mark 3", 3, "CBDCBBBAAA", "++++xxxxxx", 36},
    {"level 3, 3 right: mark 2", 3, "CBDDBBBAAA", "+++xxxxxxx", 35},
    {"level 3, 0 right: mark 2", 3, "DCADBDBCAC", "xxxxxxxxxx", 35},
};

} // namespace requirements
