// SPDX-License-Identifier: GPL-3.0-or-later
// The small-screen arrangement as the layout states it: which screens get
// it, that its grids hold every control once in its own container and in
// reading order, and how large the picture may be.
#include "layout/small_screen.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace quiz;
using namespace quiz::layout;

namespace {

QString name(Control control) { return QString::fromStdString(controlName(control)); }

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
    for (const Grid &grid : smallScreenGrids({width, height})) {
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
    for (const Grid &grid : smallScreenGrids({width, height}))
        if (grid.container == Control::Form1)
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

void SmallScreenTest::pictureSide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("rest");
    QTest::addColumn<int>("side");
    QTest::newRow("what is left over") << 390 << 664 << 374 << 400 << 264;
    QTest::newRow("no wider than the column") << 390 << 844 << 374 << 200 << 374;
    QTest::newRow("never below its least") << 320 << 568 << 304 << 500 << kMinPictureSide;
    // Four of ten columns of 828 px with 8 px between: 4 × 75.6 + 3 × 8.
    QTest::newRow("beside the answers") << 844 << 390 << 828 << 30 << 326;
    QTest::newRow("beside the answers, as high as is left") << 844 << 390 << 828 << 100 << 290;
    QTest::newRow("a column narrower than its least") << 200 << 600 << 100 << 900 << 100;
    QTest::newRow("a tablet upright, one column") << 768 << 1024 << 752 << 500 << 524;
}

void SmallScreenTest::pictureSide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, gridWidth);
    QFETCH(int, rest);
    QFETCH(int, side);
    QCOMPARE(layout::pictureSide({width, height}, gridWidth, rest), side);
}

QTEST_APPLESS_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
