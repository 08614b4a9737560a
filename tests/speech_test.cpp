// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each click and where the focus goes,
// worked out from the window's state alone: no widgets, no display.
#include "bank/question_bank.h"
#include "engine/quiz_run.h"
#include "speech/click_report.h"
#include "speech/descriptions.h"
#include "speech/news.h"
#include "speech/window_state.h"
#include "tests/table_controls.h"

#include <QTest>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace quiz;

using quiz::bank::FindQuestion;
using quiz::bank::QuestionRecord;
using quiz::engine::QuizRun;
using quiz::speech::NameChange;
using quiz::speech::pictureNews;
using quiz::speech::StateTrackingControls;
using quiz::test::TableControls;

namespace {

// A window driven by the quiz run, whose report is taken as a shell takes
// it, with the focus on the control clicked.
struct Window {
    // The bare control table that the run's changes land in. Members are initialised in
    // declaration order, and the tracker below is built on this table, so it must come first.
    TableControls table;
    // Wraps the table and records the window's state, so snapshot() can be taken just before and
    // just after a handler runs.
    StateTrackingControls tracked{table};
    // The quiz run works through the tracker, so each change it makes to the controls shows up in
    // the tracker's snapshots.
    QuizRun run{tracked};
    speech::ClickReport report;
    std::string news;

