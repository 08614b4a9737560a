// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each click and where the focus goes,
// worked out from the window's state alone: no widgets, no display. The
// whole runs are checked against what a student must hear, written out in
// tests/support/requirements/spoken_runs.h.
#include "bank/question_bank.h"
#include "layout/control_table.h"
#include "session/session.h"
#include "speech/click_report.h"
#include "speech/descriptions.h"
#include "speech/news.h"
#include "tests/support/requirements/spoken_runs.h"
#include "window/window_state.h"

#include <QRegularExpression>
#include <QTest>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace quiz;

using quiz::bank::FindQuestion;
using quiz::speech::NameChange;

namespace {

// A session whose clicks run a handler each, keeping the last report.
struct Window {
    session::Session session;
    speech::ClickReport report;

    void click(Control control, std::optional<Control> focused = std::nullopt)
    {
        const session::Update update = session.click(control, focused);
        if (!update.report)
            qFatal("a click on %s ran no handler", controlName(control).c_str());
        report = *update.report;
    }
};

// One text from its parts.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

// A student's clicks by caption, each played as a shell plays it, and what a
// shell then gives screen readers: the news, the focus, and every control
// with its role, name and state, the names kept up to date from the reports.
class SpokenWindow {
public:
    SpokenWindow()
    {
        const window::WindowState &state = session_.state();
        for (const NameChange &change : speech::namesOf(state))
            names_[change.control] = change.name;
        top_ = state.pictureOnTop();
    }

    // Clicks the control captioned `caption`; an error where no control
    // bears that caption now or it cannot be clicked.
    std::string click(std::string_view caption)
    {
        const Control clicked = controlCaptioned(caption);
        if (clicked == kWindow)
            return joined({"no control shows the caption «", caption, "»"});
        if (!session_.state().isUsable(clicked))
            return joined({"«", caption, "» cannot be clicked"});
        focus_ = clicked;
        const session::Update update = session_.click(clicked, clicked);
        if (!update.report) // choosing an answer runs no handler: nothing is told
            return {};
        const speech::ClickReport &report = *update.report;
        if (!report.renamedButtons.empty() || !report.news.empty())
            news_ = report.renamedButtons + report.news;
        focus_ = report.focus.value_or(clicked);
        top_ = report.pictureOnTop;
        answersShown_ = report.answersShown;
        for (const NameChange &change : report.names)
            names_[change.control] = change.name;
        return {};
    }

    const std::string &news() const { return news_; }
    std::string focus() const { return focus_ ? controlName(*focus_) : "nothing"; }

    // In the shape of SpokenStep::reached.
    std::string reached() const
    {
        const window::WindowState &state = session_.state();
        std::string lines;
        for (Control control : layout::readingOrder()) {
            const layout::ControlPlace &place = layout::placeOf(control);
            if (!state.isShown(control))
                continue;
            std::string role;
            std::string name;
            bool answer = false;
            switch (place.kind) {
            case layout::ControlKind::GroupBox:
                if (control == kAnswerGroup && !answersShown_)
                    continue;
                lines += joined({controlName(control), " group «", place.caption, "»\n"});
                continue;
            case layout::ControlKind::PushButton:
                role = "button";
                name = state[control].caption;
                break;
            case layout::ControlKind::OptionButton:
                answer = isAnswerOption(control);
                if (answer && !answersShown_)
                    continue;
                role = "radio";
                name = answer ? names_.at(control) : place.caption;
                break;
            case layout::ControlKind::Picture:
                if (control != top_)
                    continue;
                role = "image";
                name = speech::pictureNews(pictureNumber(control));
                break;
            case layout::ControlKind::BoxedLabel:
            case layout::ControlKind::CreditLine:
                if (!isProgressMark(control))
                    continue; // read as text
                role = "image";
                name = names_.at(control);
                break;
            }
            lines += joined({controlName(control), " ", role, " «", name, "»"});
            if (state[control].selected)
                lines += ", selected";
            if (!state.isUsable(control))
                lines += ", disabled";
            lines += "\n";
        }
        return lines;
    }

private:
    Control controlCaptioned(std::string_view caption) const
    {
        const window::WindowState &state = session_.state();
        for (const layout::ControlPlace &place : layout::controlPlaces()) {
            const bool clickable = place.kind == layout::ControlKind::PushButton ||
                                   place.kind == layout::ControlKind::OptionButton;
            if (clickable && state.isShown(place.control) &&
                state[place.control].caption == caption)
                return place.control;
        }
        return kWindow;
    }

