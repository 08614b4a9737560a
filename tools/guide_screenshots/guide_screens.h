// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the window in the Russian guide (docs/ru/images/01-start.png
// to 05-mark.png): the real window in Qt's offscreen platform, clicked
// through one run of the middle level with the mouse, grabbed at the five
// moments the guide shows. guide_screenshots writes them; the guide pictures
// test takes them again and compares them with the committed files.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace quiz::tools {

struct GuideScreen {
    QString name; // the file's name without ".png", "01-start"
    QImage image; // RGB32, device pixels at scale 1
};

// The five pictures in the guide's order; empty, with `error` saying why,
// when a control the run clicks could not be clicked. Needs a QApplication
// in the offscreen platform at scale 1 and the program's appearance applied
// (ui::applyAppearance).
std::vector<GuideScreen> takeGuideScreens(QString *error);

} // namespace quiz::tools
