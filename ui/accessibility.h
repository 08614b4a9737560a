// SPDX-License-Identifier: GPL-3.0-or-later
// Gives widgets the names a screen reader reads for them.
#pragma once

#include "controls/controls.h"

#include <string_view>

class QWidget;

namespace quiz::ui {

// Names and describes picture view `number` (1..kPictureCount).
void describePicture(QWidget *picture, int number);

// Gives a progress mark its accessible name and tooltip for its colour.
void describeProgressMark(QWidget *mark, int number, Color backColor);

// An answer option reads as its letter and answer text: "A: диффузией".
void describeAnswerOption(QWidget *option, char letter, std::string_view answer);

} // namespace quiz::ui
