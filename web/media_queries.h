// SPDX-License-Identifier: GPL-3.0-or-later
// The media queries that choose the page's arrangement, as the style sheet
// (page_style.cpp) and the program (arrangement.cpp) both ask them: the
// program asks the browser, so the two never disagree, even where a phone's
// browser widens its layout for a moment. They are made from the layout's
// sizes and say what layout::arrangementFor says.
#pragma once

#include "layout/control_table.h"
#include "layout/small_screen.h"
#include "web/css_length.h"

#include <string>

namespace quiz::web {

// The viewports the whole window fits (layout::Arrangement::WholeWindow).
inline std::string windowFitsQuery()
{
    return "(min-width: " + px(layout::kClientSize.width) +
           ") and (min-height: " + px(layout::kClientSize.height) + ")";
}

// Of those it does not fit, those where the picture stands beside the
// answers (layout::Arrangement::PictureBesideAnswers).
inline std::string pictureBesideAnswersQuery()
{
    return "(min-width: " + px(layout::kTwoColumnsFrom) + ") and (orientation: landscape)";
}

} // namespace quiz::web
