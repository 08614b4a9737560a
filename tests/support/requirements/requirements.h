// SPDX-License-Identifier: GPL-3.0-or-later
// What the program must do, stated once for every test and independently of
// the program's own tables, so that a wrong table cannot agree with itself.
#pragma once

#include "tests/support/requirements/answer_key.h"
#include "tests/support/requirements/picture_box.h"
#include "tests/support/requirements/touch_target.h"

#include <QPoint>
#include <QRect>

namespace quiz::test::requirements {

// The box every picture fills, in window pixels, and a point inside it where
// the picture on top can be asked for.
inline constexpr QRect kPictureBox{kPictureBoxPlace.x, kPictureBoxPlace.y, kPictureBoxPlace.width,
                                   kPictureBoxPlace.height};
inline constexpr QPoint kPictureCentre{kPictureBoxPlace.x + kPictureBoxPlace.width / 2,
                                       kPictureBoxPlace.y + kPictureBoxPlace.height / 2};

} // namespace quiz::test::requirements
