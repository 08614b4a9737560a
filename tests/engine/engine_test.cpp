// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz run, answer evaluation and grading, driven through a plain table
// of controls: no widgets, no display.
#include "bank/question_bank.h"
#include "engine/grading.h"
#include "engine/quiz_run.h"
#include "tests/support/model/table_controls.h"
#include "tests/support/model/whole_run_clicks.h"
#include "tests/support/requirements/requirements.h"
#include "tests/support/requirements/whole_runs.h"
#include "tests/support/shell/run_rows.h"

#include <QTest>

using namespace quiz;
using quiz::bank::FindQuestion;
using quiz::bank::QuestionRecord;
using quiz::engine::QuizRun;
using quiz::engine::RunFields;
using quiz::engine::ShowGrade;
using quiz::test::marks;
using quiz::test::model::TableControls;

namespace {

using quiz::test::requirements::kKey;

// Selects the level's option before running its handler, in the same order a shell passes a click
// on. A level outside 1 to 3 only changes the selection, and no handler runs.
void chooseLevel(QuizRun &run, TableControls &window, int level)
{
    window.select(option(level));
    if (level == 1)
        run.onLevel1Click();
    if (level == 2)
        run.onLevel2Click();
    if (level == 3)
        run.onLevel3Click();
}

// Loads the window, presses "Ok", chooses the level and presses "начать".
void startRun(QuizRun &run, TableControls &window, int level)
{
    // The order matters. Load sets the start state, "Ok" opens the run, and a level must be chosen
    // before the Enter press. That press is the first one, and it shows question 1 without judging
    // anything.
    run.onLoad();
    run.onOkClick();
    chooseLevel(run, window, level);
    run.onEnterClick();
}

// A student's click, as a shell passes it on: an option is selected, and
// the control's handler, where it has one, runs.
void press(QuizRun &run, TableControls &window, Control control)
{
    window.select(control);
    // Runs every entry in kClickHandlers whose control matches, through its member-function
    // pointer. A control with no entry is only selected, the way an answer option is.
    for (const engine::ClickHandler &handler : engine::kClickHandlers)
        if (handler.control == control)
            (run.*handler.run)();
}

// The numbers N of the pictures ImageN from `firstImage` to `lastImage` that
// are visible, in order.
QList<int> visibleOf(const TableControls &window, int firstImage, int lastImage)
{
    // Both ends are inclusive. If no picture in the range is visible, the result is empty, which
    // tests compare with QList<int>().
    QList<int> shown;
    for (int n = firstImage; n <= lastImage; ++n) {
        if (window.at(image(n)).visible)
            shown << n;
    }
    return shown;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void loadEntersStartState();
    void wholeRun_data();
    void wholeRun();
    void grading_data();
    void grading();
    void levelCanBeSwitchedBeforeTheFirstPress();
    void leftoverSelectionIsJudgedAsTheFirstAnswer();
    void nextRunKeepsSelectionsAndWaitsForALevel();
};

void EngineTest::loadEntersStartState()
{
    TableControls window;
    QuizRun run(window);
    run.onLoad();

    // Among Image1 to Image39, only Image1 is shown after load.
    QCOMPARE(visibleOf(window, 1, 39), QList<int>{1});
    for (Control c : {kLevelGroup, kQuestionGroup, kAnswerGroup})
        QVERIFY(!window.at(c).enabled && window.at(c).visible);
    for (int n = 1; n <= 7; ++n)
        QVERIFY(!window.at(option(n)).enabled && window.at(option(n)).visible);
    for (Control c : {kGradeButton, kEnterButton})
        QVERIFY(!window.at(c).visible && !window.at(c).enabled);
    QVERIFY(window.at(kOkButton).visible && window.at(kOkButton).enabled);
    for (int k = 1; k <= 10; ++k)
        QVERIFY(!window.at(progressMark(k)).visible);
    QVERIFY(window.at(kCreditLine).visible);
    // The three entries of each array are levels 1 to 3, indexed as level - 1.
    QCOMPARE(run.fields().QuestionCounter, (std::array<std::int16_t, 3>{0, 0, 0}));
    QCOMPARE(run.fields().Score, (std::array<std::int16_t, 3>{0, 0, 0}));
}

void EngineTest::wholeRun_data()
{
    QTest::addColumn<int>("row");           // in kWholeRuns, played click by click
    QTest::addColumn<QList<bool>>("right"); // per question: its mark green, else dark red
    QTest::addColumn<int>("score");
    // Shown after "оценка": Image35 … Image38 are the marks 2 … 5; the mark
    // picture 2 stays beneath the one on top.
    QTest::addColumn<QList<int>>("gradePictures");

    // The runs every shell plays, across every boundary of the marks.
    // The program's marks are held to each row's verdicts and mark picture;
    // the verdicts are held to the key here, stated apart from the program,
    // so that a row cannot pass by repeating the program's mistake.
    for (size_t row = 0; row < std::size(quiz::test::requirements::kWholeRuns); ++row) {
        const quiz::test::requirements::WholeRun &run = quiz::test::requirements::kWholeRuns[row];
        // Entry k - 1 of right holds question k's verdict; a true entry counts as a right answer.
        const QList<bool> right = marks(run.verdicts);
        for (int k = 0; k < 10; ++k) {
            // The key is checked row by row before any test runs. If a row disagrees with it,
            // qFatal stops the whole run instead of failing just that row.
            if ((run.answers[k] == kKey[run.level - 1][k]) != right[k])
                qFatal("%s: question %d's verdict disagrees with the key", run.name, k + 1);
        }
        // Mark 2's picture, 35, is always shown. It appears alone for mark 2, and has the mark's
        // own picture over it otherwise. For example, a row with markPicture 37 expects {35, 37}.
        const QList<int> shown =
            run.markPicture == 35 ? QList<int>{35} : QList<int>{35, run.markPicture};
        QTest::newRow(run.name) << int(row) << right << int(right.count(true)) << shown;
    }
}

void EngineTest::wholeRun()
{
    QFETCH(int, row);
    QFETCH(QList<bool>, right);
    QFETCH(int, score);
    QFETCH(QList<int>, gradePictures);
    const quiz::test::requirements::WholeRun &played = quiz::test::requirements::kWholeRuns[row];
    const int level = played.level;

    TableControls window;
    QuizRun run(window);
    run.onLoad();
    // Question k's picture is firstPicture + k - 1, so after k answers the next question's picture
    // is firstPicture + k.
    const int firstPicture = pictureNumber(questionPicture(level, 1));
    for (const quiz::test::model::RunClick &click : quiz::test::model::wholeRunClicks(played)) {
        press(run, window, click.control);
        // answers counts the questions judged once this click has run. It is 0 on the first Enter
        // press and 10 on the last one.
        const int k = click.answers;
        // Only Enter presses are checked here. Level, option, "Ok" and grade clicks just run their
        // handlers.
        if (click.control != kEnterButton)
            continue;
        if (k == 0) {
            // The first press shows question 1 and judges nothing.
            QCOMPARE(window.at(kEnterButton).caption, std::string("ввод"));
            QCOMPARE(window.topPicture(), image(firstPicture));
            QCOMPARE(window.at(kQuestionLabel).caption,
                     std::string(FindQuestion(level, 1)->QuestionText));
            QVERIFY(window.at(progressMark(1)).visible && !window.at(progressMark(2)).visible);
            QCOMPARE(window.at(progressMark(1)).backColor, ControlFaceColor);
            continue;
        }

        // This Enter press judged question k, so its mark takes its colour from right[k - 1].
        const Color expected = right[k - 1] ? MarkColorCorrect : MarkColorWrong;
        QCOMPARE(window.at(progressMark(k)).backColor, expected);
        // The counter runs one ahead of the answers. After question 3 is judged it reads 4, and
        // after question 10 it reads 11.
        QCOMPARE(int(run.fields().QuestionCounter[level - 1]), k + 1);
        if (k < 10) {
            const QuestionRecord &next = *FindQuestion(level, k + 1);
            QCOMPARE(window.topPicture(), image(firstPicture + k));
            QCOMPARE(window.at(kQuestionLabel).caption, std::string(next.QuestionText));
            QCOMPARE(window.at(answerLabel(AnswerLetter::D)).caption,
                     std::string(next.AnswerTexts[3]));
            QVERIFY(window.at(progressMark(k + 1)).visible);
            QCOMPARE(window.at(progressMark(k + 1)).backColor, ControlFaceColor);
            continue;
        }

        // Finished: the end picture over the last question, only "оценка" to press.
        QCOMPARE(window.topPicture(), kEndPicture);
        // The last question's picture stays visible beneath the end picture.
        QVERIFY(window.at(image(firstPicture + 9)).visible);
        QVERIFY(!window.at(kEnterButton).enabled);
        QVERIFY(window.at(kGradeButton).enabled && window.at(kGradeButton).visible);
        for (int n = 4; n <= 7; ++n)
            QVERIFY(!window.at(option(n)).enabled);
        QVERIFY(!window.at(kQuestionGroup).enabled && !window.at(kAnswerGroup).enabled);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(window.at(label(n)).caption, std::string());
        QCOMPARE(int(run.fields().Score[level - 1]), score);
        // A run changes only its own level's counter and score. The other two stay at 0.
        for (int other = 1; other <= 3; ++other) {
            if (other != level) {
                QCOMPARE(int(run.fields().QuestionCounter[other - 1]), 0);
                QCOMPARE(int(run.fields().Score[other - 1]), 0);
            }
        }
    }

    // Graded («оценка», the run's last click): marks hidden and uncoloured,
    // counters 0, the score kept.
    QCOMPARE(visibleOf(window, 2, 39), gradePictures);
    // The grade click resets every mark, hiding it and giving it back the control face colour.
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!window.at(progressMark(k)).visible);
        QCOMPARE(window.at(progressMark(k)).backColor, ControlFaceColor);
    }
    QVERIFY(!window.at(kGradeButton).visible && !window.at(kEnterButton).visible);
    QVERIFY(window.at(kOkButton).visible);
    // The grade button is hidden but still enabled. This differs from after "Ok", where it is
    // shown and disabled.
    QVERIFY(window.at(kGradeButton).enabled); // hidden, but still enabled
    QCOMPARE(window.at(kEnterButton).caption, std::string("ввод"));
    // Grading sets all three counters back to 0 but keeps the score, as the next check shows.
    QCOMPARE(run.fields().QuestionCounter, (std::array<std::int16_t, 3>{0, 0, 0}));
    QCOMPARE(int(run.fields().Score[level - 1]), score);
}

