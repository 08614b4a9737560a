// SPDX-License-Identifier: GPL-3.0-or-later
// The small-screen arrangement as the layout states it: which screens get
// it, that its grids hold every control once in its own container and in
// reading order, the grid's own rules at every screen size it is shown on
// (wide enough to tap and to read, nothing over anything else, each answer's
// text beside its letter), and how large the picture may be.
#include "layout/small_screen.h"

#include "controls/roles.h"
#include "tests/support/requirements/requirements.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace quiz;
using namespace quiz::layout;

namespace {

QString name(Control control) { return QString::fromStdString(controlName(control)); }

// Two cells may share a place only where the table stacks their controls:
// the pictures, and «Ok» over the two buttons it is never shown with.
bool mayShare(Control a, Control b)
{
    const auto okOverButton = [](Control ok, Control button) {
        return ok == kOkButton && (button == kGradeButton || button == kEnterButton);
    };
    return (isPicture(a) && isPicture(b)) || okOverButton(a, b) || okOverButton(b, a);
}

int lastColumn(const Grid &grid, const GridCell &cell)
{
    return cell.columnSpan == 0 ? grid.columns : cell.column + cell.columnSpan - 1;
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void arrangement_data();
    void arrangement();
    void everyControlOnceInItsContainer_data();
    void everyControlOnceInItsContainer();
    void formReadTopToBottom_data();
    void formReadTopToBottom();
    void gridRulesAtEverySize_data();
    void gridRulesAtEverySize();
    void pictureSide_data();
    void pictureSide();
};

void SmallScreenTest::arrangement_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("the window's own size") << 800 << 539 << true;
    QTest::newRow("a pixel too narrow") << 799 << 539 << false;
    QTest::newRow("a pixel too low") << 800 << 538 << false;
    QTest::newRow("a laptop") << 1366 << 768 << true;
    QTest::newRow("the laptop at 200 %") << 683 << 384 << false;
    QTest::newRow("a tablet upright") << 768 << 1024 << false;
    QTest::newRow("a tablet sideways") << 1024 << 768 << true;
    QTest::newRow("a phone sideways") << 844 << 390 << false;
}

void SmallScreenTest::arrangement()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, wholeWindow);
    QCOMPARE(arrangementFor({width, height}) == Arrangement::WholeWindow, wholeWindow);
}

void SmallScreenTest::everyControlOnceInItsContainer_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("one column") << 320 << 568;
    QTest::newRow("the picture beside the answers") << 844 << 390;
}

void SmallScreenTest::everyControlOnceInItsContainer()
{
    QFETCH(int, width);
    QFETCH(int, height);
    std::map<Control, int> seen;
    for (const Grid &grid : smallScreenGrids(arrangementFor({width, height}))) {
        for (const GridCell &cell : grid.cells) {
            ++seen[cell.control];
            QVERIFY2(placeOf(cell.control).container == grid.container,
                     qPrintable(name(cell.control) + " on the grid of " + name(grid.container)));
            const int last =
                cell.columnSpan == 0 ? grid.columns : cell.column + cell.columnSpan - 1;
            QVERIFY2(cell.row >= 1 && cell.column >= 1 && last <= grid.columns,
                     qPrintable(name(cell.control) + " outside its grid's columns"));
        }
    }
    for (const ControlPlace &place : controlPlaces())
        QVERIFY2(seen[place.control] == 1,
                 qPrintable(name(place.control) + " placed " +
                            QString::number(seen[place.control]) + " times"));
}

void SmallScreenTest::formReadTopToBottom_data() { everyControlOnceInItsContainer_data(); }

// Row by row, left to right, Form1's controls come in reading order (those
// sharing a cell, the pictures and the buttons «Ok» lies on, in any order).
void SmallScreenTest::formReadTopToBottom()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const auto reading = readingOrder();
    const auto position = [&reading](Control c) {
        return std::find(reading.begin(), reading.end(), c) - reading.begin();
    };
    std::vector<GridCell> cells;
    for (const Grid &grid : smallScreenGrids(arrangementFor({width, height})))
        if (grid.container == kWindow)
            cells.assign(grid.cells.begin(), grid.cells.end());
    QCOMPARE(cells.size(), controlPlaces().size() - 12); // all but the 12 in group boxes
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell &a, const GridCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (size_t i = 1; i < cells.size(); ++i) {
        const GridCell &a = cells[i - 1];
        const GridCell &b = cells[i];
        if (a.row == b.row && a.column == b.column)
            continue;
        QVERIFY2(position(a.control) < position(b.control),
                 qPrintable(name(b.control) + " stands after " + name(a.control) +
                            " but is read before it"));
    }
}

