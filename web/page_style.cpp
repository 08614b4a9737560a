// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's two arrangements as CSS, from the control table and the
// small-screen grids: the window as the table places it where the viewport
// holds it, the grid everywhere else. Run at build time (for Node.js); the
// page carries the result in its style sheet, so that the browser itself
// switches between them on a resize, a rotation or a zoom, and a tap
// re-styles nothing.
#include "controls/roles.h"
#include "layout/control_table.h"
#include "layout/small_screen.h"
#include "web/css_color.h"
#include "web/css_length.h"
#include "web/media_queries.h"

#include <cstdio>
#include <string>

namespace {

using namespace quiz;
using layout::Arrangement;
using layout::ControlKind;
using web::px;

std::string selector(Control control) { return "#" + controlName(control); }

const std::string kWindowFits = web::windowFitsQuery();
const std::string kStage = selector(kWindow);

// What each control looks like in both arrangements: its place in the
// table's stack, its face size and colours; and the colours the page's
// style takes from the table (page.css).
void look()
{
    std::printf("%s { background-color: %s; --greyed-title: %s; --greyed-caption: %s; "
                "--picture-border: %s; --platform-highlight: %s; --platform-button-text: %s; "
                "--platform-disabled-button-text: %s; }\n",
                kStage.c_str(), web::cssColor(layout::kFormBackColor).c_str(),
                web::cssColor(layout::kGreyedTitleColor).c_str(),
                web::cssColor(layout::kGreyedCaptionColor).c_str(),
                web::cssColor(layout::kPictureBorderColor).c_str(),
                web::cssColor(layout::kPageHighlightColor).c_str(),
                web::cssColor(layout::kPageButtonTextColor).c_str(),
                web::cssColor(layout::kPageDisabledButtonTextColor).c_str());
    const auto places = layout::controlPlaces();
    for (size_t row = 0; row < places.size(); ++row) {
        const layout::ControlPlace &place = places[row];
        std::string rule = "z-index: " + std::to_string(row + 1) + ";";
        if (place.pointSize > 0) {
            char size[32];
            std::snprintf(size, sizeof size, "%gpt", place.pointSize);
            rule += std::string(" font-size: ") + size + ";";
        }
        if (place.kind != ControlKind::GroupBox && place.kind != ControlKind::Picture &&
            place.kind != ControlKind::CreditLine)
            rule += " background-color: " + web::cssColor(place.backColor) + ";";
        if (place.foreColor != layout::kPlatformColor)
            rule += " color: " + web::cssColor(place.foreColor) + ";";
        std::printf("%s { %s }\n", selector(place.control).c_str(), rule.c_str());
    }
}

void windowArrangement()
{
    std::printf("@media %s {\n", kWindowFits.c_str());
    // Centred at whole pixels where there is room around it (arrange()).
    std::printf("%s { width: %s; height: %s; "
                "transform: translate(var(--stage-left, 0), var(--stage-top, 0)); }\n",
                kStage.c_str(), px(layout::kClientSize.width).c_str(),
                px(layout::kClientSize.height).c_str());
    // Without scripts the line that says so stands over the window's foot.
    std::printf(".no-script { position: fixed; left: 0; right: 0; bottom: 0; z-index: 1000; "
                "margin: 0; padding: 8px 16px; background: #000; }\n");
    for (const layout::ControlPlace &place : layout::controlPlaces()) {
        const layout::Rect &r = place.geometry;
        std::printf("%s { left: %s; top: %s; width: %s; height: %s; }\n",
                    selector(place.control).c_str(), px(r.x).c_str(), px(r.y).c_str(),
                    px(r.width).c_str(), px(r.height).c_str());
    }
    std::printf("}\n");
}

std::string columnsOf(const layout::Grid &grid)
{
    const std::string equal = "minmax(0, 1fr)";
    std::string columns = grid.firstColumnFitsContent ? "auto" : equal;
    for (int c = 1; c < grid.columns; ++c)
        columns += " " + equal;
    return columns;
}

// One cell's place; `withLook` adds what does not change between the two
// grids (sizes for a finger, wrapping).
void cell(const layout::GridCell &cell, bool withLook)
{
    const layout::ControlPlace &place = layout::placeOf(cell.control);
    std::string rule =
        "grid-row: " + std::to_string(cell.row) + "; grid-column: " + std::to_string(cell.column) +
        " / " +
        (cell.columnSpan == 0 ? std::string("-1") : "span " + std::to_string(cell.columnSpan)) +
        ";";
    if (withLook) {
        rule += " position: relative; left: auto; top: auto;";
        switch (place.kind) {
        case ControlKind::Picture:
            rule +=
                " justify-self: center; width: var(--picture-side); height: var(--picture-side);";
            break;
        case ControlKind::GroupBox:
            rule += " width: auto; height: auto;";
            break;
        case ControlKind::CreditLine:
            rule += " width: auto; height: auto; white-space: pre-wrap; min-height: " +
                    px(place.geometry.height) + ";";
            break;
        case ControlKind::BoxedLabel:
            if (isProgressMark(cell.control)) {
                rule += " width: auto; height: auto; min-height: " + px(place.geometry.height + 7) +
                        ";";
                break;
            }
            [[fallthrough]];
        case ControlKind::OptionButton:
        case ControlKind::PushButton:
            rule += " width: auto; height: auto; min-height: " + px(layout::kMinTarget) +
                    "; min-width: " + px(layout::kMinTarget) + ";";
            if (isAnswerLabel(cell.control))
                rule += " cursor: pointer;";
            break;
        }
    }
    std::printf("%s { %s }\n", selector(cell.control).c_str(), rule.c_str());
}

void gridArrangement()
{
    const std::string gap = px(layout::kGap);
    std::printf("@media not all and %s {\n", kWindowFits.c_str());
    std::printf("html, body { overflow: visible; height: auto; }\n");
    // The window's colour to the bottom of the screen, the rows no higher
    // than what they hold; the picture's side is the page's (fitPicture).
    std::printf("%s { position: relative; width: auto; height: auto; min-height: 100vh; "
                "padding: %s; align-content: start; transform: none; "
                "--picture-side: %s; }\n",
                kStage.c_str(), gap.c_str(), px(layout::kLegiblePictureSide).c_str());
    // Room at the top of a group box for its title (19 px and a little
    // air), and less below: on a phone held sideways every pixel of height
    // counts for showing the question, its picture, the answers and «ввод».
    std::printf(".group { padding: 22px %s 6px; }\n", gap.c_str());
    // A judged mark shows its verdict's sign after its number: a finger
    // never sees the desktop's tooltip.
    std::printf("[data-sign]::after { content: \"\\a0\" attr(data-sign); }\n");
    for (const layout::Grid &grid : layout::smallScreenGrids(Arrangement::PictureAboveAnswers)) {
        std::printf("%s { display: grid; grid-template-columns: %s; gap: %s; "
                    "align-items: stretch; position: relative; }\n",
                    selector(grid.container).c_str(), columnsOf(grid).c_str(), gap.c_str());
        for (const layout::GridCell &c : grid.cells)
            cell(c, true);
    }
    std::printf("}\n");

    // The picture beside the answers: only the window's own cells move.
    std::printf("@media not all and %s {\n@media %s {\n", kWindowFits.c_str(),
                web::pictureBesideAnswersQuery().c_str());
    for (const layout::Grid &grid : layout::smallScreenGrids(Arrangement::PictureBesideAnswers))
        if (grid.container == kWindow)
            for (const layout::GridCell &c : grid.cells)
                cell(c, false);
    std::printf("}\n}\n");
}

} // namespace

int main()
{
    std::printf("/* The controls' look and their two arrangements, from the control table "
                "and the grids. */\n");
    look();
    windowArrangement();
    gridArrangement();
    return 0;
}
