// SPDX-License-Identifier: GPL-3.0-or-later
// The student's actions as the window model states them for both shells'
// random tests: their words read and written back, the seeded generator's
// numbers (the same in every build, so the page's tests draw the numbers of
// the well-known generator too), what it may draw for a repertoire, and the
// shortening of a failing sequence. No window: the model alone.
#include "tests/support/model/bank_texts.h"
#include "tests/support/model/student_actions.h"

#include <QTest>

#include <functional>
#include <string>

namespace model = quiz::test::model;

namespace {

using model::Action;
using model::Sequence;

QString qt(const std::string &text) { return QString::fromStdString(text); }

// How many actions of a sequence satisfy `is`.
int count(const Sequence &actions, const std::function<bool(const Action &)> &is)
{
    int n = 0;
    for (const Action &action : actions)
        n += is(action) ? 1 : 0;
    return n;
}

} // namespace

class StudentActionsTest : public QObject {
    Q_OBJECT

private slots:
    void wordsReadBack_data();
    void wordsReadBack();
    void notActions_data();
    void notActions();
    void seededNumbers();
    void repertoire_data();
    void repertoire();
    void shortening_data();
    void shortening();
};

void StudentActionsTest::wordsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verb");
    for (const char *text : {"click Command2", "tap Label3"})
        QTest::newRow(text) << text << int(Action::Verb::Pointer);
    for (const char *text : {"click at 0.118,0.082", "tap at 0.000,1.000"})
        QTest::newRow(text) << text << int(Action::Verb::Point);
    for (const char *text : {"key Tab", "key Shift+Tab", "key ArrowDown"})
        QTest::newRow(text) << text << int(Action::Verb::Key);
    for (const char *text : {"resize 640x480", "resize 683x384 at 200%"})
        QTest::newRow(text) << text << int(Action::Verb::Resize);
}

void StudentActionsTest::wordsReadBack()
{
    QFETCH(QString, text);
    QFETCH(int, verb);
    const std::optional<Action> action = Action::parse(text.toStdString());
    QVERIFY(action);
    QCOMPARE(int(action->verb), verb);
    QCOMPARE(qt(action->text()), text);
    // A point keeps its thousandths: the Qt window turns them into pixels.
    if (text == "click at 0.118,0.082") {
        QCOMPARE(action->x, 118);
        QCOMPARE(action->y, 82);
    }
}

void StudentActionsTest::notActions_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text :
         {"", "click", "jump Command2", "click at 118,82", "click at 0.1", "key", "key Tab now",
          "resize 640", "resize 0x480", "resize 640x480 at 200", "point 94,44"})
        QTest::newRow(*text ? text : "nothing") << text;
}

void StudentActionsTest::notActions()
{
    QFETCH(QString, text);
    QVERIFY(!Action::parse(text.toStdString()));
    QVERIFY(!model::parseSequence("click Command3; " + text.toStdString()) || text.isEmpty());
}

void StudentActionsTest::seededNumbers()
{
    // mulberry32 from 20261213, as JavaScript's Math.imul computes it.
    model::Random random(20261213);
    for (std::uint32_t expected : {2548764783U, 840516739U, 2849775392U, 380688549U})
        QCOMPARE(random.next(), expected);
    model::Random dice(20261213);
    for (int expected : {59, 19, 66, 8, 31, 66})
        QCOMPARE(dice.below(100), expected);
}

void StudentActionsTest::repertoire_data()
{
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("anySize");
    QTest::addColumn<bool>("answerTexts");
    QTest::newRow("the Qt window: mouse, any size") << false << true << false;
    QTest::newRow("a phone: taps, keys, two screens, answer texts") << true << false << true;
}

