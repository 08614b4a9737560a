// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes each picture already scaled to the size it is drawn at,
// whatever its own proportions: for the desktop window the size of an
// ordinary screen (297 x 297), so that showing it needs a small decode
// instead of a large decode and a scaling (screens with a larger device
// pixel ratio still get the full pictures); for the web page twice that,
// sharp on every screen, at the JPEG quality that keeps the page small.
//
//   prescale_pictures OUTPUT_DIR WIDTH HEIGHT QUALITY PICTURE.jpg...
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr,
                     "usage: prescale_pictures OUTPUT_DIR WIDTH HEIGHT QUALITY PICTURE.jpg...\n");
        return 2;
    }
    const QDir out(args[1]);
    out.mkpath(QStringLiteral("."));
    const QSize size(args[2].toInt(), args[3].toInt());
    const int quality = args[4].toInt();
    for (const QString &path : args.mid(5)) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        const QImage picture = reader.read();
        QImageWriter writer(out.filePath(QFileInfo(path).fileName()), "jpeg");
        writer.setQuality(quality);
        if (picture.isNull() || !writer.write(picture)) {
            std::fprintf(
                stderr, "prescale_pictures: %s: %s\n", qPrintable(path),
                qPrintable(picture.isNull() ? reader.errorString() : writer.errorString()));
            return 1;
        }
    }
    return 0;
}
