// SPDX-License-Identifier: GPL-3.0-or-later
// Gives widgets the names a screen reader reads for them.
#pragma once

#include "speech/click_report.h"

class QWidget;

namespace quiz::ui {

// Names and describes picture view `number` (1..kPictureCount).
void describePicture(QWidget *picture, int number);

// Gives `widget` the accessible name of `change`; a progress mark's name is
// its tooltip too. A screen reader is told the name changed even where the
// text stays, as when a mark shows or hides.
void rename(QWidget *widget, const speech::NameChange &change);

} // namespace quiz::ui