    session::Session session_;
    std::map<Control, std::string> names_;
    Control top_ = kTitlePicture;
    bool answersShown_ = false;
    std::optional<Control> focus_ = kOkButton;
    std::string news_;
};

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void spokenRuns_data();
    void spokenRuns();
    void pictureOnTopFollowsTheStackingOrder();
    void reportOfAWholeRun();
    void focusAfterClick_data();
    void focusAfterClick();
    void answerHeard_data();
    void answerHeard();
    void everyTextIsHeardAsWords();
};

void SpeechTest::spokenRuns_data()
{
    QTest::addColumn<int>("row");
    for (size_t n = 0; n < std::size(quiz::test::requirements::kSpokenRuns); ++n)
        QTest::newRow(quiz::test::requirements::kSpokenRuns[n].name) << int(n);
}

void SpeechTest::spokenRuns()
{
    QFETCH(int, row);
    const quiz::test::requirements::SpokenRun &run =
        quiz::test::requirements::kSpokenRuns[size_t(row)];
    SpokenWindow window;
    QCOMPARE(window.reached(), std::string(run.atStart));
    QCOMPARE(window.focus(), std::string("Command3"));
    int number = 0;
    for (const quiz::test::requirements::SpokenStep &step : run.steps) {
        ++number;
        const std::string where = joined({"step ", std::to_string(number), ", «", step.click, "»"});
        const std::string news = window.news();
        const std::string error = window.click(step.click);
        QVERIFY2(error.empty(), joined({where, ": ", error}).c_str());
        const std::string expectedNews = *step.news ? step.news : news;
        QVERIFY2(
            window.news() == expectedNews,
            joined({where, ": told\n  ", window.news(), "\ninstead of\n  ", expectedNews}).c_str());
        QVERIFY2(window.focus() == step.focus,
                 joined({where, ": the focus on ", window.focus(), ", not ", step.focus}).c_str());
        if (step.reached)
            QVERIFY2(window.reached() == step.reached,
                     joined({where, ": a screen reader reaches\n", window.reached(), "instead of\n",
                             step.reached})
                         .c_str());
    }
}

void SpeechTest::pictureOnTopFollowsTheStackingOrder()
{
    const session::Session loaded;
    window::WindowState state = loaded.state();
    QCOMPARE(state.pictureOnTop(), kTitlePicture);
    state[questionPicture(1, 3)].visible = true;
    state[questionPicture(1, 1)].visible = true;
    QCOMPARE(state.pictureOnTop(), questionPicture(1, 3));
    state[gradePicture(3)].visible = true;
    state[gradePicture(2)].visible = true;
    QCOMPARE(state.pictureOnTop(), gradePicture(3));
}

// The names a click changes, keyed by control name.
std::map<std::string, std::string> namesOf(const std::vector<NameChange> &changes)
{
    std::map<std::string, std::string> names;
    for (const NameChange &change : changes)
        names[controlName(change.control)] = change.name;
    return names;
}

