// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs that every shell's tests play: each level with every boundary
// of its marks on both sides, a student who selects nothing and one who
// holds one letter, written out by hand.
#pragma once

namespace quiz::test::requirements {

struct WholeRun {
    const char *name;
    int level;
    int markPicture;      // the picture on top after «оценка»: Image35..38 are marks 2..5
    const char *answers;  // the letter chosen for questions 1 to 10, '-' for none
    const char *verdicts; // '+' a right answer (green mark), 'x' a wrong one (dark red)
};

// A shell plays a level's rows one after another in one window, as a
// student plays again; a selected answer stays selected, so the run with
// nothing selected comes first, in a window where nothing ever was.
inline constexpr WholeRun kWholeRuns[] = {
    {"level 1, nothing selected: mark 2", 1, 35, "----------", "xxxxxxxxxx"},
    {"level 1, 10 right: mark 3", 1, 36, "ADCDBDACBA", "++++++++++"},
    {"level 1, 8 right: mark 3", 1, 36, "ADCDBDACAB", "++++++++xx"},
    {"level 1, 7 right: mark 2", 1, 35, "ADCDBDAAAB", "+++++++xxx"},
    {"level 1, holding D: 3 right, mark 2", 1, 35, "DDDDDDDDDD", "x+x+x+xxxx"},
    {"level 2, 10 right: mark 4", 2, 37, "BACDBDACBD", "++++++++++"},
    {"level 2, 8 right: mark 4", 2, 37, "BACDBDACAA", "++++++++xx"},
    {"level 2, 7 right: mark 3", 2, 36, "BACDBDAAAA", "+++++++xxx"},
    {"level 2, 5 right: mark 3", 2, 36, "BACDBCCAAA", "+++++xxxxx"},
    {"level 2, 4 right: mark 2", 2, 35, "BACDCCCAAA", "++++xxxxxx"},
    {"level 2, holding B: 3 right, mark 2", 2, 35, "BBBBBBBBBB", "+xxx+xxx+x"},
    {"level 3, 10 right: mark 5", 3, 38, "CBDCACABDB", "++++++++++"},
    {"level 3, 9 right: mark 5", 3, 38, "CBDCACABDA", "+++++++++x"},
    {"level 3, 8 right: mark 4", 3, 37, "CBDCACABAA", "++++++++xx"},
    {"level 3, 7 right: mark 4", 3, 37, "CBDCACAAAA", "+++++++xxx"},
    {"level 3, 6 right: mark 3", 3, 36, "CBDCACBAAA", "++++++xxxx"},
    {"level 3, 4 right: mark 3", 3, 36, "CBDCBBBAAA", "++++xxxxxx"},
    {"level 3, 3 right: mark 2", 3, 35, "CBDDBBBAAA", "+++xxxxxxx"},
    {"level 3, 0 right: mark 2", 3, 35, "DCADBDBCAC", "xxxxxxxxxx"},
};

} // namespace quiz::test::requirements
