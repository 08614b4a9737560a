// SPDX-License-Identifier: GPL-3.0-or-later
// A colour of the logic (&HBBGGRR) as CSS writes it, for the style sheet the
// build writes and for the colours the page sets as it runs.
#pragma once

#include "controls/controls.h"

#include <string>

namespace quiz::web {

// "rgb(r, g, b)".
inline std::string cssColor(Color bgr)
{
    return "rgb(" + std::to_string(bgr & 0xFF) + ", " + std::to_string((bgr >> 8) & 0xFF) + ", " +
           std::to_string((bgr >> 16) & 0xFF) + ")";
}

} // namespace quiz::web
