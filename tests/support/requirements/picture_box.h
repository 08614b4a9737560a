// SPDX-License-Identifier: GPL-3.0-or-later
// The box every picture fills, in window pixels, stated once for the tests
// with and without a toolkit.
#pragma once

namespace quiz::test::requirements {

struct PictureBox {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr PictureBox kPictureBoxPlace{16, 88, 297, 297};

} // namespace quiz::test::requirements
