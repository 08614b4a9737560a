// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/arrangement.h"

#include "controls/roles.h"

#include <algorithm>
#include <string>

namespace quiz::web {

namespace {

using emscripten::val;
using layout::Arrangement;
using layout::ControlKind;

std::string px(double pixels) { return std::to_string(pixels) + "px"; }

// Every style property the small screen sets; the whole window clears them
// again, which leaves the page's style sheet and the table's places.
constexpr const char *kGridProperties[] = {
    "position",   "display", "gridTemplateColumns", "gridRow",  "gridColumn",
    "gap",        "padding", "minHeight",           "minWidth", "justifySelf",
    "whiteSpace", "cursor",  "alignItems",
};

void clearGrid(val style)
{
    for (const char *property : kGridProperties)
        style.set(property, std::string());
}

val rootStyle(const char *element) { return val::global("document")[element]["style"]; }

void placeWholeWindow(const DomControls &controls, layout::Size viewport)
{
    for (const char *element : {"documentElement", "body"}) {
        rootStyle(element).set("overflow", std::string());
        rootStyle(element).set("height", std::string());
    }
    val stage = controls.elements(Control::Form1).box["style"];
    clearGrid(stage);
    stage.set("width", px(layout::kClientSize.width));
    stage.set("height", px(layout::kClientSize.height));
    const double left = std::max(0, (viewport.width - layout::kClientSize.width) / 2);
    const double top = std::max(0, (viewport.height - layout::kClientSize.height) / 2);
    stage.set("transform", "translate(" + px(left) + ", " + px(top) + ")");
    for (const layout::ControlPlace &place : layout::controlPlaces()) {
        val style = controls.elements(place.control).box["style"];
        clearGrid(style);
        style.set("left", px(place.geometry.x));
        style.set("top", px(place.geometry.y));
        style.set("width", px(place.geometry.width));
        style.set("height", px(place.geometry.height));
    }
}

double heightOf(const DomControls &controls, Control control)
{
    return controls.elements(control).box.call<val>("getBoundingClientRect")["height"].as<double>();
}

void placeOnGrid(const DomControls &controls, layout::Size viewport)
{
    for (const char *element : {"documentElement", "body"}) {
        rootStyle(element).set("overflow", std::string("visible"));
        rootStyle(element).set("height", std::string("auto"));
    }
    const std::string gap = px(layout::kGap);
    const std::string target = px(layout::kMinTarget);
    for (const layout::Grid &grid : layout::smallScreenGrids(viewport)) {
        val box = controls.elements(grid.container).box["style"];
        const std::string equal = "minmax(0, 1fr)";
        std::string columns = grid.firstColumnFitsContent ? "auto" : equal;
        for (int c = 1; c < grid.columns; ++c)
            columns += " " + equal;
        box.set("display", std::string("grid"));
        box.set("gridTemplateColumns", columns);
        box.set("gap", gap);
        box.set("position", std::string("relative"));
        box.set("alignItems", std::string("stretch"));
        if (grid.container == Control::Form1) {
            box.set("width", std::string("auto"));
            box.set("height", std::string("auto"));
            // The window's colour to the bottom of the screen, the rows
            // no higher than what they hold.
            box.set("minHeight", std::string("100vh"));
            box.set("alignContent", std::string("start"));
            box.set("transform", std::string("none"));
            box.set("padding", gap);
        } else {
            // Room at the top for the group box's title.
            std::string padding = "24px ";
            padding.append(gap).append(" ").append(gap);
            box.set("padding", padding);
        }
        for (const layout::GridCell &cell : grid.cells) {
            const layout::ControlPlace &place = layout::placeOf(cell.control);
            val style = controls.elements(cell.control).box["style"];
            style.set("position", std::string("relative"));
            style.set("left", std::string());
            style.set("top", std::string());
            style.set("gridRow", std::to_string(cell.row));
            style.set("gridColumn",
                      std::to_string(cell.column) + " / " +
                          (cell.columnSpan == 0 ? std::string("-1")
                                                : "span " + std::to_string(cell.columnSpan)));
            if (place.kind == ControlKind::Picture) {
                style.set("justifySelf", std::string("center"));
                continue;
            }
            style.set("width", std::string("auto"));
            style.set("height", std::string("auto"));
            if (place.kind == ControlKind::GroupBox)
                continue;
            if (place.kind == ControlKind::CreditLine) {
                style.set("whiteSpace", std::string("pre-wrap"));
                style.set("minHeight", px(place.geometry.height));
            } else if (place.kind == ControlKind::BoxedLabel && place.container == Control::Form1) {
                style.set("minHeight", px(place.geometry.height + 7)); // a progress mark
            } else {
                style.set("minHeight", target);
                style.set("minWidth", target);
            }
            if (place.container == Control::Frame3 && place.kind == ControlKind::BoxedLabel)
                style.set("cursor", std::string("pointer"));
        }
    }

    fitPicture(controls, viewport);
}

} // namespace

// The picture as large as what must be seen with it leaves room for, and
// never below its legible side.
void fitPicture(const DomControls &controls, layout::Size viewport)
{
    const val stage = controls.elements(Control::Form1).box;
    const int content = stage["clientWidth"].as<int>() - 2 * layout::kGap;
    double buttons = 0;
    for (Control button : {Control::Command1, Control::Command2, Control::Command3})
        buttons = std::max(buttons, heightOf(controls, button));
    const bool besideAnswers = layout::pictureBesideAnswers(viewport);
    const double rest =
        2 * layout::kGap + heightOf(controls, Control::Frame2) +
        std::max<double>(buttons, layout::kMinTarget) +
        (besideAnswers ? 2 * layout::kGap : heightOf(controls, Control::Frame3) + 3 * layout::kGap);
    const int side = layout::pictureSide(viewport, content, static_cast<int>(rest + 0.999));
    const std::string sidePx = std::to_string(side) + "px";
    for (int n = 1; n <= kPictureCount; ++n) {
        val style = controls.elements(image(n)).box["style"];
        if (style["width"].as<std::string>() == sidePx)
            continue;
        style.set("width", sidePx);
        style.set("height", sidePx);
    }
}

Arrangement arrange(const DomControls &controls, layout::Size viewport)
{
    const Arrangement arrangement = layout::arrangementFor(viewport);
    const val stage = controls.elements(Control::Form1).box;
    stage.call<void>(
        "setAttribute", std::string("data-arrangement"),
        std::string(arrangement == Arrangement::WholeWindow ? "window" : "small-screen"));
    if (arrangement == Arrangement::WholeWindow)
        placeWholeWindow(controls, viewport);
    else
        placeOnGrid(controls, viewport);
    return arrangement;
}

} // namespace quiz::web
