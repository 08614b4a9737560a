// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the window model shows for a question, taken from the question
// table: the question, then answers A to D; none for a question the table
// lacks.
#pragma once

#include "bank/question_bank.h"

#include <string>
#include <string_view>
#include <vector>

namespace quiz::test::model {

inline std::vector<std::string> bankQuestionTexts(int level, int number)
{
    const bank::QuestionRecord *question = bank::FindQuestion(level, number);
    std::vector<std::string> texts;
    if (!question)
        return texts;
    texts.emplace_back(question->QuestionText);
    for (std::string_view answer : question->AnswerTexts)
        texts.emplace_back(answer);
    return texts;
}

} // namespace quiz::test::model
