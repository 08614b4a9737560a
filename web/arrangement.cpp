// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/arrangement.h"

#include "controls/roles.h"
#include "web/css_length.h"
#include "web/media_queries.h"

#include <algorithm>
#include <string>

namespace quiz::web {

namespace {

using emscripten::val;
using layout::Arrangement;

bool matches(const std::string &query)
{
    return val::global("window").call<val>("matchMedia", query)["matches"].as<bool>();
}

double heightOf(const DomControls &controls, Control control)
{
    return controls.elements(control).box.call<val>("getBoundingClientRect")["height"].as<double>();
}

} // namespace

Arrangement shownArrangement()
{
    if (matches(windowFitsQuery()))
        return Arrangement::WholeWindow;
    if (matches(pictureBesideAnswersQuery()))
        return Arrangement::PictureBesideAnswers;
    return Arrangement::PictureAboveAnswers;
}

// The places are the style sheet's (page_style.cpp); only what depends on
// the viewport's exact size or on what is shown is set here.
void arrange(const DomControls &controls, Arrangement arrangement, layout::Size viewport)
{
    const bool window = arrangement == Arrangement::WholeWindow;
    val stage = controls.elements(kWindow).box;
    stage.call<void>("setAttribute", std::string("data-arrangement"),
                     std::string(window ? "window" : "small-screen"));
    if (!window) {
        fitPicture(controls, arrangement, viewport);
        return;
    }
    // The window centred at whole pixels, where there is room around it.
    val style = stage["style"];
    style.call<void>("setProperty", std::string("--stage-left"),
                     px(std::max(0, (viewport.width - layout::kClientSize.width) / 2)));
    style.call<void>("setProperty", std::string("--stage-top"),
                     px(std::max(0, (viewport.height - layout::kClientSize.height) / 2)));
}

// The picture as large as what must be seen with it leaves room for, and
// never below its legible side.
void fitPicture(const DomControls &controls, Arrangement onGrid, layout::Size viewport)
{
    const val stage = controls.elements(kWindow).box;
    const int content = stage["clientWidth"].as<int>() - 2 * layout::kGap;
    double buttons = 0;
    for (Control button : {kGradeButton, kEnterButton, kOkButton})
        buttons = std::max(buttons, heightOf(controls, button));
    const bool besideAnswers = onGrid == Arrangement::PictureBesideAnswers;
    const double rest =
        2 * layout::kGap + heightOf(controls, kQuestionGroup) +
        std::max<double>(buttons, layout::kMinTarget) +
        (besideAnswers ? 2 * layout::kGap : heightOf(controls, kAnswerGroup) + 3 * layout::kGap);
    const int side =
        layout::pictureSide(onGrid, viewport.height, content, static_cast<int>(rest + 0.999));
    val style = stage["style"];
    if (style.call<val>("getPropertyValue", std::string("--picture-side")).as<std::string>() !=
        px(side))
        style.call<void>("setProperty", std::string("--picture-side"), px(side));
}

} // namespace quiz::web
