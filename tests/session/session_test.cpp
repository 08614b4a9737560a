// SPDX-License-Identifier: GPL-3.0-or-later
// The session as a shell meets it: a shell that starts from the control
// table and applies every update ends up showing exactly what the session
// holds; a click on what cannot be used now does nothing; Tab's stops; and
// the picture the next «ввод» shows, found without changing the window.
#include "bank/question_bank.h"
#include "layout/control_table.h"
#include "session/session.h"
#include "tests/support/model/whole_run_clicks.h"
#include "tests/support/requirements/whole_runs.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

using namespace quiz;
using quiz::session::Session;
using quiz::session::Update;

namespace {

// A shell's controls: what the control table shows before load, changed
// only by the updates applied to it.
class ShellView : public ControlView {
public:
    ShellView()
    {
        for (const layout::ControlPlace &place : layout::controlPlaces()) {
            shown_[place.control] = {true, true, place.caption, place.backColor, false};
        }
    }
    void setVisible(Control c, bool visible) override { shown_[c].visible = visible; }
    void setEnabled(Control c, bool enabled) override { shown_[c].enabled = enabled; }
    void setCaption(Control c, std::string_view caption) override { shown_[c].caption = caption; }
    void setBackColor(Control c, Color color) override { shown_[c].backColor = color; }

    // The controls where the view and the session disagree.
    std::vector<std::string> differences(const Session &session) const
    {
        std::vector<std::string> found;
        for (const layout::ControlPlace &place : layout::controlPlaces()) {
            const window::ControlState &held = session.state()[place.control];
            const window::ControlState &shown = shown_.at(place.control);
            if (held.visible != shown.visible || held.enabled != shown.enabled ||
                held.caption != shown.caption || held.backColor != shown.backColor)
                found.push_back(controlName(place.control));
        }
        return found;
    }

private:
    std::map<Control, window::ControlState> shown_;
};

// Plays a whole run as a shell does, every update applied to `view`; the
// first click after which the view shows other than the session holds.
std::string firstDifference(Session &session, ShellView &view,
                            const quiz::test::requirements::WholeRun &run)
{
    const std::vector<quiz::test::model::RunClick> clicks = quiz::test::model::wholeRunClicks(run);
    for (size_t n = 0; n < clicks.size(); ++n) {
        const Control clicked = clicks[n].control;
        session.click(clicked, clicked).applyTo(view);
        const std::vector<std::string> differ = view.differences(session);
        if (!differ.empty())
            return "click " + std::to_string(n + 1) + " on " + controlName(clicked) + ": " +
                   differ.front() + " differs";
    }
    return {};
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void shellShowsWhatTheSessionHolds();
    void lockedOrHiddenClicksDoNothing_data();
    void lockedOrHiddenClicksDoNothing();
    void tabStops();
    void pictureAfterEnter();
};

// Every run of every level, one after another in one window, as a student
// plays again: no operation the handlers carried out is missing from the
// updates, and none is told that did not happen.
void SessionTest::shellShowsWhatTheSessionHolds()
{
    Session session;
    ShellView view;
    session.loaded().applyTo(view);
    QCOMPARE(view.differences(session), std::vector<std::string>{});
    for (const quiz::test::requirements::WholeRun &run : quiz::test::requirements::kWholeRuns) {
        const std::string difference = firstDifference(session, view, run);
        QVERIFY2(difference.empty(), (std::string(run.name) + ", " + difference).c_str());
        QCOMPARE(session.state().pictureOnTop(), image(run.markPicture));
    }
}

void SessionTest::lockedOrHiddenClicksDoNothing_data()
{
    QTest::addColumn<int>("clicked");
    for (Control c : {kGradeButton, kEnterButton, levelOption(1), levelOption(3),
                      answerOption(AnswerLetter::A), answerOption(AnswerLetter::D)})
        QTest::newRow(controlName(c).c_str()) << int(c);
}

// At the start only «Ok» can be used: a click that reaches the session on
// anything else (a stale event, a script) runs no handler and selects nothing.
void SessionTest::lockedOrHiddenClicksDoNothing()
{
    QFETCH(int, clicked);
    Session session;
    const Update update = session.click(static_cast<Control>(clicked), std::nullopt);
    QVERIFY(update.changes.empty());
    QVERIFY(!update.report);
    QVERIFY(!session.state()[static_cast<Control>(clicked)].selected);
    QCOMPARE(session.fields().QuestionCounter, (std::array<std::int16_t, 3>{0, 0, 0}));
}

void SessionTest::tabStops()
{
    Session session;
    // «Ok» alone: the first stop is the last, and Tab must stay on it.
    QCOMPARE(session.tabStops(), std::vector<Control>{kOkButton});
    session.click(kOkButton, kOkButton);
    // The level group is one stop, at its first option while none is chosen.
    QCOMPARE(session.tabStops(), std::vector<Control>{levelOption(1)});
    session.click(levelOption(3), levelOption(3));
    QCOMPARE(session.tabStops(), (std::vector<Control>{levelOption(3), kEnterButton}));
    session.click(kEnterButton, kEnterButton);
    session.click(answerOption(AnswerLetter::C), answerOption(AnswerLetter::C));
    QCOMPARE(session.tabStops(),
             (std::vector<Control>{answerOption(AnswerLetter::C), kEnterButton}));
}

void SessionTest::pictureAfterEnter()
{
    Session session;
    QCOMPARE(session.pictureAfterEnter(), std::nullopt); // «начать» is hidden
    session.click(kOkButton, kOkButton);
    session.click(levelOption(2), levelOption(2));
    QCOMPARE(session.pictureAfterEnter(), std::optional(bank::FindQuestion(2, 1)->Picture()));
    const Control before = session.state().pictureOnTop();
    QCOMPARE(session.pictureAfterEnter(), std::optional(bank::FindQuestion(2, 1)->Picture()));
    QCOMPARE(session.state().pictureOnTop(), before); // tried out, not done
    QCOMPARE(session.fields().QuestionCounter[1], std::int16_t(0));
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        session.click(kEnterButton, kEnterButton);
        QCOMPARE(session.state().pictureOnTop(), bank::FindQuestion(2, k)->Picture());
        const std::optional<Control> next = session.pictureAfterEnter();
        QCOMPARE(next,
                 std::optional(k < kQuestionsPerLevel ? bank::FindQuestion(2, k + 1)->Picture()
                                                      : kEndPicture));
    }
    session.click(kEnterButton, kEnterButton);
    QCOMPARE(session.state().pictureOnTop(), kEndPicture);
    QCOMPARE(session.pictureAfterEnter(), std::nullopt); // «ввод» is locked
}

QTEST_APPLESS_MAIN(SessionTest)
#include "session_test.moc"
