// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/quiz_run.h"

#include "bank/question_bank.h"
#include "engine/answer_evaluation.h"
#include "engine/grading.h"

namespace quiz::engine {

namespace {
// A level's counter reaches 11 on the press after its tenth question was shown; FindQuestion has
// no question 11, so that press ends the level.
constexpr int kFinished = kQuestionsPerLevel + 1;

// Loops over first..last inclusive; a range with last below first changes nothing.
void setPicturesVisible(Controls &controls, NumberRange pictures, bool visible)
{
    for (int n = pictures.first; n <= pictures.last; ++n)
        controls.setVisible(image(n), visible);
}

// Every picture but the title.
constexpr NumberRange kCoveringPictures{kTitlePictureNumber + 1, kPictureCount};
} // namespace

void QuizRun::onLoad()
{
    // Only the title picture stays up; level, question, grade and end pictures wait until a run
    // needs them.
    setPicturesVisible(controls_, kCoveringPictures, false);
    for (int n = 1; n <= 3; ++n)
        controls_.setEnabled(frame(n), false);
    // kOptionCount is 7: three level options, then four answer options.
    for (int n = 1; n <= kOptionCount; ++n)
        controls_.setEnabled(option(n), false);
    controls_.setVisible(kGradeButton, false);
    controls_.setVisible(kEnterButton, false);
    controls_.setEnabled(kGradeButton, false);
    controls_.setEnabled(kEnterButton, false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setVisible(progressMark(k), false);
}

// Starts a run; clearing the scores here lets ShowGrade see only this run's points.
void QuizRun::onOkClick()
{
    controls_.setVisible(kOkButton, false);
    controls_.setVisible(kGradeButton, true);
    controls_.setEnabled(kGradeButton, false);
    controls_.setVisible(kEnterButton, true);
    controls_.setCaption(kEnterButton, "начать");
    controls_.setEnabled(kLevelGroup, true);
    for (int level = 1; level <= kLevels; ++level)
        controls_.setEnabled(levelOption(level), true);
    // Grade pictures from the previous run would otherwise stay on top of the level pictures.
    setPicturesVisible(controls_, kGradePictures, false);
    fields_.Score = {0, 0, 0};
}

// Each handler passes its own level's picture to show and the other two to hide.
void QuizRun::onLevel1Click() { chooseLevel(levelPicture(1), levelPicture(2), levelPicture(3)); }
void QuizRun::onLevel2Click() { chooseLevel(levelPicture(2), levelPicture(1), levelPicture(3)); }
void QuizRun::onLevel3Click() { chooseLevel(levelPicture(3), levelPicture(1), levelPicture(2)); }

void QuizRun::chooseLevel(Control shownPicture, Control hidden1, Control hidden2)
{
    controls_.setVisible(shownPicture, true);
    controls_.setVisible(hidden1, false);
    controls_.setVisible(hidden2, false);
    controls_.setEnabled(kEnterButton, true);
    // Every counter restarts at 0, and only the selected level's counter grows on each later
    // press.
    fields_.QuestionCounter = {0, 0, 0};
}

// Example for level 2: the first press raises its counter from 0 to 1 and shows question 1; the
// other counters stay 0, for which FindQuestion finds nothing.
void QuizRun::onEnterClick()
{
    // Lock the level choice and open the answers.
    controls_.setEnabled(kLevelGroup, false);
    for (int level = 1; level <= kLevels; ++level)
        controls_.setEnabled(levelOption(level), false);
    controls_.setEnabled(kQuestionGroup, true);
    controls_.setEnabled(kAnswerGroup, true);
    for (int n = kAnswerOptions.first; n <= kAnswerOptions.last; ++n)
        controls_.setEnabled(option(n), true);
    controls_.setCaption(kEnterButton, "ввод");

    // Count the press for the selected level.
    for (int level = 1; level <= kLevels; ++level) {
        // Exactly one level option is selected once a level was clicked, so one counter moves per
        // press.
        if (controls_.value(levelOption(level)))
            fields_.QuestionCounter[level - 1] += 1;
    }

    // Show the question the counter has reached.
    for (int level = 1; level <= kLevels; ++level) {
        if (const bank::QuestionRecord *question =
                bank::FindQuestion(level, fields_.QuestionCounter[level - 1]))
            bank::ShowQuestion(controls_, *question);
    }

    // After the tenth answer: the end picture, and only "оценка" to press.
    for (int level = 1; level <= kLevels; ++level) {
        // Only the played level can reach 11; the answer options are locked and the question texts
        // emptied so nothing more can be answered.
        if (fields_.QuestionCounter[level - 1] == kFinished) {
            controls_.setEnabled(kEnterButton, false);
            controls_.setEnabled(kGradeButton, true);
            controls_.setEnabled(kQuestionGroup, false);
            controls_.setEnabled(kAnswerGroup, false);
            for (int n = kAnswerOptions.first; n <= kAnswerOptions.last; ++n)
                controls_.setEnabled(option(n), false);
            controls_.setVisible(kEndPicture, true);
            controls_.setCaption(kQuestionLabel, "");
            for (int n = kAnswerLabels.first; n <= kAnswerLabels.last; ++n)
                controls_.setCaption(label(n), "");
        }
    }

    // Judge the answer to the question that was on display before.
    EvaluateAnswers(controls_, fields_);
}

// Ends the run: marks are hidden and reset to the face colour, counters zeroed, and all pictures
// but the title hidden before the grade is shown.
void QuizRun::onGradeClick()
{
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setVisible(progressMark(k), false);
    controls_.setVisible(kGradeButton, false);
    controls_.setVisible(kEnterButton, false);
    controls_.setVisible(kOkButton, true);
    // This also hides the grade pictures, so ShowGrade must come after it or the grade would
    // vanish.
    setPicturesVisible(controls_, kCoveringPictures, false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setBackColor(progressMark(k), ControlFaceColor);
    // Scores are kept; the next "Ok" clears them.
    fields_.QuestionCounter = {0, 0, 0};
    ShowGrade(controls_, fields_);
}

} // namespace quiz::engine
