// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/product.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quiz::ui::applyAppearance();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quiz::product::kAppId));
    quiz::ui::Form1 window;
    window.show();
    return app.exec();
}