void EngineTest::grading_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("score");
    QTest::addColumn<QList<int>>("shown"); // as gradePictures in wholeRun

    // The rows sit on each side of every boundary. Level 1 gives mark 2 up to 7 right and mark 3
    // from 8, and never goes higher. Level 2 moves to 3 at 5 and to 4 at 8. Level 3 moves to 3 at
    // 4, to 4 at 7 and to 5 at 9.
    QTest::newRow("level 1, 0 right: mark 2") << 1 << 0 << QList<int>{35};
    QTest::newRow("level 1, 7 right: mark 2") << 1 << 7 << QList<int>{35};
    QTest::newRow("level 1, 8 right: mark 3") << 1 << 8 << QList<int>{35, 36};
    QTest::newRow("level 1, 10 right: mark 3") << 1 << 10 << QList<int>{35, 36};
    QTest::newRow("level 2, 4 right: mark 2") << 2 << 4 << QList<int>{35};
    QTest::newRow("level 2, 5 right: mark 3") << 2 << 5 << QList<int>{35, 36};
    QTest::newRow("level 2, 7 right: mark 3") << 2 << 7 << QList<int>{35, 36};
    QTest::newRow("level 2, 8 right: mark 4") << 2 << 8 << QList<int>{35, 37};
    QTest::newRow("level 2, 10 right: mark 4") << 2 << 10 << QList<int>{35, 37};
    QTest::newRow("level 3, 0 right: mark 2") << 3 << 0 << QList<int>{35};
    QTest::newRow("level 3, 3 right: mark 2") << 3 << 3 << QList<int>{35};
    QTest::newRow("level 3, 4 right: mark 3") << 3 << 4 << QList<int>{35, 36};
    QTest::newRow("level 3, 6 right: mark 3") << 3 << 6 << QList<int>{35, 36};
    QTest::newRow("level 3, 7 right: mark 4") << 3 << 7 << QList<int>{35, 37};
    QTest::newRow("level 3, 8 right: mark 4") << 3 << 8 << QList<int>{35, 37};
    QTest::newRow("level 3, 9 right: mark 5") << 3 << 9 << QList<int>{35, 38};
    QTest::newRow("level 3, 10 right: mark 5") << 3 << 10 << QList<int>{35, 38};
}

