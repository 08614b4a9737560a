// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pictures of the window for the Russian guide (guide_screens.h):
//   guide_screenshots [FOLDER]   (default: docs/ru/images of the sources)
// The same build on the same machine writes the same files, so a changed
// picture in git means the window changed; the guide pictures test fails
// while a committed picture differs from what this writes.
#include "tools/guide_screenshots/guide_screens.h"
#include "ui/appearance.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Always the offscreen platform at scale 1: the same pictures on every
    // machine with the same fonts, whatever display it has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GUIDE_IMAGES_DIR);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "guide_screenshots: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    quiz::ui::applyAppearance();
    QString error;
    const std::vector<quiz::tools::GuideScreen> screens = quiz::tools::takeGuideScreens(&error);
    if (screens.empty()) {
        std::fprintf(stderr, "guide_screenshots: %s\n", qPrintable(error));
        return 1;
    }
    for (const quiz::tools::GuideScreen &screen : screens) {
        const QString path = QDir(folder).filePath(screen.name + QStringLiteral(".png"));
        if (!screen.image.save(path, "PNG", 0)) {
            std::fprintf(stderr, "guide_screenshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
