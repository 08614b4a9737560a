// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run (requirements/whole_runs.h) as the clicks a student makes:
// «Ok», the level, «начать», then for each question its answer, where one
// is chosen, and «ввод», and at last «оценка». The logic tests play the rows
// through these clicks, on the handlers and on the session alike.
#pragma once

#include "controls/roles.h"
#include "tests/support/requirements/whole_runs.h"

#include <vector>

namespace quiz::test::model {

struct RunClick {
    Control control;
    // For «ввод»: the question it answers, 1..10; 0 for every other click,
    // «начать» included.
    int answers = 0;
};

inline std::vector<RunClick> wholeRunClicks(const requirements::WholeRun &run)
{
    std::vector<RunClick> clicks{{kOkButton}, {levelOption(run.level)}, {kEnterButton}};
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        const char letter = run.answers[k - 1];
        if (letter != '-')
            clicks.push_back({answerOption(static_cast<AnswerLetter>(letter - 'A'))});
        clicks.push_back({kEnterButton, k});
    }
    clicks.push_back({kGradeButton});
    return clicks;
}

} // namespace quiz::test::model
