// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/control_table.h"

#include "controls/roles.h"

#include <array>

namespace quiz::layout {

namespace {

using enum Control;
using K = ControlKind;

constexpr Color kNavy = 0x800000;
// The group boxes' titles and the buttons share the marks' verdict colours.
constexpr Color kDarkRed = MarkColorWrong;
constexpr Color kGreen = MarkColorCorrect;
constexpr Color kWhite = 0xFFFFFF;

// The credit line: the program's name and where to write to its authors.
constexpr const char *kCredit = product::kCreditLine;

// Marks step by 72 pixels but are 73 wide, so neighbours overlap by one pixel. Mark 1 starts at x
// 40, and mark 10 starts at 40 + 72 × 9 = 688 and ends at 761, inside the 800-wide client area.
constexpr Rect mark(int number) { return {40 + 72 * (number - 1), 480, 73, 25}; }

// Every picture shares kPictureBox in Form1, so all pictures lie on one another. Which one is seen
// depends on visibility and on its row's place in the stacking order.
constexpr ControlPlace picture(Control control)
{
    return {control, K::Picture, Form1, kPictureBox, "", 0, kFormBackColor, kPlatformColor};
}
// Each mark shows its question's number.
constexpr std::array<const char *, kQuestionsPerLevel> kMarkNumbers{"1", "2", "3", "4", "5",
                                                                    "6", "7", "8", "9", "10"};
// The number must be 1 to kQuestionsPerLevel, because it indexes kMarkNumbers at number - 1 and is
// passed to mark().
constexpr ControlPlace progress(int number)
{
    return {progressMark(number), K::BoxedLabel, Form1, mark(number), kMarkNumbers[number - 1], 12,
            ControlFaceColor,     kWhite};
}

// clang-format off
constexpr std::array kPlaces = std::to_array<ControlPlace>({
    // Form1, bottom of the stack first: title and level pictures, marks 2..10,
    // the question, grade and end pictures, mark 1, the credit line, the
    // group boxes and the buttons.
    picture(Image1), picture(Image2), picture(Image3), picture(Image4),
    progress(2), progress(3), progress(4), progress(5), progress(6), progress(7), progress(8),
    progress(9), progress(10),
    picture(Image5), picture(Image6), picture(Image7), picture(Image8), picture(Image9),
    picture(Image10), picture(Image11), picture(Image12), picture(Image13), picture(Image14),
    picture(Image15), picture(Image16), picture(Image17), picture(Image18), picture(Image19),
    picture(Image20), picture(Image21), picture(Image22), picture(Image23), picture(Image24),
    picture(Image25), picture(Image26), picture(Image27), picture(Image28), picture(Image29),
    picture(Image30), picture(Image31), picture(Image32), picture(Image33), picture(Image34),
    picture(Image35), picture(Image36), picture(Image37), picture(Image38), picture(Image39),
    progress(1),
    {Label16, K::CreditLine, Form1, {216, 520, 329, 25}, kCredit, 0, kFormBackColor, kPlatformColor},
    {Frame1, K::GroupBox, Form1, {16, 0, 297, 65}, "выбор уровня сложности", 12, kFormBackColor, kDarkRed},
    {Frame2, K::GroupBox, Form1, {328, 0, 457, 121}, "вопрос", 12, kFormBackColor, kDarkRed},
    {Frame3, K::GroupBox, Form1, {328, 128, 457, 337}, "варианты ответов", 12, kFormBackColor, kDarkRed},
    {Command1, K::PushButton, Form1, {24, 408, 137, 41}, "оценка", 15, kDarkRed, kPlatformColor},
    {Command2, K::PushButton, Form1, {168, 408, 137, 41}, "начать", 15, kGreen, kPlatformColor},
    {Command3, K::PushButton, Form1, {96, 408, 137, 41}, "Ok", 15, ControlFaceColor, kPlatformColor},

    // Frame1: the level options.
    {Option1, K::OptionButton, Frame1, {8, 32, 89, 25}, "простой", 9.75, ControlFaceColor, kNavy},
    {Option2, K::OptionButton, Frame1, {104, 32, 89, 25}, "средний", 9.75, ControlFaceColor, kNavy},
    {Option3, K::OptionButton, Frame1, {200, 32, 89, 25}, "сложный", 9.75, ControlFaceColor, kNavy},

    // Frame2: the question.
    {Label1, K::BoxedLabel, Frame2, {8, 24, 441, 89}, "", 18, ControlFaceColor, kNavy},

    // Frame3: the answer texts below the answer letters.
    {Label2, K::BoxedLabel, Frame3, {72, 24, 377, 73}, "", 15, ControlFaceColor, kNavy},
    {Label3, K::BoxedLabel, Frame3, {72, 104, 377, 73}, "", 15, ControlFaceColor, kNavy},
    {Label4, K::BoxedLabel, Frame3, {72, 184, 377, 65}, "", 15, ControlFaceColor, kNavy},
    {Label5, K::BoxedLabel, Frame3, {72, 256, 377, 65}, "", 15, ControlFaceColor, kNavy},
    {Option4, K::OptionButton, Frame3, {8, 40, 57, 41}, "A", 18, ControlFaceColor, kNavy},
    {Option5, K::OptionButton, Frame3, {8, 120, 57, 41}, "B", 18, ControlFaceColor, kNavy},
    {Option6, K::OptionButton, Frame3, {8, 200, 57, 41}, "C", 18, ControlFaceColor, kNavy},
    {Option7, K::OptionButton, Frame3, {8, 264, 57, 41}, "D", 18, ControlFaceColor, kNavy},
});
// clang-format on

static_assert(kPlaces.size() == kControlCount - 1, "every control but Form1 has a place");

// The kind and the container of every row are those its role (roles.h) asks
// for, so no shell can meet, say, an answer text outside the answer group.
constexpr bool placedAsItsRole(const ControlPlace &place)
{
    // The first role the control matches decides what its row must be, so the role checks are
    // tried in this fixed order.
    const Control c = place.control;
    if (isPicture(c))
        return place.kind == K::Picture && place.container == kWindow;
    if (isGroup(c))
        return place.kind == K::GroupBox && place.container == kWindow;
    if (isButton(c))
        return place.kind == K::PushButton && place.container == kWindow;
    if (isLevelOption(c))
        return place.kind == K::OptionButton && place.container == kLevelGroup;
    if (isAnswerOption(c))
        return place.kind == K::OptionButton && place.container == kAnswerGroup;
    if (isAnswerLabel(c))
        return place.kind == K::BoxedLabel && place.container == kAnswerGroup;
    if (isProgressMark(c))
        return place.kind == K::BoxedLabel && place.container == kWindow;
    if (c == kQuestionLabel)
        return place.kind == K::BoxedLabel && place.container == kQuestionGroup;
    // A control that fits none of the roles above passes only if it is the credit line with its
    // own kind and container.
    return c == kCreditLine && place.kind == K::CreditLine && place.container == kWindow;
}
// The window fits no role, so it can never pass. Since kPlaces has kControlCount - 1 rows and no
// control may appear twice, every other control has exactly one row.
constexpr bool everyRowPlacedAsItsRole()
{
    std::array<bool, kControlCount> seen{};
    for (const ControlPlace &place : kPlaces) {
        if (!placedAsItsRole(place) || seen[static_cast<size_t>(place.control)])
            return false;
        seen[static_cast<size_t>(place.control)] = true;
    }
    return true;
}
static_assert(everyRowPlacedAsItsRole(), "each control once, placed as its role asks");

// Focus order runs Command1, Command2, Command3, while reading order lists the buttons by their x
// positions (24, 96, 168), which is Command1, Command3, Command2.
constexpr std::array kFocusOrder{Option1, Option2, Option3,  Option4,  Option5,
                                 Option6, Option7, Command1, Command2, Command3};

// The pieces must add up to exactly kControlCount - 1 entries: 6 leading controls, every picture,
// 12 answer-area controls and buttons, the marks, and the credit line. The pictures sit between
// the question and the answer group, where the picture box is read.
constexpr auto kReadingOrder = [] {
    std::array<Control, kControlCount - 1> order{};
    size_t n = 0;
    for (Control c : {Frame1, Option1, Option2, Option3, Frame2, Label1})
        order[n++] = c;
    for (int k = 1; k <= kPictureCount; ++k)
        order[n++] = image(k);
    for (Control c : {Frame3, Label2, Label3, Label4, Label5, Option4, Option5, Option6, Option7,
                      Command1, Command3, Command2})
        order[n++] = c;
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        order[n++] = progressMark(k);
    order[n++] = kCreditLine;
    return order;
}();

} // namespace

std::span<const ControlPlace> controlPlaces() { return kPlaces; }

// The control passed must not be the window. The window's slot in kRowOf keeps the 0 the array
// starts with, so it would give row 0, which belongs to another control.
const ControlPlace &placeOf(Control control)
{
    // Built once: the table's rows are in stacking order, not in the
    // order of the controls.
    static const auto kRowOf = [] {
        // The function-local static is built once, on the first call, and is then reused by every
        // later lookup.
        std::array<int, kControlCount> rows{};
        for (size_t row = 0; row < kPlaces.size(); ++row)
            rows[static_cast<size_t>(kPlaces[row].control)] = static_cast<int>(row);
        return rows;
    }();
    return kPlaces[static_cast<size_t>(kRowOf[static_cast<size_t>(control)])];
}

std::span<const Control> focusOrder() { return kFocusOrder; }

std::span<const Control> readingOrder() { return kReadingOrder; }

} // namespace quiz::layout
