// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/guide_screenshots/guide_screens.h"

#include "bank/question_bank.h"
#include "ui/form1.h"

#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

namespace quiz::tools {

namespace {

constexpr int kLevel = 2; // «средний»
// The questions of the run answered wrongly: eight right of ten, mark 4.
constexpr int kWrongAnswers[] = {3, 7};

bool answeredWrongly(int number)
{
    for (int wrong : kWrongAnswers)
        if (wrong == number)
            return true;
    return false;
}

// A wrong answer to question `number`: the letter after the right one.
Control wrongAnswerFor(int number)
{
    const bank::QuestionRecord *question = bank::FindQuestion(kLevel, number);
    const int letter = (static_cast<int>(question->Correct) + 1) % 4;
    return answerOption(static_cast<AnswerLetter>(letter));
}

// The option a student selects for question `number` of the run.
Control answerFor(int number)
{
    if (answeredWrongly(number))
        return wrongAnswerFor(number);
    return answerOption(bank::FindQuestion(kLevel, number)->Correct);
}

class GuideRun {
public:
    std::vector<GuideScreen> run(QString *error)
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            return fail(error, QStringLiteral("the window was not shown"));
        grab("01-start");
        bool ok = click(kOkButton);       // «Ok»
        ok = ok && click(option(kLevel)); // «средний»
        if (ok)
            grab("02-level");
        ok = ok && click(kEnterButton); // «начать»
        // Three questions answered, the fourth with a wrong answer selected:
        // the guide's picture must not give a question's key away. The
        // student then thinks again and enters the right one.
        for (int number = 1; ok && number <= 3; ++number)
            ok = click(answerFor(number)) && click(kEnterButton); // «ввод»
        ok = ok && click(wrongAnswerFor(4));
        if (ok)
            grab("03-question");
        ok = ok && click(answerFor(4)) && click(kEnterButton);
        for (int number = 5; ok && number <= 10; ++number)
            ok = click(answerFor(number)) && click(kEnterButton);
        if (ok)
            grab("04-end");
        ok = ok && click(kGradeButton); // «оценка»
        if (ok)
            grab("05-mark");
        if (!ok)
            return fail(error, unclickable_ + QStringLiteral(" cannot be clicked"));
        return std::move(screens_);
    }

private:
    bool click(Control control)
    {
        QWidget *target = window_.control(control);
        if (!target || !target->isVisible() || !target->isEnabled()) {
            unclickable_ = QString::fromStdString(controlName(control));
            return false;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return true;
    }

    void grab(const char *name)
    {
        screens_.push_back({QString::fromLatin1(name),
                            window_.grab().toImage().convertToFormat(QImage::Format_RGB32)});
    }

    static std::vector<GuideScreen> fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return {};
    }

    ui::Form1 window_;
    std::vector<GuideScreen> screens_;
    QString unclickable_;
};

} // namespace

std::vector<GuideScreen> takeGuideScreens(QString *error)
{
    GuideRun run;
    return run.run(error);
}

} // namespace quiz::tools
