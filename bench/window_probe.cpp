// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one window for the benchmark and reports on standard output.
//
//   window_probe startup form1|bare   prints "painted" once the first frame is
//                                     drawn, then waits to be stopped
//   window_probe play                 plays complete runs of all three levels
//                                     and prints each click's time in
//                                     microseconds, then "peak <bytes>"
//   window_probe memory bare          shows the bare window and prints "peak <bytes>"
//
// The bare window is the floor no Qt Widgets program can beat: a window of the
// same size holding one label.
#define QTEST_QPA_MOUSE_HANDLING
#include "controls/controls.h"
#include "controls/roles.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Peak resident memory of this process, in bytes.
long long peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(800, 539);
    new QLabel(QStringLiteral("Тепловые явления"), window.get());
    return window;
}

// Prints "painted" when the window's first frame has been drawn: a zero
// timer started from its first paint fires once that repaint is flushed.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Counts paint events anywhere, to tell a click that repainted nothing.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }
    int paints() const { return paints_; }

private:
    int paints_ = 0;
};

QPoint centreOf(const QWidget &form, const std::string &name)
{
    const QWidget *control = form.findChild<QWidget *>(QString::fromStdString(name));
    return control->mapTo(&form, control->rect().center());
}

int play()
{
    quiz::ui::applyAppearance();
    quiz::ui::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    PaintCounter counter;
    qApp->installEventFilter(&counter);

    // One click: the handler, then everything it made dirty repainted.
    auto click = [&](quiz::Control control) {
        const std::string name = quiz::controlName(control);
        const int paintsBefore = counter.paints();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, centreOf(form, name));
        QCoreApplication::processEvents();
        const qint64 micros = timer.nsecsElapsed() / 1000;
        std::printf("click %s %lld %d\n", name.c_str(), static_cast<long long>(micros),
                    counter.paints() - paintsBefore);
    };

    for (int level = 1; level <= quiz::kLevels; ++level) {
        click(quiz::kOkButton);
        click(quiz::levelOption(level));
        click(quiz::kEnterButton);
        for (int question = 0; question < quiz::kQuestionsPerLevel; ++question) {
            click(quiz::answerOption(
                static_cast<quiz::AnswerLetter>((question + level - 1) % quiz::kAnswerCount)));
            click(quiz::kEnterButton);
        }
        click(quiz::kGradeButton);
    }
    std::printf("peak %lld\n", peakResidentBytes());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Repaint as soon as the event loop is idle, not on the platform's
    // frame timer, so each click's repaint is measured with it.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const QString which = args.value(2);

    if (mode == QLatin1String("play"))
        return play();

    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("form1")) {
        quiz::ui::applyAppearance();
        window = std::make_unique<quiz::ui::Form1>();
    } else {
        window = bareWindow();
    }

    if (mode == QLatin1String("startup")) {
        FirstFrame firstFrame;
        window->installEventFilter(&firstFrame);
        window->show();
        return app.exec();
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QCoreApplication::processEvents();
    std::printf("peak %lld\n", peakResidentBytes());
    return 0;
}
