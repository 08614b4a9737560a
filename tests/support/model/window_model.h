// SPDX-License-Identifier: GPL-3.0-or-later
// A reference model of the window, written from the rules of a test run
// alone: it shares no code with the program. Given the student's actions it
// predicts every control's visibility, enabled state, caption, back colour and
// selection, the picture on top and the six fields of the run. It needs no
// toolkit, so the desktop's tests and the web page's (built for Node.js) check
// against the same model.
#pragma once

#include "controls/product.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quiz::test::model {

// The credit line: the product's name as the build states it, and after a
// run of blanks its contact address, where the build sets one.
inline std::string creditLine()
{
    std::string line = std::string("«") + quiz::product::kName + "»";
    if (quiz::product::kHasContact)
        line.append("      ").append(quiz::product::kContact);
    return line;
}

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(Point p) const
    {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    Point topLeft() const { return {x, y}; }
    // The middle pixel, as a toolkit's centre of a rectangle rounds it.
    Point centre() const { return {x + (width - 1) / 2, y + (height - 1) / 2}; }
};

// Where a control takes clicks, relative to itself: a union of rectangles.
using Area = std::vector<Rect>;

// A colour as 0xRRGGBB.
using Rgb = int;

inline constexpr Rgb kFace = 0xD5D6DF;
inline constexpr Rgb kRight = 0x008000;
inline constexpr Rgb kWrong = 0xC00000;
inline constexpr Rgb kWindow = 0x000040;

enum class Kind { Frame, Option, Command, Label, Image };

struct ControlState {
    std::string name;
    Kind kind = Kind::Label;
    std::string container; // "Form1" or a frame
    Rect rect;             // relative to its container
    bool visible = true;
    bool enabled = true;
    std::string caption; // UTF-8
    Rgb back = kFace;
    bool selected = false;
};

// The five texts of a question: the question, then answers A to D.
using QuestionTexts = std::function<std::vector<std::string>(int level, int number)>;

class WindowModel {
public:
    explicit WindowModel(QuestionTexts texts);

    // Where a radio button takes clicks, relative to itself: the toolkit's
    // business, measured on the real widgets by the driver. Without one, the
    // whole button takes them.
    void setOptionClickArea(const std::string &option, Area area)
    {
        clickAreas_[option] = std::move(area);
    }

    // A left click at a point of the window (client coordinates).
    void clickAt(Point point);
    // The control a click at `point` lands on, or "Form1".
    std::string controlAt(Point point) const;

    // A control worked as a whole: a click or tap on it, or Space on it with
    // the focus. Does nothing where it takes no clicks.
    void activate(const std::string &controlName);
    // An arrow key on a radio button with the focus: the next (`step` 1) or
    // previous (-1) option of its group is clicked, round from the last to
    // the first.
    void moveInGroup(const std::string &option, int step);
    // A key pressed with the focus on `focused` ("body" or "" for none):
    // Space works a button or an option, Enter a button, an arrow key moves
    // in a radio group; Tab only moves the focus, which the shell reads.
    void pressKey(const std::string &key, const std::string &focused);

    // The options and buttons a click would work on now.
    std::vector<std::string> clickable() const;
    bool takesClicks(const std::string &controlName) const;

    const std::vector<ControlState> &controls() const { return controls_; }
    const ControlState &control(const std::string &controlName) const
    {
        return controls_[index_.at(controlName)];
    }
    bool has(const std::string &controlName) const { return index_.count(controlName) != 0; }
    std::string pictureOnTop() const;

    // The run's question counter and score of each level, indexed by level - 1.
    const std::array<int, 3> &counters() const { return counters_; }
    const std::array<int, 3> &scores() const { return scores_; }

private:
    ControlState &at(const std::string &controlName) { return controls_[index_.at(controlName)]; }
    void show(const std::string &controlName, bool visible) { at(controlName).visible = visible; }
    void enable(const std::string &controlName, bool enabled) { at(controlName).enabled = enabled; }

    void select(const std::string &option);
    void load();
    void pressOk();
    void chooseLevel(int level);
    void pressEnter();
    void pressGrade();

    QuestionTexts texts_;
    std::vector<ControlState> controls_;
    std::unordered_map<std::string, std::size_t> index_;
    // Children of each container, topmost first.
    std::unordered_map<std::string, std::vector<std::string>> topFirst_;
    std::unordered_map<std::string, Area> clickAreas_;
    std::array<int, 3> counters_{};
    std::array<int, 3> scores_{};
};

} // namespace quiz::test::model