void StudentActionsTest::repertoire()
{
    QFETCH(bool, keys);
    QFETCH(bool, anySize);
    QFETCH(bool, answerTexts);
    model::Repertoire r;
    r.pointer = keys ? "tap" : "click";
    r.keys = keys;
    r.screens = {{390, 844, 100}, {844, 390, 100}};
    r.anySize = anySize;
    r.smallest = {200, 150, 100};
    r.largest = {1099, 799, 100};
    model::WindowModel window(quiz::test::model::bankQuestionTexts);
    window.activate("Command3");
    window.activate("Option2");
    window.activate("Command2");
    Sequence drawn;
    model::ActionGenerator generator(7, r);
    for (int i = 0; i < 4000; ++i)
        drawn.push_back(generator.next(window, answerTexts));
    // The same seed draws the same actions.
    model::ActionGenerator again(7, r);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(qt(again.next(window, answerTexts).text()), qt(drawn[size_t(i)].text()));

    const int keyPresses =
        count(drawn, [](const Action &a) { return a.verb == Action::Verb::Key; });
    QCOMPARE(keyPresses > 0, keys);
    QVERIFY(count(drawn, [&r](const Action &a) {
                return a.verb != Action::Verb::Key && a.verb != Action::Verb::Resize &&
                       a.pointer != r.pointer;
            }) == 0);
    const int answerTextTaps = count(drawn, [](const Action &a) {
        return a.verb == Action::Verb::Pointer && a.control >= "Label2" && a.control <= "Label5" &&
               a.control.size() == 6;
    });
    // Answer texts are drawn among the usable controls only where they work
    // as letters; as "any control" they come now and then anyway.
    QVERIFY2(answerTexts ? answerTextTaps > 100 : answerTextTaps < 100,
             qPrintable(QString::number(answerTextTaps)));
    for (const Action &a : drawn) {
        if (a.verb == Action::Verb::Point) {
            QVERIFY(a.x >= 0 && a.x < 1000 && a.y >= 0 && a.y < 1000);
        } else if (a.verb == Action::Verb::Resize && !anySize) {
            QVERIFY2((a.width == 390 && a.height == 844) || (a.width == 844 && a.height == 390),
                     a.text().c_str());
        } else if (a.verb == Action::Verb::Resize) {
            QVERIFY2(a.width >= 200 && a.width <= 1099 && a.height >= 150 && a.height <= 844,
                     a.text().c_str());
        }
    }
}

void StudentActionsTest::shortening_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QString>("shortest");
    const QString twelve =
        "key Tab; click Command3; key Space; click at 0.500,0.500; resize 640x480; "
        "click Option2; key Enter; click Label7; key Tab; click Command2; "
        "key Tab; click Command1";
    QTest::newRow("to the two that fail") << twelve << 0 << "click Command3; click Option2";
    QTest::newRow("within a budget of replays")
        << twelve << 2
        << "key Tab; click Command3; key Space; click at 0.500,0.500; resize 640x480; "
           "click Option2";
    QTest::newRow("one action stays") << "click Command3" << 0 << "click Command3";
}

void StudentActionsTest::shortening()
{
    QFETCH(QString, actions);
    QFETCH(int, budget);
    QFETCH(QString, shortest);
    // A fault planted in a pretend replay: after "click Command3" a click on
    // Option2 colours a mark wrong; without Command3 the same click fails
    // otherwise, which is no reason to keep a shorter sequence.
    auto replay = [](const Sequence &tried) -> std::string {
        bool started = false;
        for (const Action &a : tried) {
            started = started || a.text() == "click Command3";
            if (a.text() == "click Option2")
                return started ? "Label7 back colour: window 8000, model c00000"
                               : "Option2 selected: window false, model true";
        }
        return {};
    };
    const std::optional<Sequence> sequence = model::parseSequence(actions.toStdString());
    QVERIFY(sequence);
    const std::string difference = replay(*sequence);
    QVERIFY(!difference.empty() || sequence->size() == 1);
    model::Shortener shortener(*sequence, difference, budget);
    while (!shortener.done())
        shortener.tell(replay(shortener.candidate()));
    QCOMPARE(qt(model::describe(shortener.shortest())), shortest);
    if (budget > 0)
        QCOMPARE(shortener.replays(), budget);
}

QTEST_APPLESS_MAIN(StudentActionsTest)

#include "student_actions_test.moc"