void SpeechTest::reportOfAWholeRun()
{
    using Names = std::map<std::string, std::string>;
    const Names pendingMarks{
        {"Label6", "Вопрос 1: ещё не проверен"},  {"Label7", "Вопрос 2: ещё не проверен"},
        {"Label8", "Вопрос 3: ещё не проверен"},  {"Label9", "Вопрос 4: ещё не проверен"},
        {"Label10", "Вопрос 5: ещё не проверен"}, {"Label11", "Вопрос 6: ещё не проверен"},
        {"Label12", "Вопрос 7: ещё не проверен"}, {"Label13", "Вопрос 8: ещё не проверен"},
        {"Label14", "Вопрос 9: ещё не проверен"}, {"Label15", "Вопрос 10: ещё не проверен"}};
    Names atStart{{"Option4", "A"}, {"Option5", "B"}, {"Option6", "C"}, {"Option7", "D"}};
    atStart.insert(pendingMarks.begin(), pendingMarks.end());

    Window window;
    QCOMPARE(namesOf(speech::namesOf(window.session.state())), atStart);

    window.session.select(levelOption(2));
    window.click(kOkButton, kOkButton);
    QCOMPARE(window.report.focus, std::optional(levelOption(2))); // «Ok» hid itself
    QVERIFY(!window.report.pictureChanged);
    QCOMPARE(window.report.pictureOnTop, kTitlePicture);
    QVERIFY(window.report.names.empty());
    QCOMPARE(window.report.renamedButtons, std::string()); // «начать» shows with its caption
    QVERIFY(!window.report.answersShown);
    QVERIFY(!window.report.questionChanged);

    window.click(levelOption(2), levelOption(2));
    QCOMPARE(window.report.focus, std::nullopt);
    QVERIFY(window.report.pictureChanged);
    QCOMPARE(window.report.pictureOnTop, levelPicture(2));
    QVERIFY(window.report.names.empty());
    QVERIFY(!window.report.questionChanged);

    // Question 1 of level 2: its answers rename their options, its mark shows
    // (the names themselves are in the spoken runs).
    window.click(kEnterButton, kEnterButton);
    QCOMPARE(window.report.renamedButtons, "Кнопка «начать» теперь «ввод». ");
    QCOMPARE(window.report.focus, std::nullopt);
    QCOMPARE(window.report.pictureOnTop, FindQuestion(2, 1)->Picture());
    QVERIFY(window.report.answersShown);
    QVERIFY(window.report.questionChanged);
    std::vector<std::string> renamed;
    for (const NameChange &change : window.report.names)
        renamed.push_back(controlName(change.control));
    QCOMPARE(renamed,
             (std::vector<std::string>{"Option4", "Option5", "Option6", "Option7", "Label6"}));

    // B is right for question 1 of level 2, wrong for question 2.
    window.session.select(answerOption(AnswerLetter::B));
    window.click(kEnterButton, kEnterButton);
    Names names = namesOf(window.report.names);
    QCOMPARE(names["Label6"], "Вопрос 1: верно");
    QCOMPARE(names["Label7"], "Вопрос 2: ещё не проверен");
    QCOMPARE(window.report.renamedButtons, std::string());
    window.click(kEnterButton, kEnterButton);
    QCOMPARE(namesOf(window.report.names)["Label7"], "Вопрос 2: неверно");

    for (int question = 4; question <= 10; ++question) {
        window.click(kEnterButton, kEnterButton);
        QVERIFY(window.report.questionChanged);
    }
    // The end: the answers are gone, «ввод» locked itself.
    window.click(kEnterButton, kEnterButton);
    names = namesOf(window.report.names);
    for (const char *option : {"Option4", "Option5", "Option6", "Option7"})
        QCOMPARE(names[option], atStart.at(option));
    QCOMPARE(window.report.focus, std::optional(kGradeButton));
    QCOMPARE(window.report.pictureOnTop, kEndPicture);
    QVERIFY(!window.report.answersShown);
    QVERIFY(window.report.questionChanged); // the last question is gone

    // «оценка»: every mark hides and is pending again.
    window.click(kGradeButton, kGradeButton);
    QCOMPARE(namesOf(window.report.names), pendingMarks);
    QCOMPARE(window.report.focus, std::optional(kOkButton));
    QVERIFY(window.report.pictureChanged);
    QVERIFY(!window.report.questionChanged);
}

void SpeechTest::focusAfterClick_data()
{
    QTest::addColumn<int>("level"); // the level chosen, and chosen before the run
    QTest::addColumn<int>("clicks"); // 0: load; 1: "Ok"; 2: a level; 3..13: presses; 14: "оценка"
    QTest::addColumn<int>("focused");  // the control that had the focus; -1: none
    QTest::addColumn<int>("expected"); // where it goes; -1: it stays

    const auto row = [](const char *name, int level, int clicks, Control focused, int expected) {
        QTest::newRow(name) << level << clicks << int(focused) << expected;
    };
    row("'Ok' hides itself: to the chosen level, простой", 1, 1, kOkButton, int(levelOption(1)));
    row("'Ok' hides itself: to the chosen level, средний", 2, 1, kOkButton, int(levelOption(2)));
    row("'Ok' hides itself: to the chosen level, сложный", 3, 1, kOkButton, int(levelOption(3)));
    row("a level click keeps the focus", 2, 2, levelOption(2), -1);
    row("'начать' keeps the focus", 3, 3, kEnterButton, -1);
    row("the last 'ввод' locks itself: to 'оценка'", 1, 13, kEnterButton, int(kGradeButton));
    row("an answer locked by the end: to 'оценка'", 2, 13, answerOption(AnswerLetter::B),
        int(kGradeButton));
    row("'оценка' hides itself: to 'Ok'", 3, 14, kGradeButton, int(kOkButton));
    QTest::newRow("no focus at all: to the first control that can take it")
        << 1 << 1 << -1 << int(levelOption(1));
    QTest::newRow("no focus at all: to the level chosen before, сложный")
        << 3 << 1 << -1 << int(levelOption(3));
}

void SpeechTest::focusAfterClick()
{
    QFETCH(int, level);
    QFETCH(int, clicks);
    QFETCH(int, focused);
    QFETCH(int, expected);

    Window window;
    window.session.select(levelOption(level));
    window.session.select(answerOption(AnswerLetter::B));
    for (int n = 1; n <= clicks; ++n) {
        if (n == 1)
            window.click(kOkButton);
        else if (n == 2)
            window.click(levelOption(level));
        else if (n <= 13)
            window.click(kEnterButton);
        else
            window.click(kGradeButton);
    }
    const auto target = speech::focusAfterClick(
        window.session.state(),
        focused < 0 ? std::nullopt : std::optional(static_cast<Control>(focused)));
    QCOMPARE(target ? int(*target) : -1, expected);
}

