// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model/window_model.h"
#include "tests/support/requirements/answer_key.h"
#include "tests/support/requirements/picture_box.h"

#include <algorithm>

namespace quiz::test::model {

namespace {

using requirements::kKey;
using requirements::kPictureBoxPlace;

// Marks by level: the least number of right answers for mark 3, 4 and 5
// (11: the level never gives it).
const int kLeastFor[3][3] = {{8, 11, 11}, {5, 8, 11}, {4, 7, 9}};

// Joins a kind and a number into a control's name: name("Image", 35) gives "Image35".
std::string name(const char *kind, int number) { return kind + std::to_string(number); }

// The number after an option's name: 1 to 3 choose the level, 4 to 7 the
// answer A to D.
int optionNumber(const std::string &option) { return std::stoi(option.substr(6)); }

// A prefix test: rfind from position 0 can only match at the start, so "Option12x" counts but
// "MyOption1" does not.
bool isOption(const std::string &controlName) { return controlName.rfind("Option", 0) == 0; }

} // namespace

// Builds every control visible and enabled, then load() hides and locks them into the starting
// window.
WindowModel::WindowModel(QuestionTexts texts) : texts_(std::move(texts))
{
    // The index is taken before the push_back, so it is the new control's slot in controls_.
    // Inserting at the front of its container's list makes each later control the topmost.
    auto add = [this](const std::string &controlName, Kind kind, const std::string &container,
                      Rect rect, const std::string &caption, Rgb back) {
        index_.emplace(controlName, controls_.size());
        auto &siblings = topFirst_[container];
        siblings.insert(siblings.begin(), controlName);
        controls_.push_back({controlName, kind, container, rect, true, true, caption, back, false});
    };
    const Rect pictureBox{kPictureBoxPlace.x, kPictureBoxPlace.y, kPictureBoxPlace.width,
                          kPictureBoxPlace.height};
    // Added bottom first, so each container lists its children topmost first.
    for (int n = 1; n <= 4; ++n)
        add(name("Image", n), Kind::Image, "Form1", pictureBox, {}, kWindow);
    for (int k = 2; k <= 10; ++k)
        add(name("Label", 5 + k), Kind::Label, "Form1", {40 + 72 * (k - 1), 480, 73, 25},
            std::to_string(k), kFace);
    for (int n = 5; n <= 39; ++n)
        add(name("Image", n), Kind::Image, "Form1", pictureBox, {}, kWindow);
    add("Label6", Kind::Label, "Form1", {40, 480, 73, 25}, "1", kFace);
    add("Label16", Kind::Label, "Form1", {216, 520, 329, 25}, creditLine(), kWindow);
    add("Frame1", Kind::Frame, "Form1", {16, 0, 297, 65}, "выбор уровня сложности", kWindow);
    add("Frame2", Kind::Frame, "Form1", {328, 0, 457, 121}, "вопрос", kWindow);
    add("Frame3", Kind::Frame, "Form1", {328, 128, 457, 337}, "варианты ответов", kWindow);
    add("Command1", Kind::Command, "Form1", {24, 408, 137, 41}, "оценка", kWrong);
    add("Command2", Kind::Command, "Form1", {168, 408, 137, 41}, "начать", kRight);
    add("Command3", Kind::Command, "Form1", {96, 408, 137, 41}, "Ok", kFace);
    const char *levels[] = {"простой", "средний", "сложный"};
    for (int n = 1; n <= 3; ++n)
        add(name("Option", n), Kind::Option, "Frame1", {8 + 96 * (n - 1), 32, 89, 25},
            levels[n - 1], kFace);
    add("Label1", Kind::Label, "Frame2", {8, 24, 441, 89}, {}, kFace);
    // Row i holds answer A to D: its text label and its option share the row, with the option
    // slightly lower.
    const int labelTop[] = {24, 104, 184, 256};
    const int labelHeight[] = {73, 73, 65, 65};
    const int optionTop[] = {40, 120, 200, 264};
    for (int i = 0; i < 4; ++i)
        add(name("Label", 2 + i), Kind::Label, "Frame3", {72, labelTop[i], 377, labelHeight[i]}, {},
            kFace);
    for (int i = 0; i < 4; ++i)
        add(name("Option", 4 + i), Kind::Option, "Frame3", {8, optionTop[i], 57, 41},
            std::string(1, char('A' + i)), kFace);
    load();
}

// Only options and buttons qualify. A control inside a frame also needs that frame shown and
// enabled. An unknown name throws from unordered_map::at.
bool WindowModel::takesClicks(const std::string &controlName) const
{
    const ControlState &c = control(controlName);
    if (c.kind != Kind::Option && c.kind != Kind::Command)
        return false;
    if (!c.visible || !c.enabled)
        return false;
    if (c.container == "Form1")
        return true;
    const ControlState &box = control(c.container);
    return box.visible && box.enabled;
}

// The order is the order of construction, not the order of stacking.
std::vector<std::string> WindowModel::clickable() const
{
    std::vector<std::string> names;
    for (const ControlState &c : controls_) {
        if (takesClicks(c.name))
            names.push_back(c.name);
    }
    return names;
}

// Only hidden controls let a click through; a locked one still catches it, so clickAt drops it.
// For a frame, the point is made local to it and its topmost visible child wins. Example: (340,
// 170) hits Frame3 at 328,128, giving local (12, 42), which lies in Option4 {8, 40, 57, 41}. At
// (340, 140) the local point (12, 12) hits no child, so Frame3 is returned.
std::string WindowModel::controlAt(Point point) const
{
    for (const std::string &top : topFirst_.at("Form1")) {
        const ControlState &c = control(top);
        if (!c.visible || !c.rect.contains(point))
            continue;
        const auto inner = topFirst_.find(top);
        if (inner != topFirst_.end()) {
            const Point local{point.x - c.rect.x, point.y - c.rect.y};
            for (const std::string &childName : inner->second) {
                const ControlState &child = control(childName);
                if (child.visible && child.rect.contains(local))
                    return childName;
            }
        }
        return top;
    }
    return "Form1";
}

// Frames, labels and images land here but fail takesClicks. An option's local point subtracts
// first its frame's offset, then its own. With a measured area, a point outside every rectangle is
// dropped, and an empty area drops every click.
void WindowModel::clickAt(Point point)
{
    const std::string target = controlAt(point);
    if (target == "Form1" || !takesClicks(target))
        return;
    const ControlState &c = control(target);
    if (c.kind == Kind::Option) {
        const auto area = clickAreas_.find(target);
        if (area != clickAreas_.end()) {
            const Rect &box = control(c.container).rect;
            const Point local{point.x - box.x - c.rect.x, point.y - box.y - c.rect.y};
            if (std::none_of(area->second.begin(), area->second.end(),
                             [local](const Rect &r) { return r.contains(local); }))
                return;
        }
    }
    activate(target);
}

// A level option selects and then calls chooseLevel, which resets the counters. An answer option
// only selects.
void WindowModel::activate(const std::string &controlName)
{
    if (!takesClicks(controlName))
        return;
    if (isOption(controlName)) {
        select(controlName);
        if (optionNumber(controlName) <= 3)
            chooseLevel(optionNumber(controlName));
    } else if (controlName == "Command3") {
        pressOk();
    } else if (controlName == "Command2") {
        pressEnter();
    } else if (controlName == "Command1") {
        pressGrade();
    }
}

// Adding count before the modulo keeps a step of -1 from going negative. Option4 with -1 gives (0
// - 1 + 4) % 4 = 3, so Option7. Option3 with +1 gives (2 + 1 + 3) % 3 = 0, so Option1.
void WindowModel::moveInGroup(const std::string &option, int step)
{
    if (!takesClicks(option))
        return;
    const int number = optionNumber(option);
    const int first = number <= 3 ? 1 : 4;
    const int count = number <= 3 ? 3 : 4;
    // The options of a group open and lock together, so the next one can
    // always be clicked.
    activate(name("Option", first + (number - first + step + count) % count));
}

// "body", "" and other unknown names stop at has(). Enter on an option, Tab and any other key
// change nothing.
void WindowModel::pressKey(const std::string &key, const std::string &focused)
{
    if (!has(focused))
        return;
    const Kind kind = control(focused).kind;
    if (kind != Kind::Option && kind != Kind::Command)
        return;
    if (key == "Space" || (key == "Enter" && kind == Kind::Command))
        activate(focused);
    else if (kind == Kind::Option && (key == "ArrowDown" || key == "ArrowRight"))
        moveInGroup(focused, 1);
    else if (kind == Kind::Option && (key == "ArrowUp" || key == "ArrowLeft"))
        moveInGroup(focused, -1);
}

// The group is options 1 to 3 or 4 to 7. Every member is rewritten, so exactly one in the group
// ends up selected.
void WindowModel::select(const std::string &option)
{
    const int number = optionNumber(option);
    const int first = number <= 3 ? 1 : 4;
    for (int n = first; n < first + (number <= 3 ? 3 : 4); ++n)
        at(name("Option", n)).selected = n == number;
}

// Images 5 to 39 were added after 1 to 4, so a higher number is higher in the stack. Returns ""
// when none is shown. load and pressGrade hide only 2 to 39, so Image1 stays at the bottom.
std::string WindowModel::pictureOnTop() const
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

// Hides Image35 to Image38, the mark pictures (33 + mark), and zeroes the scores. Counters and
// selections are left as they are.
void WindowModel::pressOk()
{
    // Level choice: the level options open, "начать" waits for a level.
    show("Command3", false);
    show("Command1", true);
    enable("Command1", false);
    show("Command2", true);
    at("Command2").caption = "начать";
    enable("Frame1", true);
    for (int n = 1; n <= 3; ++n)
        enable(name("Option", n), true);
    for (int n = 35; n <= 38; ++n)
        show(name("Image", n), false);
    scores_ = {0, 0, 0};
}

// Shows Image2, Image3 or Image4 for levels 1 to 3 and hides the other two. All three counters
// restart, while the scores are kept.
void WindowModel::chooseLevel(int level)
{
    for (int l = 1; l <= 3; ++l)
        show(name("Image", 1 + l), l == level);
    enable("Command2", true);
    counters_ = {0, 0, 0};
}

void WindowModel::pressEnter()
{
    enable("Frame1", false);
    for (int n = 1; n <= 3; ++n)
        enable(name("Option", n), false);
    enable("Frame2", true);
    enable("Frame3", true);
    for (int n = 4; n <= 7; ++n)
        enable(name("Option", n), true);
    at("Command2").caption = "ввод";

    // The level is read from whichever level option is selected. With none selected the press only
    // unlocks the question frames.
    int level = 0;
    for (int l = 1; l <= 3; ++l) {
        if (control(name("Option", l)).selected)
            level = l;
    }
    if (level == 0)
        return;
    // The first press ("начать") makes shown 1 and judges nothing. Example: at level 2 the third
    // press shows Label8 and Image 4 + 10 + 2 + 1 = Image17, and judges question 2. Texts missing
    // from texts_ leave their labels blank.
    const int shown = ++counters_[size_t(level - 1)];

    if (shown <= 10) {
        show(name("Label", 5 + shown), true);
        show(name("Image", 4 + 10 * (level - 1) + shown), true);
        const std::vector<std::string> texts = texts_(level, shown);
        for (int i = 0; i < 5; ++i)
            at(name("Label", 1 + i)).caption = size_t(i) < texts.size() ? texts[size_t(i)] : "";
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
        // The key's letter 'A' to 'D' maps to Option4 to Option7. Nothing here clears the chosen
        // answer, so an option left selected is judged again at the next press.
        const int letter = kKey[level - 1][judged - 1] - 'A';
        const bool right = control(name("Option", 4 + letter)).selected;
        at(name("Label", 5 + judged)).back = right ? kRight : kWrong;
        if (right)
            ++scores_[size_t(level - 1)];
    }
}

// Hides the question marks and restores their colour, hides images 2 to 39 and restarts the
// counters. The scores stay until the next "Ok".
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
        // The mark rises past each threshold reached. Level 2 with score 8 against {5, 8, 11}
        // reaches 3 and then 4, so Image37 is shown. Level 1 with 10 against {8, 11, 11} gets 3. A
        // score of 0 stays at 2, so Image35.
        int mark = 2;
        for (int higher = 0; higher < 3; ++higher) {
            if (scores_[size_t(level - 1)] >= kLeastFor[level - 1][higher])
                mark = 3 + higher;
        }
        // One picture is shown per level, so three are visible, and pictureOnTop reports the
        // highest-numbered of them.
        show(name("Image", 33 + mark), true);
    }
}

} // namespace quiz::test::model
