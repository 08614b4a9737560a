// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the pictures of the window for the Russian guide: the real window in
// Qt's offscreen platform, clicked through one run of the middle level with
// the mouse, grabbed at five moments a student passes through.
//   guide_screenshots [FOLDER]   (default: docs/ru/images of the sources)
// The same build on the same machine writes the same files, so a changed
// picture in git means the window changed.
#include "bank/question_bank.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <cstdio>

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
quiz::Control wrongAnswerFor(int number)
{
    const quiz::bank::QuestionRecord *question = quiz::bank::FindQuestion(kLevel, number);
    const int letter = (static_cast<int>(question->Correct) + 1) % 4;
    return quiz::answerOption(static_cast<quiz::AnswerLetter>(letter));
}

// The option a student selects for question `number` of the run.
quiz::Control answerFor(int number)
{
    if (answeredWrongly(number))
        return wrongAnswerFor(number);
    const quiz::bank::QuestionRecord *question = quiz::bank::FindQuestion(kLevel, number);
    return quiz::answerOption(question->Correct);
}

class Screenshots {
public:
    explicit Screenshots(const QString &folder) : folder_(folder) {}

    bool run()
    {
        quiz::ui::applyAppearance();
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            return fail("the window was not shown");
        bool ok = save("01-start");
        ok = ok && click(quiz::Control::Command3); // «Ok»
        ok = ok && click(quiz::option(kLevel));    // «средний»
        ok = ok && save("02-level");
        ok = ok && click(quiz::Control::Command2); // «начать»
        // Three questions answered, the fourth with a wrong answer selected:
        // the guide's picture must not give a question's key away. The
        // student then thinks again and enters the right one.
        for (int number = 1; ok && number <= 3; ++number)
            ok = click(answerFor(number)) && click(quiz::Control::Command2); // «ввод»
        ok = ok && click(wrongAnswerFor(4)) && save("03-question");
        ok = ok && click(answerFor(4)) && click(quiz::Control::Command2);
        for (int number = 5; ok && number <= 10; ++number)
            ok = click(answerFor(number)) && click(quiz::Control::Command2);
        ok = ok && save("04-end");
        ok = ok && click(quiz::Control::Command1); // «оценка»
        ok = ok && save("05-mark");
        return ok;
    }

private:
    bool click(quiz::Control control)
    {
        QWidget *target = window_.control(control);
        if (!target || !target->isVisible() || !target->isEnabled())
            return fail(QString::fromStdString(quiz::controlName(control)) +
                        QStringLiteral(" cannot be clicked"));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return true;
    }

    bool save(const QString &name)
    {
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        const QImage image = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!image.save(path, "PNG", 0))
            return fail(QStringLiteral("cannot write ") + path);
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    static bool fail(const QString &why)
    {
        std::fprintf(stderr, "guide_screenshots: %s\n", qPrintable(why));
        return false;
    }

    QString folder_;
    quiz::ui::Form1 window_;
};

} // namespace

int main(int argc, char *argv[])
{
    // Always the offscreen platform at scale 1: the same pictures on every
    // machine with the same fonts, whatever display it has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GUIDE_IMAGES_DIR);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "guide_screenshots: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    Screenshots screenshots(folder);
    return screenshots.run() ? 0 : 1;
}