void SmallScreenTest::gridRulesAtEverySize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("toWidth");
    QTest::newRow("phones upright, from the smallest") << 568 << 320 << 559;
    QTest::newRow("tall phones and tablets upright") << 1024 << 320 << 799;
    QTest::newRow("phones sideways") << 390 << 480 << 932;
    QTest::newRow("small phones sideways") << 320 << 480 << 640;
    QTest::newRow("desktops and laptops zoomed in") << 480 << 320 << 1600;
    QTest::newRow("a window a pixel too low") << 538 << 800 << 1600;
}

// At every width of each height's range that gets the grid: each cell of
// Form1 as wide as a finger's target (the marks hold their number and sign),
// no two cells of one grid on each other unless stacked on purpose, and
// each answer's text in the row of its letter, in the column after it.
void SmallScreenTest::gridRulesAtEverySize()
{
    QFETCH(int, height);
    QFETCH(int, fromWidth);
    QFETCH(int, toWidth);
    QVERIFY2(kMinTarget >= quiz::test::requirements::kSmallestTarget,
             qPrintable(QString("the grid sizes its targets at %1 px, a finger needs %2 px")
                            .arg(kMinTarget)
                            .arg(quiz::test::requirements::kSmallestTarget)));
    int checked = 0;
    for (int width = fromWidth; width <= toWidth; ++width) {
        const Size viewport{width, height};
        const Arrangement arrangement = arrangementFor(viewport);
        if (arrangement == Arrangement::WholeWindow)
            continue;
        ++checked;
        const QString at = QString(" at %1 × %2").arg(width).arg(height);
        for (const Grid &grid : smallScreenGrids(arrangement)) {
            for (size_t i = 0; i < grid.cells.size(); ++i) {
                const GridCell &a = grid.cells[i];
                if (grid.container == kWindow) {
                    const int span = lastColumn(grid, a) - a.column + 1;
                    const double wide = formColumnsWidth(formGridWidth(viewport), span);
                    QVERIFY2(
                        wide >= quiz::test::requirements::kSmallestTarget,
                        qPrintable(name(a.control) + QString(" is %1 px wide").arg(wide) + at));
                    QVERIFY2(!isPicture(a.control) || wide >= kLegiblePictureSide,
                             qPrintable(name(a.control) +
                                        QString("'s columns are %1 px wide, "
                                                "narrower than its legible side")
                                            .arg(wide) +
                                        at));
                }
                for (size_t j = 0; j < i; ++j) {
                    const GridCell &b = grid.cells[j];
                    const bool overlap = a.row == b.row && a.column <= lastColumn(grid, b) &&
                                         b.column <= lastColumn(grid, a);
                    QVERIFY2(!overlap || mayShare(a.control, b.control),
                             qPrintable(name(a.control) + " lies on " + name(b.control) + at));
                }
            }
            if (grid.container != kAnswerGroup)
                continue;
            QVERIFY(grid.firstColumnFitsContent);
            for (const GridCell &text : grid.cells) {
                if (!isAnswerLabel(text.control))
                    continue;
                const Control letter = answerOption(answerLetterOf(text.control));
                const auto found =
                    std::find_if(grid.cells.begin(), grid.cells.end(),
                                 [letter](const GridCell &c) { return c.control == letter; });
                QVERIFY(found != grid.cells.end());
                QVERIFY2(found->column == 1 && lastColumn(grid, *found) == 1,
                         qPrintable(name(letter) + " outside the letters' column" + at));
                QVERIFY2(
                    text.row == found->row && text.column == 2,
                    qPrintable(name(text.control) + " not beside its letter " + name(letter) + at));
            }
        }
    }
    QVERIFY2(checked > 0, "no width of the row gets the grid");
}

void SmallScreenTest::pictureSide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("rest");
    QTest::addColumn<int>("side");
    QTest::newRow("what is left over") << 390 << 664 << 374 << 400 << 264;
    QTest::newRow("no wider than the column") << 390 << 844 << 374 << 200 << 374;
    // 32 units of 710 at 10 px: 221.9 px.
    QTest::newRow("a small phone: never below its legible side") << 320 << 568 << 304 << 500 << 222;
    QTest::newRow("no height left at all") << 390 << 664 << 374 << 700 << 222;
    // Four of ten columns of 828 px with 8 px between: 4 × 75.6 + 3 × 8.
    QTest::newRow("beside the answers") << 844 << 390 << 828 << 30 << 326;
    QTest::newRow("beside the answers, as high as is left") << 844 << 390 << 828 << 100 << 290;
    QTest::newRow("beside the answers, legible before fitting") << 844 << 390 << 828 << 250 << 222;
    QTest::newRow("a tablet upright, one column") << 768 << 1024 << 752 << 500 << 524;
}

void SmallScreenTest::pictureSide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, gridWidth);
    QFETCH(int, rest);
    QFETCH(int, side);
    QCOMPARE(layout::pictureSide(arrangementFor({width, height}), height, gridWidth, rest), side);
}

QTEST_APPLESS_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
