// SPDX-License-Identifier: GPL-3.0-or-later
// A reference model of the window, written from the rules of a test run
// alone: it shares no code with the program. Given the student's actions it
// predicts every control's visibility, enabled state, caption, back colour and
// selection, the picture on top and the six fields of the run.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace model {

enum class Kind { Frame, Option, Command, Label, Image };

struct ControlState {
    QString name;
    Kind kind;
    QString container; // "Form1" or a frame
    QRect rect;        // relative to its container
    bool visible = true;
    bool enabled = true;
    QString caption;
    QColor back;
    bool selected = false;
};

// The five texts of a question: the question, then answers A to D.
using QuestionTexts = std::function<QStringList(int level, int number)>;

class WindowModel {
public:
    explicit WindowModel(QuestionTexts texts);

    // Where a radio button takes clicks, relative to itself: the toolkit's
    // business, measured on the real widgets by the driver.
    void setOptionClickArea(const QString &option, const QRegion &area)
    {
        clickAreas_[option] = area;
    }

    // A left click at a point of the window (client coordinates).
    void clickAt(QPoint point);
    // The control a click at `point` lands on, or "Form1".
    QString controlAt(QPoint point) const;

    // The options and buttons a click would work on now.
    QStringList clickable() const;

    const QList<ControlState> &controls() const { return controls_; }
    const ControlState &control(const QString &name) const { return controls_[index_.value(name)]; }
    QString pictureOnTop() const;

    // The run's question counter and score of each level, indexed by level - 1.
    const std::array<int, 3> &counters() const { return counters_; }
    const std::array<int, 3> &scores() const { return scores_; }

private:
    ControlState &at(const QString &name) { return controls_[index_.value(name)]; }
    void show(const QString &name, bool visible) { at(name).visible = visible; }
    void enable(const QString &name, bool enabled) { at(name).enabled = enabled; }
    bool takesClicks(const QString &name) const;

    void load();
    void pressOk();
    void chooseLevel(int level);
    void pressEnter();
    void pressGrade();

    QuestionTexts texts_;
    QList<ControlState> controls_;
    QHash<QString, qsizetype> index_;
    QHash<QString, QStringList> topFirst_; // children of each container, topmost first
    QHash<QString, QRegion> clickAreas_;
    std::array<int, 3> counters_{};
    std::array<int, 3> scores_{};
};

} // namespace model
