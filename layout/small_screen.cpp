// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/small_screen.h"

#include "controls/roles.h"

#include <algorithm>
#include <array>

namespace quiz::layout {

namespace {

using enum AnswerLetter;

// The window's grid has ten columns: the ten progress marks stand in one row
// where there is width, in two rows of five where there is not.
constexpr int kFormColumns = 10;
constexpr int kWidePictureColumns = 4;

// The window from the top, in reading order: the level choice, the question, the
// picture (beside the answers where there is width), the answers, the
// buttons, the marks and the credit line.
template <bool kWide> constexpr auto formCells()
{
    std::array<GridCell, 1 + 1 + kPictureCount + 1 + 3 + kQuestionsPerLevel + 1> cells{};
    size_t n = 0;
    cells[n++] = {kLevelGroup, 1, 1, 0};
    cells[n++] = {kQuestionGroup, 2, 1, 0};
    for (int k = 1; k <= kPictureCount; ++k)
        cells[n++] = {image(k), 3, 1, kWide ? kWidePictureColumns : 0};
    cells[n++] = kWide ? GridCell{kAnswerGroup, 3, kWidePictureColumns + 1, 0}
                       : GridCell{kAnswerGroup, 4, 1, 0};
    const int buttons = kWide ? 4 : 5;
    cells[n++] = {kGradeButton, buttons, 1, kFormColumns / 2};
    cells[n++] = {kEnterButton, buttons, 1 + kFormColumns / 2, kFormColumns / 2};
    cells[n++] = {kOkButton, buttons, 1, 0};
    for (int k = 0; k < kQuestionsPerLevel; ++k) {
        const Control mark = progressMark(k + 1);
        cells[n++] = kWide ? GridCell{mark, buttons + 1, 1 + k, 1}
                           : GridCell{mark, buttons + 1 + k / 5, 1 + 2 * (k % 5), 2};
    }
    cells[n++] = {kCreditLine, kWide ? buttons + 2 : buttons + 3, 1, 0};
    return cells;
}

constexpr auto kNarrowForm = formCells<false>();
constexpr auto kWideForm = formCells<true>();

// The three levels side by side; the question alone; each answer's letter
// beside its text, the letters' column only as wide as a letter's box.
constexpr std::array kLevelCells{GridCell{levelOption(1), 1, 1, 1},
                                 GridCell{levelOption(2), 1, 2, 1},
                                 GridCell{levelOption(3), 1, 3, 1}};
constexpr std::array kQuestionCells{GridCell{kQuestionLabel, 1, 1, 1}};
constexpr std::array kAnswerCells{
    GridCell{answerOption(A), 1, 1, 1}, GridCell{answerLabel(A), 1, 2, 1},
    GridCell{answerOption(B), 2, 1, 1}, GridCell{answerLabel(B), 2, 2, 1},
    GridCell{answerOption(C), 3, 1, 1}, GridCell{answerLabel(C), 3, 2, 1},
    GridCell{answerOption(D), 4, 1, 1}, GridCell{answerLabel(D), 4, 2, 1},
};

constexpr std::array kNarrowGrids{
    Grid{kWindow, kFormColumns, false, kNarrowForm},
    Grid{kLevelGroup, 3, false, kLevelCells},
    Grid{kQuestionGroup, 1, false, kQuestionCells},
    Grid{kAnswerGroup, 2, true, kAnswerCells},
};
constexpr std::array kWideGrids{
    Grid{kWindow, kFormColumns, false, kWideForm},
    Grid{kLevelGroup, 3, false, kLevelCells},
    Grid{kQuestionGroup, 1, false, kQuestionCells},
    Grid{kAnswerGroup, 2, true, kAnswerCells},
};

} // namespace

Arrangement arrangementFor(Size viewport)
{
    if (viewport.width >= kClientSize.width && viewport.height >= kClientSize.height)
        return Arrangement::WholeWindow;
    if (viewport.width >= kTwoColumnsFrom && viewport.width > viewport.height)
        return Arrangement::PictureBesideAnswers;
    return Arrangement::PictureAboveAnswers;
}

std::span<const Grid> smallScreenGrids(Arrangement onGrid)
{
    if (onGrid == Arrangement::PictureBesideAnswers)
        return kWideGrids;
    return kNarrowGrids;
}

int pictureColumns(Arrangement onGrid)
{
    return onGrid == Arrangement::PictureBesideAnswers ? kWidePictureColumns : kFormColumns;
}

int formGridWidth(Size viewport) { return viewport.width - 2 * kGap; }

double formColumnsWidth(int gridWidth, int span)
{
    return static_cast<double>(gridWidth - (kFormColumns - 1) * kGap) * span / kFormColumns +
           (span - 1) * kGap;
}

int pictureSide(Arrangement onGrid, int viewportHeight, int gridWidth, int heightOfRest)
{
    const int columnWidth = static_cast<int>(formColumnsWidth(gridWidth, pictureColumns(onGrid)));
    return std::clamp(viewportHeight - heightOfRest, kLegiblePictureSide,
                      std::max(kLegiblePictureSide, columnWidth));
}

} // namespace quiz::layout