    // Takes a snapshot, calls the handler, takes another and reports the difference with the focus
    // given (none by default). The news is kept apart for the tests that compare only that.
    void click(void (QuizRun::*handler)(), std::optional<Control> focused = std::nullopt)
    {
        const speech::WindowState before = tracked.snapshot();
        (run.*handler)();
        report = speech::reportClick(before, tracked.snapshot(), focused);
        news = report.news;
    }
    void chooseLevel1()
    {
        // The option is selected in the table before its handler runs, so the handler finds level
        // 1 already chosen.
        table.select(Control::Option1);
        click(&QuizRun::onOption1Click);
    }
};

// Question `number` of level 1 and the description of picture `number`, as
// the news says them: each a whole sentence.
std::string question(int number)
{
    // Adds a full stop unless the question already ends with '?' or an ellipsis, so that "Вопрос
    // 1: " + question(1) + " Рисунок: " reads as whole sentences.
    std::string text(FindQuestion(1, number)->QuestionText);
    return text.ends_with('?') || text.ends_with("…") ? text : text + '.';
}

std::string description(int picture)
{
    // The same for a picture's description, which may also end in '.' or '!'.
    std::string text(speech::pictureDescription(picture));
    return text.ends_with('.') || text.ends_with('?') || text.ends_with('!') ? text : text + '.';
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void newsOfAWholeRun();
    void pictureOnTopFollowsTheStackingOrder();
    void reportOfAWholeRun();
    void focusAfterClick_data();
    void focusAfterClick();
};

void SpeechTest::newsOfAWholeRun()
{
    Window window;
    // onLoad is called directly, outside click(), so it makes no report of its own.
    window.run.onLoad();
    window.click(&QuizRun::onCommand3Click);
    QCOMPARE(window.news, std::string()); // the title stays on top; "начать" was the caption

    // Choosing the level brings picture 2 to the top, and that picture's news is all that is said.
    window.chooseLevel1();
    QCOMPARE(window.news, pictureNews(2));

    // The first press only shows question 1 with picture 5; nothing has been checked yet.
    window.click(&QuizRun::onCommand2Click);
    QCOMPARE(window.news, "Вопрос 1: " + question(1) + " Рисунок: " + description(5));

    window.table.select(Control::Option4); // A: right for question 1
    // Each later press checks the question shown and then shows the next: here question 1 is
    // checked right and question 2 comes up with picture 6.
    window.click(&QuizRun::onCommand2Click);
    QCOMPARE(window.news,
             "Вопрос 1: верно. Вопрос 2: " + question(2) + " Рисунок: " + description(6));

    window.table.select(Control::Option5); // B from here on: right for question 9 only
    // Eight presses check questions 2 to 9 and show questions 3 to 10, so only the last press's
    // news is compared.
    for (int n = 3; n <= 10; ++n)
        window.click(&QuizRun::onCommand2Click);
    QCOMPARE(window.news,
             "Вопрос 9: верно. Вопрос 10: " + question(10) + " Рисунок: " + description(14));

    // The eleventh press checks question 10 and, with no question left, gives the end picture's
    // news instead of a new question.
    window.click(&QuizRun::onCommand2Click);
    QCOMPARE(window.news, "Вопрос 10: неверно. " + pictureNews(39));

    // With A right for question 1 and B right only for question 9, two answers are right, and
    // grading brings picture 35 to the top.
    window.click(&QuizRun::onCommand1Click);
    QCOMPARE(window.news, pictureNews(35)); // marks hide without a word
    // The picture's news opens with the picture's own name, not with anything about the marks.
    QVERIFY(pictureNews(35).starts_with(speech::pictureName(35)));
}

void SpeechTest::pictureOnTopFollowsTheStackingOrder()
{
    Window window;
    window.run.onLoad();
    // Right after loading, Image1 is on top.
    QCOMPARE(window.tracked.state().pictureOnTop(), Control::Image1);
    window.tracked.setVisible(Control::Image7, true);
    window.tracked.setVisible(Control::Image5, true);
    // Image5 was shown after Image7, yet it lies below it: the top picture is decided by the
    // stacking order, not by which picture was shown last.
    QCOMPARE(window.tracked.state().pictureOnTop(), Control::Image7);
    window.tracked.setVisible(Control::Image36, true);
    window.tracked.setVisible(Control::Image35, true);
    QCOMPARE(window.tracked.state().pictureOnTop(), Control::Image36);
}

// The names a click changes, keyed by control name.
std::map<std::string, std::string> namesOf(const std::vector<NameChange> &changes)
{
    std::map<std::string, std::string> names;
    // A control renamed twice in one click keeps its last name, because later entries overwrite
    // earlier ones in the map.
    for (const NameChange &change : changes)
        names[controlName(change.control)] = change.name;
    return names;
}

void SpeechTest::reportOfAWholeRun()
{
    using Names = std::map<std::string, std::string>;
    // The ten progress marks, Label6 to Label15, as they are named while their questions are still
    // unchecked.
    const Names pendingMarks{
        {"Label6", "Вопрос 1: ещё не проверен"},  {"Label7", "Вопрос 2: ещё не проверен"},
        {"Label8", "Вопрос 3: ещё не проверен"},  {"Label9", "Вопрос 4: ещё не проверен"},
        {"Label10", "Вопрос 5: ещё не проверен"}, {"Label11", "Вопрос 6: ещё не проверен"},
        {"Label12", "Вопрос 7: ещё не проверен"}, {"Label13", "Вопрос 8: ещё не проверен"},
        {"Label14", "Вопрос 9: ещё не проверен"}, {"Label15", "Вопрос 10: ещё не проверен"}};
    Names atStart{{"Option4", "A"}, {"Option5", "B"}, {"Option6", "C"}, {"Option7", "D"}};
    // Right after loading, the answer options carry only their letters and every mark is pending.
    atStart.insert(pendingMarks.begin(), pendingMarks.end());

    Window window;
    window.run.onLoad();
    QCOMPARE(namesOf(speech::namesOf(window.tracked.state())), atStart);

    window.table.select(Control::Option2);
    // «Ok» hides itself on its own click, so the focus it held moves to the level option selected
    // before, Option2.
    window.click(&QuizRun::onCommand3Click, Control::Command3);
    QCOMPARE(window.report.focus, std::optional(Control::Option2)); // «Ok» hid itself
    QVERIFY(!window.report.pictureChanged);
    QCOMPARE(window.report.pictureOnTop, Control::Image1);
    QVERIFY(window.report.names.empty());
    QCOMPARE(window.report.renamedButtons, std::string()); // «начать» shows with its caption
    QVERIFY(!window.report.answersShown);

    // Clicking the level option while it has the focus leaves the focus where it is and brings
    // Image3 to the top, but renames nothing.
    window.click(&QuizRun::onOption2Click, Control::Option2);
    QCOMPARE(window.report.focus, std::nullopt);
    QVERIFY(window.report.pictureChanged);
    QCOMPARE(window.report.pictureOnTop, Control::Image3);
    QVERIFY(window.report.names.empty());

    // Question 1 of level 2: its answers name their options, its mark shows.
    window.click(&QuizRun::onCommand2Click, Control::Command2);
    // The first press renames «начать» to «ввод» and shows the answers, naming each option by its
    // letter and answer text; of the marks, only the first is named.
    const QuestionRecord &first = *FindQuestion(2, 1);
    QCOMPARE(window.report.renamedButtons, "Кнопка «начать» теперь «ввод». ");
    QCOMPARE(window.report.focus, std::nullopt);
    QCOMPARE(window.report.pictureOnTop, first.Picture);
    QVERIFY(window.report.answersShown);
    QCOMPARE(namesOf(window.report.names),
             (Names{{"Option4", "A: " + std::string(first.AnswerTexts[0])},
                    {"Option5", "B: " + std::string(first.AnswerTexts[1])},
                    {"Option6", "C: " + std::string(first.AnswerTexts[2])},
                    {"Option7", "D: " + std::string(first.AnswerTexts[3])},
                    {"Label6", "Вопрос 1: ещё не проверен"}}));

    // B is right for question 1 of level 2, wrong for question 2.
    window.table.select(Control::Option5);
    // This press checks question 1 as right and shows question 2, whose mark is named as pending;
    // the button is renamed only once.
    window.click(&QuizRun::onCommand2Click, Control::Command2);
    Names names = namesOf(window.report.names);
    QCOMPARE(names["Label6"], "Вопрос 1: верно");
    QCOMPARE(names["Label7"], "Вопрос 2: ещё не проверен");
    QCOMPARE(window.report.renamedButtons, std::string());
    // The next press checks question 2 with B still selected.
    window.click(&QuizRun::onCommand2Click, Control::Command2);
    QCOMPARE(namesOf(window.report.names)["Label7"], "Вопрос 2: неверно");

    // Seven more presses check questions 3 to 9; the press after them checks question 10 and ends
    // the run.
    for (int question = 4; question <= 10; ++question)
        window.click(&QuizRun::onCommand2Click, Control::Command2);
    // The end: the answers are gone, «ввод» locked itself.
    window.click(&QuizRun::onCommand2Click, Control::Command2);
    // At the end, the answer options go back to the bare letters they had at the start.
    names = namesOf(window.report.names);
    for (const char *option : {"Option4", "Option5", "Option6", "Option7"})
        QCOMPARE(names[option], atStart.at(option));
    // The «ввод» just pressed is locked, so the focus goes to «оценка» (Command1); the end picture
    // Image39 is on top and the answers are hidden.
    QCOMPARE(window.report.focus, std::optional(Control::Command1));
    QCOMPARE(window.report.pictureOnTop, Control::Image39);
    QVERIFY(!window.report.answersShown);

    // «оценка»: every mark hides and is pending again.
    window.click(&QuizRun::onCommand1Click, Control::Command1);
    // Grading names every mark as pending again, and because «оценка» hides itself the focus goes
    // to «Ok» (Command3).
    QCOMPARE(namesOf(window.report.names), pendingMarks);
    QCOMPARE(window.report.focus, std::optional(Control::Command3));
    QVERIFY(window.report.pictureChanged);
    // The news is only the news of the grade picture, whichever picture grading brought.
    QCOMPARE(window.report.news, pictureNews(pictureNumber(window.report.pictureOnTop)));
}

void SpeechTest::focusAfterClick_data()
{
    QTest::addColumn<int>("level"); // the level chosen, and chosen before the run
    QTest::addColumn<int>("clicks"); // 0: load; 1: "Ok"; 2: a level; 3..13: presses; 14: "оценка"
    QTest::addColumn<int>("focused");  // the control that had the focus; -1: none
    QTest::addColumn<int>("expected"); // where it goes; -1: it stays

    // Turns the focused control into an int for its column. The rows with no focus are written out
    // below with -1, since -1 is not a Control.
    const auto row = [](const char *name, int level, int clicks, Control focused, int expected) {
        QTest::newRow(name) << level << clicks << int(focused) << expected;
    };
    row("'Ok' hides itself: to the chosen level, простой", 1, 1, Control::Command3,
        int(Control::Option1));
    row("'Ok' hides itself: to the chosen level, средний", 2, 1, Control::Command3,
        int(Control::Option2));
    row("'Ok' hides itself: to the chosen level, сложный", 3, 1, Control::Command3,
        int(Control::Option3));
    row("a level click keeps the focus", 2, 2, Control::Option2, -1);
    row("'начать' keeps the focus", 3, 3, Control::Command2, -1);
    // Thirteen clicks end the run: «Ok», the level, then eleven presses of «ввод» (one shows
    // question 1, ten check questions 1 to 10).
    row("the last 'ввод' locks itself: to 'оценка'", 1, 13, Control::Command2,
        int(Control::Command1));
    row("an answer locked by the end: to 'оценка'", 2, 13, Control::Option5,
        int(Control::Command1));
    row("'оценка' hides itself: to 'Ok'", 3, 14, Control::Command1, int(Control::Command3));
    // With no focus given, «Ok» hiding itself still sends the focus on, here to Option1, the first
    // control that can take it.
    QTest::newRow("no focus at all: to the first control that can take it")
        << 1 << 1 << -1 << int(Control::Option1);
    QTest::newRow("no focus at all: to the level chosen before, сложный")
        << 3 << 1 << -1 << int(Control::Option3);
}

void SpeechTest::focusAfterClick()
{
    QFETCH(int, level);
    QFETCH(int, clicks);
    QFETCH(int, focused);
    QFETCH(int, expected);

    Window window;
    window.run.onLoad();
    // Indexing with level - 1 maps levels 1 to 3 onto Option1 to Option3 and their click handlers.
    const std::array levels{Control::Option1, Control::Option2, Control::Option3};
    const std::array levelClicks{&QuizRun::onOption1Click, &QuizRun::onOption2Click,
                                 &QuizRun::onOption3Click};
    // Both the level and answer B are selected before any click, so every press of «ввод» answers
    // B.
    window.table.select(levels[size_t(level - 1)]);
    window.table.select(Control::Option5);
    // The handlers are called straight on the run, not through Window::click, because only the
    // state after the last click matters. Click 1 is «Ok», click 2 the level, clicks 3 to 13
    // «ввод», and any later click «оценка».
    for (int n = 1; n <= clicks; ++n) {
        if (n == 1)
            window.run.onCommand3Click();
        else if (n == 2)
            (window.run.*levelClicks[size_t(level - 1)])();
        else if (n <= 13)
            window.run.onCommand2Click();
        else
            window.run.onCommand1Click();
    }
    // The target is worked out from that final state and the focus given; an empty result means
    // the focus stays where it is.
    const auto target = speech::focusAfterClick(
        window.tracked.snapshot(),
        focused < 0 ? std::nullopt : std::optional(static_cast<Control>(focused)));
    // -1 stands for an empty target, to match the rows' "it stays".
    QCOMPARE(target ? int(*target) : -1, expected);
}

QTEST_APPLESS_MAIN(SpeechTest)
#include "speech_test.moc"
