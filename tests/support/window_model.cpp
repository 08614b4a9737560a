// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_model.h"
#include "tests/support/requirements.h"

namespace model {

namespace {

// kFace is the plain back colour of buttons, options and labels; kRight and kWrong mark a judged
// progress label until grading restores kFace; kWindow backs the images, frames and title.
const QColor kFace(0xD5, 0xD6, 0xDF);
const QColor kRight(0x00, 0x80, 0x00);
const QColor kWrong(0xC0, 0x00, 0x00);
const QColor kWindow(0x00, 0x00, 0x40);

using requirements::kKey;
using requirements::kPictureBox;

// Marks by level: the least number of right answers for mark 3, 4 and 5
// (11: the level never gives it).
const int kLeastFor[3][3] = {{8, 11, 11}, {5, 8, 11}, {4, 7, 9}};

QString name(const char *kind, int number)
{
    return QString::fromLatin1(kind) + QString::number(number);
}

} // namespace

WindowModel::WindowModel(QuestionTexts texts) : texts_(std::move(texts))
{
    // index_ takes the list size before the append, so each name maps to its own element.
    // Prepending to topFirst_ puts later additions first, so the control added last in a container
    // is its topmost. Every control starts visible, enabled and unselected, and load() narrows
    // that.
    auto add = [this](const QString &controlName, Kind kind, const QString &container, QRect rect,
                      const QString &caption, QColor back) {
        index_.insert(controlName, controls_.size());
        topFirst_[container].prepend(controlName);
        controls_.append({controlName, kind, container, rect, true, true, caption, back, false});
    };
    // Added bottom first, so each container lists its children topmost first.
    for (int n = 1; n <= 4; ++n)
        add(name("Image", n), Kind::Image, "Form1", kPictureBox, {}, kWindow);
    // Label7 to Label15 are progress marks 2 to 10, 72 pixels apart: k = 2 puts Label7 at x = 112,
    // next to Label6 at x = 40. Images 5 to 39 are added after them and lie above them, in number
    // order.
    for (int k = 2; k <= 10; ++k)
        add(name("Label", 5 + k), Kind::Label, "Form1", {40 + 72 * (k - 1), 480, 73, 25},
            QString::number(k), kFace);
    for (int n = 5; n <= 39; ++n)
        add(name("Image", n), Kind::Image, "Form1", kPictureBox, {}, kWindow);
    add("Label6", Kind::Label, "Form1", {40, 480, 73, 25}, "1", kFace);
    add("Label16", Kind::Label, "Form1", {216, 520, 329, 25},
        QString::fromUtf8("«Тепловые явления»      thermal-quiz@example.org"), kWindow);
    add("Frame1", Kind::Frame, "Form1", {16, 0, 297, 65},
        QString::fromUtf8("выбор уровня сложности"), kWindow);
    add("Frame2", Kind::Frame, "Form1", {328, 0, 457, 121}, QString::fromUtf8("вопрос"), kWindow);
    add("Frame3", Kind::Frame, "Form1", {328, 128, 457, 337}, QString::fromUtf8("варианты ответов"),
        kWindow);
    add("Command1", Kind::Command, "Form1", {24, 408, 137, 41}, QString::fromUtf8("оценка"),
        kWrong);
    add("Command2", Kind::Command, "Form1", {168, 408, 137, 41}, QString::fromUtf8("начать"),
        kRight);
    // Command3 overlaps both Command1 and Command2 and, being added later, lies above them, so
    // controlAt finds it first while it is visible.
    add("Command3", Kind::Command, "Form1", {96, 408, 137, 41}, "Ok", kFace);
    const char *levels[] = {"простой", "средний", "сложный"};
    for (int n = 1; n <= 3; ++n)
        add(name("Option", n), Kind::Option, "Frame1", {8 + 96 * (n - 1), 32, 89, 25},
            QString::fromUtf8(levels[n - 1]), kFace);
    add("Label1", Kind::Label, "Frame2", {8, 24, 441, 89}, {}, kFace);
    const int labelTop[] = {24, 104, 184, 256};
    const int labelHeight[] = {73, 73, 65, 65};
    const int optionTop[] = {40, 120, 200, 264};
    for (int i = 0; i < 4; ++i)
        add(name("Label", 2 + i), Kind::Label, "Frame3", {72, labelTop[i], 377, labelHeight[i]}, {},
            kFace);
    for (int i = 0; i < 4; ++i)
        add(name("Option", 4 + i), Kind::Option, "Frame3", {8, optionTop[i], 57, 41},
            QString(QChar('A' + i)), kFace);
    load();
}

// A control placed directly on Form1 needs only its own flags; one inside a frame also needs the
// frame visible and enabled.
bool WindowModel::takesClicks(const QString &controlName) const
{
    const ControlState &c = control(controlName);
    if (!c.visible || !c.enabled)
        return false;
    if (c.container == QLatin1String("Form1"))
        return true;
    const ControlState &box = control(c.container);
    return box.visible && box.enabled;
}

QStringList WindowModel::clickable() const
{
    QStringList names;
    for (const ControlState &c : controls_) {
        if ((c.kind == Kind::Option || c.kind == Kind::Command) && takesClicks(c.name))
            names << c.name;
    }
    return names;
}

// Only visibility decides what a point lands on: a locked control still catches it, and clickAt
// then drops the click. Children are tested in frame coordinates, and a hit on a frame outside
// every child returns the frame. Example: (340, 190) hits Frame3 at (328, 128); the local point
// (12, 62) lies in Option4's rect {8, 40, 57, 41}, so the result is "Option4".
QString WindowModel::controlAt(QPoint point) const
{
    for (const QString &top : topFirst_.value("Form1")) {
        const ControlState &c = control(top);
        if (!c.visible || !c.rect.contains(point))
            continue;
        for (const QString &inner : topFirst_.value(top)) {
            const ControlState &child = control(inner);
            if (child.visible && child.rect.contains(point - c.rect.topLeft()))
                return inner;
        }
        return top;
    }
    return "Form1";
}

void WindowModel::clickAt(QPoint point)
{
    const QString target = controlAt(point);
    if (target == QLatin1String("Form1") || !takesClicks(target))
        return;
    ControlState &c = at(target);
    if (c.kind == Kind::Option) {
        // The option-relative point must fall in the region given by setOptionClickArea; an option
        // never given one gets an empty region from value(), so its clicks are ignored.
        const QPoint local = point - control(c.container).rect.topLeft() - c.rect.topLeft();
        if (!clickAreas_.value(target).contains(local))
            return;
        // mid(6) drops "Option". Options 1 to 3 are the level group and 4 to 7 the answer group,
        // and clearing the whole group before selecting keeps one selection per group: Option5
        // gives first = 4 and clears Option4 to Option7.
        const int number = target.mid(6).toInt();
        const int first = number <= 3 ? 1 : 4;
        for (int n = first; n < first + (number <= 3 ? 3 : 4); ++n)
            at(name("Option", n)).selected = false;
        c.selected = true;
        if (number <= 3)
            chooseLevel(number);
    } else if (target == QLatin1String("Command3")) {
        pressOk();
    } else if (target == QLatin1String("Command2")) {
        pressEnter();
    } else if (target == QLatin1String("Command1")) {
        pressGrade();
    }
}

// Images lie higher the higher their number, so the first visible one counting down is on top.
// Nothing here ever hides Image1, so the result is never empty.
QString WindowModel::pictureOnTop() const
{
    for (int n = 39; n >= 1; --n) {
        if (control(name("Image", n)).visible)
            return name("Image", n);
    }
    return {};
}

void WindowModel::load()
{
    // Start: only "Ok" and the title; frames and options shown but locked.
    for (int n = 2; n <= 39; ++n)
        show(name("Image", n), false);
    for (int n = 1; n <= 3; ++n)
        enable(name("Frame", n), false);
    for (int n = 1; n <= 7; ++n)
        enable(name("Option", n), false);
    for (const char *button : {"Command1", "Command2"}) {
        show(button, false);
        enable(button, false);
    }
    for (int k = 1; k <= 10; ++k)
        show(name("Label", 5 + k), false);
}

// scores_ are cleared once per run here, while counters_ are cleared on each level choice. Grade
// pictures 35 to 38 from the last grading are hidden again, and "оценка" is shown but stays locked
// until the run ends.
void WindowModel::pressOk()
{
    // Level choice: the level options open, "начать" waits for a level.
    show("Command3", false);
    show("Command1", true);
    enable("Command1", false);
    show("Command2", true);
    at("Command2").caption = QString::fromUtf8("начать");
    enable("Frame1", true);
    for (int n = 1; n <= 3; ++n)
        enable(name("Option", n), true);
    for (int n = 35; n <= 38; ++n)
        show(name("Image", n), false);
    scores_ = {0, 0, 0};
}

// Image2 to Image4 are the level pictures: level 2 shows Image3 alone. Zeroing every counter makes
// a level chosen again restart at question 1.
void WindowModel::chooseLevel(int level)
{
    for (int l = 1; l <= 3; ++l)
        show(name("Image", 1 + l), l == level);
    enable("Command2", true);
    counters_ = {0, 0, 0};
}

// One press shows the next question and also judges the one shown before it. The level is read
// back from the selected level option; with none selected, only the locking and unlocking above
// take effect.
void WindowModel::pressEnter()
{
    enable("Frame1", false);
    for (int n = 1; n <= 3; ++n)
        enable(name("Option", n), false);
    enable("Frame2", true);
    enable("Frame3", true);
    for (int n = 4; n <= 7; ++n)
        enable(name("Option", n), true);
    at("Command2").caption = QString::fromUtf8("ввод");

    int level = 0;
    for (int l = 1; l <= 3; ++l) {
        if (control(name("Option", l)).selected)
            level = l;
    }
    if (level == 0)
        return;
    // The first press brings the counter to 1, shows question 1 and judges nothing; the eleventh
    // shows the end and judges question 10.
    const int shown = ++counters_[level - 1];

    if (shown <= 10) {
        show(name("Label", 5 + shown), true);
        // Question pictures run 5 to 14 for level 1, 15 to 24 for level 2 and 25 to 34 for level
        // 3: level 2, question 1 gives 4 + 10 + 1 = 15.
        show(name("Image", 4 + 10 * (level - 1) + shown), true);
        const QStringList texts = texts_(level, shown);
        for (int i = 0; i < 5; ++i)
            at(name("Label", 1 + i)).caption = texts.value(i);
    } else if (shown == 11) {
        // Finished: the end picture; only "оценка" can be pressed.
        enable("Command2", false);
        enable("Command1", true);
        enable("Frame2", false);
        enable("Frame3", false);
        for (int n = 4; n <= 7; ++n)
            enable(name("Option", n), false);
        show("Image39", true);
        for (int n = 1; n <= 5; ++n)
            at(name("Label", n)).caption.clear();
    }

    // The answer to the question shown before this press.
    const int judged = shown - 1;
    if (judged >= 1 && judged <= 10) {
        // Answer selections are not cleared between questions, so an answer left selected is
        // judged again for the next one. The key letter minus 'A' picks the option: 'C' gives
        // Option6.
        const int letter = kKey[level - 1][judged - 1] - 'A';
        const bool right = control(name("Option", 4 + letter)).selected;
        at(name("Label", 5 + judged)).back = right ? kRight : kWrong;
        if (right)
            ++scores_[level - 1];
    }
}

// Scores survive until the next pressOk; only the marks, pictures and counters are reset here.
// Each level's grade picture is shown in turn, so the best mark's picture, having the highest
// number, ends on top.
void WindowModel::pressGrade()
{
    for (int k = 1; k <= 10; ++k) {
        show(name("Label", 5 + k), false);
        at(name("Label", 5 + k)).back = kFace;
    }
    show("Command1", false);
    show("Command2", false);
    show("Command3", true);
    for (int n = 2; n <= 39; ++n)
        show(name("Image", n), false);
    counters_ = {0, 0, 0};
    // Each level's score earns a mark; the unplayed ones earn 2.
    for (int level = 1; level <= 3; ++level) {
        int mark = 2;
        // All three thresholds are tried in rising order and the last one met wins: level 2 with 8
        // right passes 5 and 8 but not 11, giving mark 4. A threshold of 11 is never met, since
        // ten questions give at most 10.
        for (int higher = 0; higher < 3; ++higher) {
            if (scores_[level - 1] >= kLeastFor[level - 1][higher])
                mark = 3 + higher;
        }
        // Marks 2 to 5 map to Images 35 to 38: mark 4 shows Image37.
        show(name("Image", 33 + mark), true);
    }
}

} // namespace model
