// SPDX-License-Identifier: GPL-3.0-or-later
// What images of the real window depend on besides the program: the faces
// that draw its texts and the toolkit that lays them out. Images made with
// another rasteriser cannot match pixel for pixel, so the tests that compare
// them with committed ones (the window's references, the guide's pictures)
// skip where this differs from the one recorded with them.
#pragma once

#include "ui/appearance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QString>

namespace quiz::test {

inline QString rasterFingerprint()
{
    const QFontInfo control{QFont(quiz::ui::controlFontFamily())};
    const QFontInfo interface(QApplication::font());
    QFile embedded(QStringLiteral(":/fonts/control-face.ttf"));
    const QByteArray face = embedded.open(QIODevice::ReadOnly) ? embedded.readAll() : QByteArray();
    return QStringLiteral("control face: %1, embedded file %2\ninterface font: %3 %4pt\nQt: %5\n")
        .arg(control.family())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(face, QCryptographicHash::Sha256).toHex().left(16)))
        .arg(interface.family())
        .arg(interface.pointSizeF())
        .arg(QString::fromLatin1(qVersion()).section(QLatin1Char('.'), 0, 1));
}

} // namespace quiz::test
