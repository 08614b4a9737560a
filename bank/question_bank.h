// SPDX-License-Identifier: GPL-3.0-or-later
// The thirty questions of the test, ten per level, and the two operations
// that find a question and put it on the window.
#pragma once

#include "controls/roles.h"

#include <array>
#include <string_view>

namespace quiz::bank {

struct QuestionRecord {
    int Level;  // 1 "простой", 2 "средний", 3 "сложный"
    int Number; // 1..10, also the number of its progress mark
    std::string_view QuestionText;
    std::array<std::string_view, kAnswerCount> AnswerTexts; // A, B, C, D
    AnswerLetter Correct;

    // The picture that carries the question's data.
    constexpr Control Picture() const { return questionPicture(Level, Number); }
};

// Ordered by level, then number.
extern const std::array<QuestionRecord, kLevels * kQuestionsPerLevel> QuestionBank;

// The record of question `number` of `level`, or nullptr when there is none
// (number outside 1..10 or level outside 1..3).
const QuestionRecord *FindQuestion(int level, int number);

// Shows the question's mark and picture and sets its five texts. Hides
// nothing and leaves the answer selection alone.
void ShowQuestion(Controls &controls, const QuestionRecord &question);

} // namespace quiz::bank
