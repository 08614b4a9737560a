// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/test_run.h"

#include "bank/question_bank.h"
#include "engine/answer_evaluation.h"
#include "engine/grading.h"

namespace quiz {

namespace {
constexpr int kFinished = kQuestionsPerLevel + 1;
constexpr Control kEndPicture = Control::Image39;
} // namespace

// Pictures 2 to 39 are hidden, so only Image1 can remain on top. Command3 is the one button left
// alone here, so it is the only control a student can press after load.
void TestRun::onLoad()
{
    for (int n = 2; n <= 39; ++n)
        controls_.setVisible(image(n), false);
    for (int n = 1; n <= 3; ++n)
        controls_.setEnabled(frame(n), false);
    for (int n = 1; n <= 7; ++n)
        controls_.setEnabled(option(n), false);
    controls_.setVisible(Control::Command1, false);
    controls_.setVisible(Control::Command2, false);
    controls_.setEnabled(Control::Command1, false);
    controls_.setEnabled(Control::Command2, false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setVisible(progressMark(k), false);
}

// Command2 is shown here but not enabled. It stays disabled from load, or from the end of the last
// run, until chooseLevel enables it. Scores are reset here and not in onCommand1Click, so
// ShowGrade there still sees the finished run's scores.
void TestRun::onCommand3Click()
{
    controls_.setVisible(Control::Command3, false);
    controls_.setVisible(Control::Command1, true);
    controls_.setEnabled(Control::Command1, false);
    controls_.setVisible(Control::Command2, true);
    controls_.setCaption(Control::Command2, "начать");
    controls_.setEnabled(Control::Frame1, true);
    for (int n = 1; n <= 3; ++n)
        controls_.setEnabled(option(n), true);
    for (int n = 35; n <= 38; ++n)
        controls_.setVisible(image(n), false);
    fields_.Score = {0, 0, 0};
}

void TestRun::onOption1Click() { chooseLevel(Control::Image2, Control::Image3, Control::Image4); }
void TestRun::onOption2Click() { chooseLevel(Control::Image3, Control::Image2, Control::Image4); }
void TestRun::onOption3Click() { chooseLevel(Control::Image4, Control::Image2, Control::Image3); }

// All three counters are zeroed, so changing the level before the first press restarts the count.
// The first press of Command2 then moves the chosen level's counter from 0 to 1.
void TestRun::chooseLevel(Control shownPicture, Control hidden1, Control hidden2)
{
    controls_.setVisible(shownPicture, true);
    controls_.setVisible(hidden1, false);
    controls_.setVisible(hidden2, false);
    controls_.setEnabled(Control::Command2, true);
    fields_.QuestionCounter = {0, 0, 0};
}

// The steps run in this order: count the press, show the question, check for the end, then
// evaluate. EvaluateAnswers therefore sees the counter already raised. The level options are
// locked on the first press, so later presses keep counting the same level.
void TestRun::onCommand2Click()
{
    // Lock the level choice and open the answers.
    controls_.setEnabled(Control::Frame1, false);
    for (int n = 1; n <= 3; ++n)
        controls_.setEnabled(option(n), false);
    controls_.setEnabled(Control::Frame2, true);
    controls_.setEnabled(Control::Frame3, true);
    for (int n = 4; n <= 7; ++n)
        controls_.setEnabled(option(n), true);
    controls_.setCaption(Control::Command2, "ввод");

    // Count the press for the selected level.
    for (int level = 1; level <= kLevels; ++level) {
        // Only the selected level option's counter moves; the other two keep the zero that
        // chooseLevel set.
        if (controls_.value(option(level)))
            fields_.QuestionCounter[level - 1] += 1;
    }

    // Show the question the counter has reached.
    for (int level = 1; level <= kLevels; ++level) {
        // Every level is asked, but a question is shown only where FindQuestion returns a record
        // for that level's counter.
        if (const QuestionRecord *question =
                FindQuestion(level, fields_.QuestionCounter[level - 1]))
            ShowQuestion(controls_, *question);
    }

    // After the tenth answer: the end picture, and only "оценка" to press.
    for (int level = 1; level <= kLevels; ++level) {
        // Worked example: the eleventh press takes the counter from 10 to 11, which equals
        // kFinished. This closes the answers and leaves only Command1 usable.
        if (fields_.QuestionCounter[level - 1] == kFinished) {
            controls_.setEnabled(Control::Command2, false);
            controls_.setEnabled(Control::Command1, true);
            controls_.setEnabled(Control::Frame2, false);
            controls_.setEnabled(Control::Frame3, false);
            for (int n = 4; n <= 7; ++n)
                controls_.setEnabled(option(n), false);
            controls_.setVisible(kEndPicture, true);
            // Labels 1 to 5 are the question text and the four answer texts, so these are emptied
            // at the end of a run.
            for (int n = 1; n <= 5; ++n)
                controls_.setCaption(label(n), "");
        }
    }

    // Judge the answer to the question that was on display before.
    EvaluateAnswers(controls_, fields_);
}

// The marks' back colours go back to the face colour, which erases each verdict. The counters are
// zeroed before ShowGrade runs, while the scores are kept until Ok resets them.
void TestRun::onCommand1Click()
{
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setVisible(progressMark(k), false);
    controls_.setVisible(Control::Command1, false);
    controls_.setVisible(Control::Command2, false);
    controls_.setVisible(Control::Command3, true);
    for (int n = 2; n <= 39; ++n)
        controls_.setVisible(image(n), false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        controls_.setBackColor(progressMark(k), ControlFaceColor);
    fields_.QuestionCounter = {0, 0, 0};
    ShowGrade(controls_, fields_);
}

} // namespace quiz
