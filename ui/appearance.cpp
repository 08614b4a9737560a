// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace quiz::ui {

QString controlFontFamily()
{
    // Worked out once, on the first call; later calls return that same family.
    static const QString family = [] {
        QString preferred = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::families().contains(preferred))
            return preferred;
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/control-face.ttf"));
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        // If the built-in font cannot be added, its family list is empty and the result is an
        // empty string.
        return loaded.isEmpty() ? QString() : loaded.first();
    }();
    return family;
}

void applyAppearance()
{
    // When the style is already Fusion, it returns before creating a second style or resetting the
    // palette.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return;
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
}

} // namespace quiz::ui
