// SPDX-License-Identifier: GPL-3.0-or-later
// Random student actions on the real window, checked after every action
// against the reference model. Seeded and reproducible; a failure prints its
// seed and the sequence shortened to the actions that still make it fail.
//
//   random_clicks_test [--actions N] [--seed S] [Qt Test options]
//
// The default covers 100,000 actions; a larger --actions is a soak.
#include "tests/support/model/bank_texts.h"
#include "tests/support/model/student_actions.h"
#include "tests/support/model/window_model.h"
#include "tests/support/requirements/requirements.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegion>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model = quiz::test::model;

namespace {

qint64 gActions = 100000;
quint32 gSeed = 20261212;

using quiz::test::requirements::kPictureCentre;

// The model speaks the standard library; the window, Qt.
QString qt(const std::string &text) { return QString::fromStdString(text); }
QRect qt(const model::Rect &r) { return {r.x, r.y, r.width, r.height}; }
QPoint qt(model::Point p) { return {p.x, p.y}; }
QColor qtColour(model::Rgb rgb) { return QColor::fromRgb(QRgb(rgb)); }
model::Point fromQt(QPoint p) { return {p.x(), p.y()}; }

model::Area fromQt(const QRegion &region)
{
    model::Area area;
    for (const QRect &r : region)
        area.push_back({r.x(), r.y(), r.width(), r.height()});
    return area;
}

using model::Action;
using model::Sequence;

// Where a radio button takes a click is the toolkit's business: ask it, point
// by point, through the hit test of an enabled twin of the button (a disabled
// one draws, and so hit-tests, its caption a pixel wider).
QRegion clickArea(const QRadioButton *option)
{
    struct Twin : QRadioButton {
        using QRadioButton::QRadioButton;
        bool hits(QPoint point) const { return hitButton(point); }
    };
    Twin twin(option->text());
    twin.setFont(option->font());
    twin.resize(option->size());
    twin.ensurePolished();
    QRegion area;
    for (int y = 0; y < twin.height(); ++y) {
        for (int x = 0; x < twin.width(); ++x) {
            if (twin.hits(QPoint(x, y)))
                area += QRect(x, y, 1, 1);
        }
    }
    return area;
}

// A fresh window and a fresh model, driven side by side.
class Session {
public:
    Session()
        : form_(std::make_unique<quiz::ui::Form1>()), model_(quiz::test::model::bankQuestionTexts)
    {
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qWarning("the window was not exposed");
        for (QWidget *widget : form_->findChildren<QWidget *>())
            widgets_.insert(widget->objectName(), widget);
        // Every window has the same options, so their areas are measured once.
        static QHash<QString, QRegion> areas;
        for (QRadioButton *option : form_->findChildren<QRadioButton *>()) {
            if (!areas.contains(option->objectName()))
                areas.insert(option->objectName(), clickArea(option));
            model_.setOptionClickArea(option->objectName().toStdString(),
                                      fromQt(areas.value(option->objectName())));
        }
    }

    const model::WindowModel &model() const { return model_; }

    // Carries out the action on both and returns the first difference, if any.
    // The window has no browser zoom and takes a tap as a click; keys are not
    // in its repertoire, and one asked for does nothing.
    std::optional<QString> apply(const Action &action)
    {
        switch (action.verb) {
        case Action::Verb::Pointer: {
            if (!model_.has(action.control))
                return "no control named " + qt(action.control);
            const model::ControlState &c = model_.control(action.control);
            QPoint centre = qt(c.rect.centre());
            if (c.container != "Form1")
                centre += qt(model_.control(c.container).rect.topLeft());
            clickAt(centre);
            break;
        }
        case Action::Verb::Point:
            clickAt(QPoint(action.x * form_->width() / 1000, action.y * form_->height() / 1000));
            break;
        case Action::Verb::Key:
            break;
        case Action::Verb::Resize:
            form_->resize(action.width, action.height);
            QCoreApplication::processEvents();
            break;
        }
        return difference();
    }

private:
    void clickAt(QPoint point)
    {
        // Only what lies inside the window can be clicked.
        if (!QRect(QPoint(0, 0), form_->size()).contains(point))
            return;
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, point);
        model_.clickAt(fromQt(point));
    }

    std::optional<QString> difference() const
    {
        for (const model::ControlState &c : model_.controls()) {
            const QString name = qt(c.name);
            QWidget *widget = widgets_.value(name);
            if (!widget)
                return name + " is missing";
            auto differs = [&](const char *what, auto actual,
                               auto expected) -> std::optional<QString> {
                if (actual == expected)
                    return std::nullopt;
                return QString("%1 %2: window %3, model %4")
                    .arg(name, what, QVariant(actual).toString(), QVariant(expected).toString());
            };
            std::optional<QString> found;
            if ((found = differs("visible", !widget->isHidden(), c.visible)))
                return found;
            if ((found =
                     differs("enabled", !widget->testAttribute(Qt::WA_ForceDisabled), c.enabled)))
                return found;
            if ((found = differs("geometry", widget->geometry(), qt(c.rect))))
                return found;
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                if ((found = differs("caption", label->text(), qt(c.caption))))
                    return found;
                if ((found = differs("back colour", label->palette().color(QPalette::Window),
                                     qtColour(c.back))))
                    return found;
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                if ((found = differs("caption", button->text(), qt(c.caption))))
                    return found;
                if ((found = differs("selected", button->isChecked(), c.selected)))
                    return found;
            } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
                if ((found = differs("caption", box->title(), qt(c.caption))))
                    return found;
            }
        }
        const QString onTop = topChildAt(kPictureCentre);
        if (onTop != qt(model_.pictureOnTop()))
            return QString("picture on top: window %1, model %2")
                .arg(onTop, qt(model_.pictureOnTop()));
        const quiz::engine::RunFields &fields = form_->fields();
        for (int level = 0; level < 3; ++level) {
            if (fields.QuestionCounter[size_t(level)] != model_.counters()[size_t(level)] ||
                fields.Score[size_t(level)] != model_.scores()[size_t(level)])
                return QString("fields of level %1: window %2/%3, model %4/%5")
                    .arg(level + 1)
                    .arg(fields.QuestionCounter[size_t(level)])
                    .arg(fields.Score[size_t(level)])
                    .arg(model_.counters()[size_t(level)])
                    .arg(model_.scores()[size_t(level)]);
        }
        return std::nullopt;
    }

    // The topmost shown control at a point of the window, also where a small
    // window size cuts the point off.
    QString topChildAt(QPoint point) const
    {
        const QObjectList &children = form_->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *widget = qobject_cast<QWidget *>(*it);
            if (widget && !widget->isHidden() && widget->geometry().contains(point))
                return widget->objectName();
        }
        return {};
    }

    std::unique_ptr<quiz::ui::Form1> form_;
    model::WindowModel model_;
    QHash<QString, QWidget *> widgets_;
};

