// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two renderings of one picture at a reduced size, where the
// blocks average away JPEG noise and anti-aliasing but a changed digit,
// line or colour still stands out.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quiz::test {

// The mean colour of each `block` x `block` square of `image`.
inline QImage blockAverages(const QImage &image, int block)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QSize size((rgb.width() + block - 1) / block, (rgb.height() + block - 1) / block);
    QImage reduced(size, QImage::Format_RGB32);
    std::vector<int> sums(size_t(size.width()) * 4);
    for (int by = 0; by < size.height(); ++by) {
        std::fill(sums.begin(), sums.end(), 0);
        const int lastRow = std::min(rgb.height(), (by + 1) * block);
        for (int y = by * block; y < lastRow; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                int *sum = &sums[size_t(x / block) * 4];
                sum[0] += qRed(line[x]);
                sum[1] += qGreen(line[x]);
                sum[2] += qBlue(line[x]);
                sum[3] += 1;
            }
        }
        auto *out = reinterpret_cast<QRgb *>(reduced.scanLine(by));
        for (int bx = 0; bx < size.width(); ++bx) {
            const int *sum = &sums[size_t(bx) * 4];
            out[bx] = qRgb(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3]);
        }
    }
    return reduced;
}

struct Difference {
    int largest = 0; // the largest difference of brightness, 0..255
    QPoint where;    // its place, in pixels of the compared images
};

// The largest difference between the block averages of two pictures of one size.
inline Difference blockDifference(const QImage &a, const QImage &b, int block)
{
    const QImage ra = blockAverages(a, block);
    const QImage rb = blockAverages(b, block);
    Difference found;
    for (int y = 0; y < ra.height(); ++y) {
        for (int x = 0; x < ra.width(); ++x) {
            const QRgb pa = ra.pixel(x, y);
            const QRgb pb = rb.pixel(x, y);
            const int d = std::abs(qGray(pa) - qGray(pb));
            if (d > found.largest)
                found = {d, QPoint(x * block + block / 2, y * block + block / 2)};
        }
    }
    return found;
}

} // namespace quiz::test
