// SPDX-License-Identifier: GPL-3.0-or-later
// The second arrangement of the same controls, for a screen that cannot
// show the window at its own size (a phone, a small tablet, a split screen,
// a desktop zoomed past the window): the controls one under another in
// reading order, on a grid of equal columns, sized for a finger. Names,
// captions, faces, colours and the order a screen reader and the keyboard
// meet the controls in are the control table's; only places change.
#pragma once

#include "layout/control_table.h"

#include <span>

namespace quiz::layout {

// The page's three arrangements. The browser chooses among them by the
// media queries the page makes from the sizes below (web/media_queries.h);
// what is sized here for one is asked for by its name.
enum class Arrangement {
    WholeWindow,          // the window at one screen pixel per window pixel, as the table places it
    PictureAboveAnswers,  // the grid in one column: the picture above the answers
    PictureBesideAnswers, // the grid with the picture beside the answers
};

// The window needs its whole client area; anything smaller gets the grid,
// with the picture beside the answers on a screen wider than high from
// kTwoColumnsFrom on. Sizes are in CSS pixels (96 per inch). What the media
// queries say, for the tests that check the grids at every size.
Arrangement arrangementFor(Size viewport);

// The smallest box a finger can be sure to hit, and the space between
// neighbouring boxes, so that no two targets touch.
inline constexpr int kMinTarget = 44;
inline constexpr int kGap = 8;

// The data a question picture gives (a specific heat, two temperatures, a
// formula, a tractor's power) is text drawn inside it: the smallest is 32
// units high in the pictures' 710-unit design width. A student must be able
// to read it, at 10 CSS px at least. So the picture is never drawn smaller
// than the side at which that text is 10 px; where the screen cannot then
// show the picture and the answers together, the page scrolls.
inline constexpr int kPictureDesignWidth = 710;
inline constexpr int kSmallestPictureText = 32;
inline constexpr int kLegibleTextSize = 10;
inline constexpr int kLegiblePictureSide =
    (kLegibleTextSize * kPictureDesignWidth + kSmallestPictureText - 1) / kSmallestPictureText;

// On a screen wider than high, from this width on, the picture stands
// beside the answers, not above them: from where its four columns of the
// ten hold it at its legible side.
inline constexpr int kTwoColumnsFrom = 600;

// A control's cell on its container's grid: lines counted from 1; a span
// of 0 reaches the grid's last line.
struct GridCell {
    Control control;
    int row;
    int column;
    int columnSpan;
};

// One container's grid: how many equal columns it has (the first one, when
// `firstColumnFitsContent`, only as wide as what it holds) and the cells of
// the controls it holds. Controls sharing a cell lie on each other in the
// table's stacking order: the pictures, and «Ok» over the two buttons it
// is never shown with.
struct Grid {
    Control container;
    int columns;
    bool firstColumnFitsContent;
    std::span<const GridCell> cells;
};

// The grids of the window and of the three group boxes in `onGrid`, one of
// the two arrangements on the grid.
std::span<const Grid> smallScreenGrids(Arrangement onGrid);

// How many of the grid's columns the picture takes in `onGrid`; the rest of
// the row holds the answers where they stand beside it.
int pictureColumns(Arrangement onGrid);

// The window's grid is the viewport's width less a gap on either side; its
// columns are equal, with a gap between neighbours. The width of `span` of
// them, so that what a cell holds can be sized before any shell draws it.
int formGridWidth(Size viewport);
double formColumnsWidth(int gridWidth, int span);

// The side of the square picture box in `onGrid`: as large as the height
// left over in a viewport `viewportHeight` high by what must be seen with it
// (`heightOfRest`: the question, the answers and the buttons with the space
// between them) allows, within the columns it takes of the window's grid,
// `gridWidth` wide; never below its legible side.
int pictureSide(Arrangement onGrid, int viewportHeight, int gridWidth, int heightOfRest);

// Beside a progress mark's number, its verdict in a sign as well as in its
// colour: a finger never sees the desktop's tooltip.
inline constexpr const char *kRightSign = "✓";
inline constexpr const char *kWrongSign = "✗";

} // namespace quiz::layout
