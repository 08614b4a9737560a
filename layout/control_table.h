// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the window stands, what it says and how it looks
// before the first handler runs: one table for every shell of the program.
#pragma once

#include "controls/controls.h"
#include "controls/product.h"

#include <span>

namespace quiz::layout {

// Marks a colour that the platform supplies (its button text, its highlight).
inline constexpr Color kPlatformColor = 0xFF000000;

// What kind of control stands for a control, and how it is drawn.
enum class ControlKind {
    GroupBox,     // the three groups
    OptionButton, // the level options and the answer letters
    PushButton,   // the three buttons
    BoxedLabel,   // a framed, centred, word-wrapped text: the question, answers, marks
    CreditLine,   // one line of plain text in the platform's font and highlight colour
    Picture,      // ImageN, every picture (controls/roles.h)
};

// A box in pixels at 96 dpi.
struct Rect {
    int x;
    int y;
    int width;
    int height;
};

struct Size {
    int width;
    int height;
};

struct ControlPlace {
    Control control;
    ControlKind kind;
    Control container; // the window or the group box holding it
    Rect geometry;     // relative to the container
    const char *caption;
    double pointSize; // 0: the platform's default interface font
    Color backColor;
    Color foreColor;
};

// Every control except the window, in the order they are created. Within one
// container a later control lies above an earlier one, so the rows run from
// the bottom of the stacking order to its top.
std::span<const ControlPlace> controlPlaces();

// The row of one control; the window has none.
const ControlPlace &placeOf(Control control);

// Keyboard focus order of the controls that take the focus.
std::span<const Control> focusOrder();

// The order a student reads the window in, group boxes before what they
// hold: from the top, the left column before the right where they stand side
// by side. A screen reader meets the controls in this order. The pictures
// stand together where the picture box is read (a screen reader is shown
// only the one on top); the answer texts stand before the answer letters
// they are read with.
std::span<const Control> readingOrder();

inline constexpr const char *kWindowTitle = product::kName;
inline constexpr Color kFormBackColor = 0x400000;
inline constexpr Size kClientSize{800, 539};
// QUIZ_PICTURE_SIZE is the build's: it also scales the pictures to it.
inline constexpr int kPictureSize = QUIZ_PICTURE_SIZE;
inline constexpr Rect kPictureBox{16, 88, kPictureSize, kPictureSize};

// The text of a disabled control with a colour of its own is greyed as the
// platform greys it: a group box's title, and an option's caption.
inline constexpr Color kGreyedTitleColor = 0x808080;
inline constexpr Color kGreyedCaptionColor = 0x998C8A;

// The colours the platform supplies on the desktop (kPlatformColor) as the
// desktop's style gives them (Fusion's standard palette), for the web page,
// which has no platform to ask: the highlight the credit line is drawn in,
// and the text of a push button, enabled and locked.
inline constexpr Color kPageHighlightColor = 0xC68C30;
inline constexpr Color kPageButtonTextColor = 0x000000;
inline constexpr Color kPageDisabledButtonTextColor = 0xBEBEBE;

// The thin frame drawn round every picture.
inline constexpr Color kPictureBorderColor = 0x404040;

} // namespace quiz::layout
