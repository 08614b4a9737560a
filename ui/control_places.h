// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the window stands, what it says and how it looks
// before the first handler runs.
#pragma once

#include "controls/controls.h"

#include <QRect>

#include <span>

namespace quiz::ui {

// Marks a colour that the platform's palette supplies.
inline constexpr Color kPlatformColor = 0xFF000000;

// What widget stands for a control, and how it is drawn.
enum class ControlKind {
    GroupBox,     // Frame1..Frame3
    OptionButton, // Option1..Option7
    PushButton,   // Command1..Command3
    BoxedLabel,   // a framed, centred, word-wrapped text: the question, answers, marks
    CreditLine,   // one line of plain text in the platform's font and highlight colour
    Picture,      // Image1..Image39
};

struct ControlPlace {
    Control control;
    ControlKind kind;
    Control container; // Form1 or the group box holding it
    QRect geometry;    // pixels at 96 dpi, relative to the container
    const char *caption;
    double pointSize; // 0: the toolkit's default interface font
    Color backColor;
    Color foreColor;
};

// Every control except Form1, in the order they are created. Within one
// container a later control lies above an earlier one, so the rows run from
// the bottom of the stacking order to its top.
std::span<const ControlPlace> controlPlaces();

// Keyboard focus order of the controls that take the focus.
std::span<const Control> focusOrder();

inline constexpr Color kFormBackColor = 0x400000;
inline constexpr QSize kClientSize{800, 539};
// QUIZ_PICTURE_SIZE is the build's: it also scales the pictures to it.
inline constexpr QRect kPictureBox{16, 88, QUIZ_PICTURE_SIZE, QUIZ_PICTURE_SIZE};

} // namespace quiz::ui
