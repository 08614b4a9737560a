// SPDX-License-Identifier: GPL-3.0-or-later
// The media queries that choose the page's arrangement, as the style sheet
// (page_style.cpp) and the program (arrangement.cpp) both ask them: the
// program asks the browser, so the two never disagree, even where a phone's
// browser widens its layout for a moment.
#pragma once

#include "layout/control_table.h"
#include "layout/small_screen.h"

#include <string>

namespace quiz::web {

// The viewports the whole window fits (layout::arrangementFor).
inline std::string windowFitsQuery()
{
    return "(min-width: " + std::to_string(layout::kClientSize.width) +
           "px) and (min-height: " + std::to_string(layout::kClientSize.height) + "px)";
}

// On the grid, those where the picture stands beside the answers
// (layout::pictureBesideAnswers).
inline std::string pictureBesideAnswersQuery()
{
    return "(min-width: " + std::to_string(layout::kTwoColumnsFrom) +
           "px) and (orientation: landscape)";
}

} // namespace quiz::web