void EngineTest::grading()
{
    QFETCH(int, level);
    QFETCH(int, score);
    QFETCH(QList<int>, shown);

    TableControls window;
    // All four mark pictures start hidden, so whatever is visible afterwards was shown by
    // ShowGrade itself.
    for (int n = 35; n <= 38; ++n)
        window.setVisible(image(n), false);
    RunFields fields;
    // Only the tested level's score is set. ShowGrade is called with no QuizRun, so no controls
    // other than the window are involved.
    fields.Score[level - 1] = std::int16_t(score);
    ShowGrade(window, fields);
    QCOMPARE(visibleOf(window, 35, 38), shown);
}

void EngineTest::levelCanBeSwitchedBeforeTheFirstPress()
{
    TableControls window;
    QuizRun run(window);
    run.onLoad();
    run.onOkClick();
    // "начать" stays disabled until a level is chosen.
    QVERIFY(!window.at(kEnterButton).enabled);

    chooseLevel(run, window, 2);
    // Each level click swaps the picture shown among Image2 to Image4. Level 2 shows Image3, and
    // switching back to level 1 hides it and shows Image2.
    QCOMPARE(visibleOf(window, 2, 4), QList<int>{3});
    chooseLevel(run, window, 1);
    QCOMPARE(visibleOf(window, 2, 4), QList<int>{2});
    QVERIFY(window.at(kEnterButton).enabled);
    // Choosing a level starts nothing. The counters move only on the Enter press.
    QCOMPARE(run.fields().QuestionCounter, (std::array<std::int16_t, 3>{0, 0, 0}));

    run.onEnterClick();
    QCOMPARE(run.fields().QuestionCounter, (std::array<std::int16_t, 3>{1, 0, 0}));
    QCOMPARE(window.topPicture(), questionPicture(1, 1));
    QVERIFY(window.at(levelPicture(1)).visible); // the level picture stays beneath
    // Once the run has started, the level options and their group are locked, so the level can no
    // longer change.
    for (int n = 1; n <= 3; ++n)
        QVERIFY(!window.at(option(n)).enabled);
    QVERIFY(!window.at(kLevelGroup).enabled);
}

