// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/answer_evaluation.h"

#include "bank/question_bank.h"

namespace quiz::engine {

void EvaluateAnswers(Controls &controls, RunFields &fields)
{
    // Every level and question is tried in turn; only the played level has a
    // counter above 0, so at most one question matches.
    for (int level = 1; level <= kLevels; ++level) {
        for (int k = 1; k <= kQuestionsPerLevel; ++k) {
            const int counter = fields.QuestionCounter[level - 1];
            const bank::QuestionRecord &question = *bank::FindQuestion(level, k);
            const bool chosen = controls.value(answerOption(question.Correct));
            if (counter == k + 1 && chosen)
                controls.setBackColor(progressMark(k), MarkColorCorrect);
            if (counter == k + 1 && chosen)
                fields.Score[level - 1] += 1;
            if (counter == k + 1 && !chosen)
                controls.setBackColor(progressMark(k), MarkColorWrong);
        }
    }
}

} // namespace quiz::engine
