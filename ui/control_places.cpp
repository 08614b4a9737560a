/*
 * Holds the fixed table of every control's place, caption, point size and colours as compile-time
 * data, and hands out the whole table as a span, one row by control, and the keyboard focus order.
 * The row order is the creation order, and so the stacking order within a container. The
 * static_assert keeps exactly one row for each control except Form1. Two helpers build the
 * repeated rows: every picture shares one box, and the progress marks stand in a row along the
 * bottom.
 */
#include "ui/control_places.h"

#include <algorithm>
#include <array>

namespace quiz::ui {

namespace {

using enum Control;

constexpr Color kFace = ControlFaceColor;
constexpr Color kForm = kFormBackColor;
// Colours are &HBBGGRR, so 0x800000 is blue 0x80 with no red or green, and 0x0000C0 is red 0xC0.
constexpr Color kNavy = 0x800000;
constexpr Color kDarkRed = 0x0000C0;
constexpr Color kGreen = 0x008000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kPlatform = kPlatformColor;

constexpr QRect kPicture = kPictureBox;

// Written by the program's authors; no person is named.
constexpr const char *kCredit = "«Тепловые явления»      thermal-quiz@example.org";

// Mark n starts 72 pixels right of mark n−1 but is 73 wide, so neighbours overlap by one pixel and
// share a border line: mark 1 starts at x 40, mark 10 at 40 + 72·9 = 688 and ends at 761.
constexpr QRect mark(int number) { return {40 + 72 * (number - 1), 480, 73, 25}; }

// Every picture row gets the same box on Form1, so the pictures lie exactly on top of one another.
// None has a caption, and each has the form's back colour with the fore colour left to the
// platform.
constexpr ControlPlace picture(Control control)
{
    return {control, Form1, kPicture, "", 0, kForm, kPlatform};
}
// A mark's caption is its number, drawn at 12 points in white on the control face colour.
constexpr ControlPlace progress(Control control, int number, const char *caption)
{
    return {control, Form1, mark(number), caption, 12, kFace, kWhite};
}

// clang-format off
constexpr std::array kPlaces = std::to_array<ControlPlace>({
    // Form1, bottom of the stack first: title and level pictures, marks 2..10,
    // the question, grade and end pictures, mark 1, the credit line, the
    // group boxes and the buttons.
    picture(Image1), picture(Image2), picture(Image3), picture(Image4),
    progress(Label7, 2, "2"), progress(Label8, 3, "3"), progress(Label9, 4, "4"),
    progress(Label10, 5, "5"), progress(Label11, 6, "6"), progress(Label12, 7, "7"),
    progress(Label13, 8, "8"), progress(Label14, 9, "9"), progress(Label15, 10, "10"),
    picture(Image5), picture(Image6), picture(Image7), picture(Image8), picture(Image9),
    picture(Image10), picture(Image11), picture(Image12), picture(Image13), picture(Image14),
    picture(Image15), picture(Image16), picture(Image17), picture(Image18), picture(Image19),
    picture(Image20), picture(Image21), picture(Image22), picture(Image23), picture(Image24),
    picture(Image25), picture(Image26), picture(Image27), picture(Image28), picture(Image29),
    picture(Image30), picture(Image31), picture(Image32), picture(Image33), picture(Image34),
    picture(Image35), picture(Image36), picture(Image37), picture(Image38), picture(Image39),
    progress(Label6, 1, "1"),
    {Label16, Form1, {216, 520, 329, 25}, kCredit, 0, kForm, kPlatform},
    {Frame1, Form1, {16, 0, 297, 65}, "выбор уровня сложности", 12, kForm, kDarkRed},
    {Frame2, Form1, {328, 0, 457, 121}, "вопрос", 12, kForm, kDarkRed},
    {Frame3, Form1, {328, 128, 457, 337}, "варианты ответов", 12, kForm, kDarkRed},
    {Command1, Form1, {24, 408, 137, 41}, "оценка", 15, kDarkRed, kPlatform},
    {Command2, Form1, {168, 408, 137, 41}, "начать", 15, kGreen, kPlatform},
    {Command3, Form1, {96, 408, 137, 41}, "Ok", 15, kFace, kPlatform},

    // Frame1: the level options.
    {Option1, Frame1, {8, 32, 89, 25}, "простой", 9.75, kFace, kNavy},
    {Option2, Frame1, {104, 32, 89, 25}, "средний", 9.75, kFace, kNavy},
    {Option3, Frame1, {200, 32, 89, 25}, "сложный", 9.75, kFace, kNavy},

    // Frame2: the question.
    {Label1, Frame2, {8, 24, 441, 89}, "", 18, kFace, kNavy},

    // Frame3: the answer texts below the answer letters.
    {Label2, Frame3, {72, 24, 377, 73}, "", 15, kFace, kNavy},
    {Label3, Frame3, {72, 104, 377, 73}, "", 15, kFace, kNavy},
    {Label4, Frame3, {72, 184, 377, 65}, "", 15, kFace, kNavy},
    {Label5, Frame3, {72, 256, 377, 65}, "", 15, kFace, kNavy},
    {Option4, Frame3, {8, 40, 57, 41}, "A", 18, kFace, kNavy},
    {Option5, Frame3, {8, 120, 57, 41}, "B", 18, kFace, kNavy},
    {Option6, Frame3, {8, 200, 57, 41}, "C", 18, kFace, kNavy},
    {Option7, Frame3, {8, 264, 57, 41}, "D", 18, kFace, kNavy},
});
// clang-format on

static_assert(kPlaces.size() == kControlCount - 1, "every control but Form1 has a place");

// Only the options and buttons take the focus; the window chains the tab order through this list
// pair by pair, so Tab goes through the level options, then the answer letters, then the three
// buttons.
constexpr std::array kFocusOrder{Option1, Option2, Option3,  Option4,  Option5,
                                 Option6, Option7, Command1, Command2, Command3};

} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const ControlPlace> controlPlaces() { return kPlaces; }

const ControlPlace &placeOf(Control control)
{
    // Linear search whose result is dereferenced without a check: it relies on the control having
    // a row, which every control except Form1 has, so it must not be asked for Form1.
    return *std::find_if(kPlaces.begin(), kPlaces.end(),
                         [control](const ControlPlace &place) { return place.control == control; });
}

std::span<const Control> focusOrder() { return kFocusOrder; }

} // namespace quiz::ui