void EngineTest::leftoverSelectionIsJudgedAsTheFirstAnswer()
{
    TableControls window;
    QuizRun run(window);
    // The selection is made before load. The test relies on neither load nor start clearing it.
    window.select(answerOption(AnswerLetter::A)); // "A", left from an earlier run
    startRun(run, window, 1);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(window.at(progressMark(k)).backColor, ControlFaceColor);
    // Nothing has been judged yet, so every mark is uncoloured and the score is 0.
    QCOMPARE(int(run.fields().Score[0]), 0);

    run.onEnterClick(); // "A" is right for question 1 of level 1
    QCOMPARE(window.at(progressMark(1)).backColor, MarkColorCorrect);
    // Answer selections are not cleared between questions. A student who presses again without
    // choosing repeats the last answer.
    QVERIFY(window.value(answerOption(AnswerLetter::A))); // still selected for question 2
    run.onEnterClick(); // ...and judged again: question 2 wants "D"
    QCOMPARE(window.at(progressMark(2)).backColor, MarkColorWrong);
    // One right answer and one wrong one give a score of 1.
    QCOMPARE(int(run.fields().Score[0]), 1);
}

void EngineTest::nextRunKeepsSelectionsAndWaitsForALevel()
{
    TableControls window;
    QuizRun run(window);
    startRun(run, window, 3);
    // The single selection of "C" stands for all ten answers, because nothing clears it.
    window.select(answerOption(AnswerLetter::C));
    for (int k = 1; k <= 10; ++k)
        run.onEnterClick();
    run.onGradeClick();
    const int score = run.fields().Score[2];
    // A score above 0 shows that the run was graded with a nonzero score. The next steps then
    // prove that "Ok" resets it.
    QVERIFY(score > 0);

    // After grading, "Ok" opens the next run. Both buttons come back shown and locked, and Enter
    // returns to its "начать" caption.
    run.onOkClick();
    QVERIFY(!window.at(kOkButton).visible);
    QVERIFY(window.at(kGradeButton).visible && !window.at(kGradeButton).enabled);
    QVERIFY(window.at(kEnterButton).visible && !window.at(kEnterButton).enabled);
    QCOMPARE(window.at(kEnterButton).caption, std::string("начать"));
    // The previous run's level and answer selections survive into the next one.
    QVERIFY(window.value(levelOption(3)) && window.value(answerOption(AnswerLetter::C)));
    QCOMPARE(visibleOf(window, 2, 39), QList<int>());
    // "Ok" zeroes every level's score, including the 3 just earned.
    QCOMPARE(run.fields().Score, (std::array<std::int16_t, 3>{0, 0, 0}));

    // Clicking the level that is still selected starts the same level again.
    run.onLevel3Click();
    run.onEnterClick();
    // The start press of the repeated level counts only for level 3. Its counter reads 1, as in a
    // first run.
    QCOMPARE(run.fields().QuestionCounter, (std::array<std::int16_t, 3>{0, 0, 1}));
    QCOMPARE(window.topPicture(), questionPicture(3, 1));
}

// QTEST_APPLESS_MAIN creates no QApplication. The engine is driven only through the table of
// controls, with no widgets.
QTEST_APPLESS_MAIN(EngineTest)
#include "engine_test.moc"
