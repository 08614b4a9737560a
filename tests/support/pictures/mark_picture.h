// SPDX-License-Identifier: GPL-3.0-or-later
// Reads which mark a mark picture shows: the large red digit under the
// heading is cut out, reduced to a coarse grid and matched against the
// digits 2 to 5 of an ordinary bold face. Needs a QGuiApplication (fonts).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <array>
#include <limits>

namespace quiz::test {

inline constexpr int kGridColumns = 6;
inline constexpr int kGridRows = 8;
using DigitGrid = std::array<double, kGridColumns * kGridRows>;

// The share of ink in each cell of a grid laid over the ink's bounding box.
template <typename IsInk> DigitGrid inkGrid(const QImage &image, const QRect &area, IsInk isInk)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    DigitGrid grid{};
    if (box.isEmpty())
        return grid;
    std::array<int, kGridColumns * kGridRows> cells{};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int column = (x - box.left()) * kGridColumns / box.width();
            const int row = (y - box.top()) * kGridRows / box.height();
            const size_t cell = size_t(row) * size_t(kGridColumns) + size_t(column);
            ++cells[cell];
            if (isInk(image.pixel(x, y)))
                grid[cell] += 1;
        }
    }
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i] /= cells[i] ? cells[i] : 1;
    return grid;
}

inline DigitGrid typedDigit(int digit)
{
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(260);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(digit));
    painter.end();
    return inkGrid(image, image.rect(), [](QRgb pixel) { return qGray(pixel) < 128; });
}

struct MarkReading {
    int mark = 0;      // 2..5; 0 when there is no red digit
    double margin = 0; // how much worse the second-best digit matches (0..1)
};

// The mark shown by a mark picture: red paint below the heading, which
// takes the top quarter of the picture.
inline MarkReading readMark(const QImage &picture)
{
    const QRect belowHeading(picture.width() / 20, picture.height() * 28 / 100,
                             picture.width() * 9 / 10, picture.height() * 68 / 100);
    const DigitGrid painted = inkGrid(picture, belowHeading, [](QRgb pixel) {
        return qRed(pixel) >= 150 && qRed(pixel) - qGreen(pixel) >= 60 &&
               qRed(pixel) - qBlue(pixel) >= 60;
    });
    MarkReading reading;
    double best = std::numeric_limits<double>::max();
    double second = best;
    for (int digit = 2; digit <= 5; ++digit) {
        const DigitGrid typed = typedDigit(digit);
        double distance = 0;
        for (size_t i = 0; i < typed.size(); ++i)
            distance += (typed[i] - painted[i]) * (typed[i] - painted[i]);
        distance /= double(typed.size());
        if (distance < best) {
            second = best;
            best = distance;
            reading.mark = digit;
        } else if (distance < second) {
            second = distance;
        }
    }
    reading.margin = second - best;
    return reading;
}

} // namespace quiz::test