// Replays a sequence on a fresh window: the first difference, if any.
std::optional<QString> replay(const Sequence &actions)
{
    Session session;
    for (const Action &action : actions) {
        if (auto difference = session.apply(action))
            return difference;
    }
    return std::nullopt;
}

// The window's repertoire: the mouse, and any size from a small one to one
// larger than the window's own, now and then the window's own again.
model::Repertoire repertoire()
{
    model::Repertoire r;
    r.screens = {{800, 539}};
    r.anySize = true;
    r.smallest = {200, 150};
    r.largest = {1099, 799};
    return r;
}

// The shortest sequence that still fails alike, by the model's shortener.
Sequence shorten(const Sequence &actions, const QString &difference)
{
    model::Shortener shortener(actions, difference.toStdString());
    while (!shortener.done())
        shortener.tell(replay(shortener.candidate()).value_or(QString()).toStdString());
    return shortener.shortest();
}

} // namespace

class RandomClicksTest : public QObject {
    Q_OBJECT

private slots:
    void keptSequences_data();
    void keptSequences();
    void randomSequences();
};

void RandomClicksTest::keptSequences_data()
{
    QTest::addColumn<QString>("actions");
    QTest::newRow("press where the hidden Ok was, during a run")
        << "click Command3; click Option1; click Command2; click Command3; click Command2";
    QTest::newRow("click a selected level again after grading")
        << "click Command3; click Option2; click Command2; click Command2; click Command2; "
           "click Command2; click Command2; click Command2; click Command2; click Command2; "
           "click Command2; click Command2; click Command2; click Command1; click Command3; "
           "click Option2; click Command2";
    QTest::newRow("a small window hides the buttons from clicks")
        << "resize 300x200; click Command3; resize 800x539; click Command3; click Option3";
    QTest::newRow("the empty part of a level option takes no click")
        << "click Command3; click at 0.118,0.082; click Command2";
    QTest::newRow("a click beside an answer letter selects nothing")
        << "click Command3; click Option1; click Command2; click at 0.472,0.782";
}

void RandomClicksTest::keptSequences()
{
    QFETCH(QString, actions);
    const std::optional<Sequence> sequence = model::parseSequence(actions.toStdString());
    QVERIFY2(sequence, qPrintable("not a sequence of actions: " + actions));
    const std::optional<QString> difference = replay(*sequence);
    QVERIFY2(!difference, qPrintable(difference.value_or(QString())));
}

void RandomClicksTest::randomSequences()
{
    constexpr int kSequenceLength = 1000;
    model::ActionGenerator generator(gSeed, repertoire());
    qint64 done = 0;
    int sequences = 0;
    int gradings = 0;
    while (done < gActions) {
        Session session;
        Sequence actions;
        for (int i = 0; i < kSequenceLength && done < gActions; ++i, ++done) {
            const Action action = generator.next(session.model());
            actions.push_back(action);
            const bool grading = session.model().takesClicks("Command1");
            if (const std::optional<QString> difference = session.apply(action)) {
                const Sequence shortest = shorten(actions, *difference);
                QFAIL(qPrintable(QString("seed %1, sequence %2, action %3: %4\nshortened: %5")
                                     .arg(gSeed)
                                     .arg(sequences)
                                     .arg(i)
                                     .arg(*difference, qt(model::describe(shortest)))));
            }
            gradings += grading && !session.model().takesClicks("Command1");
        }
        ++sequences;
    }
    const QString summary = QString("%1 actions in %2 sequences, %3 runs graded (seed %4)")
                                .arg(done)
                                .arg(sequences)
                                .arg(gradings)
                                .arg(gSeed);
    qInfo("%s", qPrintable(summary));
    // Random actions that never finish a run would leave the grading untested.
    QVERIFY2(gradings > 0, qPrintable(summary));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quiz::ui::applyAppearance();
    QStringList arguments = app.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size();) {
        if (arguments[i] == "--actions") {
            gActions = arguments[i + 1].toLongLong();
            arguments.remove(i, 2);
        } else if (arguments[i] == "--seed") {
            gSeed = arguments[i + 1].toUInt();
            arguments.remove(i, 2);
        } else {
            ++i;
        }
    }
    RandomClicksTest test;
    return QTest::qExec(&test, arguments);
}

#include "random_clicks_test.moc"
