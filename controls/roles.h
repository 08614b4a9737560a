// SPDX-License-Identifier: GPL-3.0-or-later
// What each control is for, in the words a student would use: the three
// buttons, the three groups, which pictures show the title, the levels, the
// questions, the grades and the end; which labels are the question, the
// answer texts and the progress marks; which options choose a level and
// which an answer; what a mark's colour says. The program speaks of controls
// in these words; a control's name (controls.h) is used only where a widget
// or element is made or found.
#pragma once

#include "controls/controls.h"

#include <cstdint>

namespace quiz {

inline constexpr int kLevels = 3; // 1 "простой", 2 "средний", 3 "сложный"
inline constexpr int kQuestionsPerLevel = 10;
inline constexpr int kAnswerCount = 4; // A, B, C, D
inline constexpr int kLowestGrade = 2;
inline constexpr int kHighestGrade = 5;

// The window, its three groups, its three buttons and its credit line.
inline constexpr Control kWindow = Control::Form1;
inline constexpr Control kLevelGroup = Control::Frame1; // «выбор уровня сложности»
inline constexpr Control kQuestionGroup = Control::Frame2; // «вопрос»
inline constexpr Control kAnswerGroup = Control::Frame3;   // «варианты ответов»
inline constexpr Control kGradeButton = Control::Command1; // «оценка»
inline constexpr Control kEnterButton = Control::Command2; // «начать», then «ввод»
inline constexpr Control kOkButton = Control::Command3;    // «Ok»
inline constexpr Control kCreditLine = Control::Label16;

constexpr bool isButton(Control control)
{
    return control == kGradeButton || control == kEnterButton || control == kOkButton;
}
constexpr bool isGroup(Control control)
{
    return control == kLevelGroup || control == kQuestionGroup || control == kAnswerGroup;
}

// Consecutive numbers n of one kind of control (the n of ImageN, LabelN, OptionN).
struct NumberRange {
    int first;
    int last;

    constexpr bool holds(int n) const { return n >= first && n <= last; }
    constexpr int size() const { return last - first + 1; }
};

constexpr bool isWithin(Control control, Control first, Control last)
{
    return control >= first && control <= last;
}
// The n of OptionN and of LabelN.
constexpr int optionNumber(Control option)
{
    return static_cast<int>(option) - static_cast<int>(Control::Option1) + 1;
}
constexpr int labelNumber(Control label)
{
    return static_cast<int>(label) - static_cast<int>(Control::Label1) + 1;
}

// The pictures, numbered from the bottom of the stack to its top: the title,
// one per level with its grading, the questions level by level, one per
// grade, and the end of a run.
inline constexpr int kPictureCount = pictureNumber(Control::Image39);
inline constexpr int kTitlePictureNumber = 1;
inline constexpr NumberRange kLevelPictures{kTitlePictureNumber + 1, kTitlePictureNumber + kLevels};
inline constexpr NumberRange kQuestionPictures{kLevelPictures.last + 1,
                                               kLevelPictures.last + kLevels *kQuestionsPerLevel};
inline constexpr NumberRange kGradePictures{
    kQuestionPictures.last + 1, kQuestionPictures.last + kHighestGrade - kLowestGrade + 1};
inline constexpr int kEndPictureNumber = kGradePictures.last + 1;
static_assert(kEndPictureNumber == kPictureCount, "the end picture is the topmost");

inline constexpr Control kTitlePicture = image(kTitlePictureNumber);
inline constexpr Control kEndPicture = image(kEndPictureNumber);

constexpr bool isPicture(Control control)
{
    return isWithin(control, image(1), image(kPictureCount));
}
constexpr bool isQuestionPicture(Control control)
{
    return isPicture(control) && kQuestionPictures.holds(pictureNumber(control));
}
constexpr Control levelPicture(int level) { return image(kLevelPictures.first + level - 1); }
// The picture of question `question` (1..10) of level `level`.
constexpr Control questionPicture(int level, int question)
{
    return image(kQuestionPictures.first + (level - 1) * kQuestionsPerLevel + question - 1);
}
constexpr Control gradePicture(int grade)
{
    return image(kGradePictures.first + grade - kLowestGrade);
}
// The grade picture `number` shows, or the number of the question within
// its level that question picture `number` goes with.
constexpr int gradeOfPicture(int number) { return number - kGradePictures.first + kLowestGrade; }
constexpr int questionOfPicture(int number)
{
    return (number - kQuestionPictures.first) % kQuestionsPerLevel + 1;
}

// The labels: the question, the answer texts and the progress marks, one
// per question number of any level.
inline constexpr Control kQuestionLabel = Control::Label1;
inline constexpr NumberRange kAnswerLabels{2, 1 + kAnswerCount};
inline constexpr NumberRange kProgressMarkLabels{kAnswerLabels.last + 1,
                                                 kAnswerLabels.last + kQuestionsPerLevel};

constexpr Control progressMark(int number) { return label(kProgressMarkLabels.first + number - 1); }
constexpr bool isProgressMark(Control control)
{
    return isWithin(control, progressMark(1), progressMark(kQuestionsPerLevel));
}
// The question number mark `control` stands for.
constexpr int progressMarkNumber(Control mark)
{
    return labelNumber(mark) - kProgressMarkLabels.first + 1;
}

// What a progress mark's colour says: nothing yet, a right answer, a
// wrong one.
enum class Verdict : std::uint8_t { None, Right, Wrong };

constexpr Verdict markVerdict(Color backColor)
{
    if (backColor == MarkColorCorrect)
        return Verdict::Right;
    if (backColor == MarkColorWrong)
        return Verdict::Wrong;
    return Verdict::None;
}

// The options: the level choice first, then the answer letters.
inline constexpr NumberRange kLevelOptions{1, kLevels};
inline constexpr NumberRange kAnswerOptions{kLevels + 1, kLevels + kAnswerCount};
inline constexpr int kOptionCount = kAnswerOptions.last;

constexpr Control levelOption(int level) { return option(kLevelOptions.first + level - 1); }
constexpr bool isLevelOption(Control control)
{
    return isWithin(control, levelOption(1), levelOption(kLevels));
}

enum class AnswerLetter : std::uint8_t { A, B, C, D };

constexpr char letterChar(AnswerLetter letter) { return char('A' + static_cast<int>(letter)); }
// The option a student selects for a letter, and the label showing its text.
constexpr Control answerOption(AnswerLetter letter)
{
    return option(kAnswerOptions.first + static_cast<int>(letter));
}
constexpr Control answerLabel(AnswerLetter letter)
{
    return label(kAnswerLabels.first + static_cast<int>(letter));
}
constexpr bool isAnswerOption(Control control)
{
    return isWithin(control, answerOption(AnswerLetter::A), answerOption(AnswerLetter::D));
}
constexpr bool isAnswerLabel(Control control)
{
    return isWithin(control, answerLabel(AnswerLetter::A), answerLabel(AnswerLetter::D));
}
// The letter of an answer option or of an answer text.
constexpr AnswerLetter answerLetterOf(Control control)
{
    return static_cast<AnswerLetter>(isAnswerLabel(control)
                                         ? labelNumber(control) - kAnswerLabels.first
                                         : optionNumber(control) - kAnswerOptions.first);
}

} // namespace quiz
