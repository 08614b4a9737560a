// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controls.h"

#include <QColor>

namespace quiz::ui {

// Colours of the logic are &HBBGGRR: blue in the high byte, red in the low.
inline QColor toQColor(Color bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace quiz::ui