// An answer's unit spoken in the form its number asks for, a segment of a
// graph with the word that spells its letters; the shown text is left as it
// is. A question is heard as spokenText: the units alike, no segment.
void SpeechTest::answerHeard_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    const auto row = [](const char *name, const char *shown, const char *heard) {
        QTest::newRow(name) << QString::fromUtf8(shown) << QString::fromUtf8(heard);
    };
    row("after 1", "1 Дж", "1 джоуль");
    row("after 21", "21 К", "21 кельвин");
    row("after 2", "2 Дж", "2 джоуля");
    row("after 4", "4 кДж", "4 килоджоуля");
    row("after 22", "22 %", "22 процента");
    row("after 5", "5 кДж", "5 килоджоулей");
    row("after 0", "0 °C", "0 градусов Цельсия");
    row("after 10", "10 МДж", "10 мегаджоулей");
    row("after 11", "11 Дж", "11 джоулей");
    row("after 12", "12 %", "12 процентов");
    row("after 114", "114 К", "114 кельвинов");
    row("after 2500", "2500 Дж", "2500 джоулей");
    row("after a fraction", "4,2 Дж", "4,2 джоуля");
    row("after a fraction ending in 1", "17,1 МДж", "17,1 мегаджоуля");
    row("within words", "температура 270 К", "температура 270 кельвинов");
    row("two in one text", "5 Дж или 21 Дж", "5 джоулей или 21 джоуль");
    row("kilograms before a question mark", "ключ массой 1 кг?", "ключ массой 1 килограмм?");
    row("kilograms after 2", "2 кг", "2 килограмма");
    row("a word that starts like a sign", "4 КПД", "4 КПД");
    row("a sign with no number", "К вопросу", "К вопросу");
    row("a number with no unit", "1 и 2", "1 и 2");
    row("no number", "тепловым движением", "тепловым движением");
}

void SpeechTest::answerHeard()
{
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    QCOMPARE(QString::fromStdString(speech::spokenText(shown.toStdString())), heard);
    QCOMPARE(QString::fromStdString(speech::spokenAnswer(shown.toStdString())), heard);
    QCOMPARE(QString::fromStdString(speech::answerOptionName('B', shown.toStdString())),
             QStringLiteral("B: ") + heard);

    // The segments of a graph: the answer alone is spelled, the same letters
    // in a question are left to the words around them.
    for (const char *segment : {"AB", "DE"}) {
        QCOMPARE(speech::spokenAnswer(segment), std::string("участок ") + segment);
        QCOMPARE(speech::spokenText(segment), std::string(segment));
    }
    QCOMPARE(speech::answerOptionName('A', "AB"), std::string("A: участок AB"));
}

// Every question and answer of the table is heard in words: without a unit
// sign, which a speech engine spells out or reads as a preposition ("К"),
// and no answer as Latin letters alone, which it reads as an English word
// ("AB" as "ab"). The signs are listed here apart from the program's own
// list, so that a text with a sign it lacks is caught.
void SpeechTest::everyTextIsHeardAsWords()
{
    static const QRegularExpression kUnitSign(
        QStringLiteral("\\d\\s*(?:кДж|МДж|Дж|кг|кПа|Па|кВт|Вт|ккал|кал|К|°|ч|л|м|%)(?!\\p{L})"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression kLatinAlone(QStringLiteral("^[A-Za-z]{2,}$"));
    for (const bank::QuestionRecord &question : bank::QuestionBank) {
        const auto where = [&](const std::string &heard) {
            return QStringLiteral("level %1, question %2: «%3» is heard")
                .arg(question.Level)
                .arg(question.Number)
                .arg(QString::fromStdString(heard))
                .toUtf8();
        };
        const std::string asked = speech::spokenText(question.QuestionText);
        QVERIFY2(!kUnitSign.match(QString::fromStdString(asked)).hasMatch(),
                 where(asked).constData());
        for (std::string_view answer : question.AnswerTexts) {
            const std::string heard = speech::spokenAnswer(answer);
            QVERIFY2(!kUnitSign.match(QString::fromStdString(heard)).hasMatch(),
                     where(heard).constData());
            QVERIFY2(!kLatinAlone.match(QString::fromStdString(heard)).hasMatch(),
                     where(heard).constData());
        }
    }
}

QTEST_APPLESS_MAIN(SpeechTest)
#include "speech_test.moc"
