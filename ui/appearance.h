// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quiz::ui {

// The face of every control with a font of its own: "MS Sans Serif" where
// the system has it, otherwise the sans-serif face built into the program,
// so that the window looks the same on every machine.
QString controlFontFamily();

// One look on every platform: the Fusion style draws a push button's face
// in its back colour. Safe to call more than once.
void applyAppearance();

} // namespace quiz::ui
