// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes each picture already scaled to the size the window
// draws it at on an ordinary screen (297 x 297), so that showing it needs a
// small decode instead of a large decode and a scaling. Screens with a
// larger device pixel ratio still get the full pictures.
//
//   prescale_pictures OUTPUT_DIR WIDTH HEIGHT PICTURE.jpg...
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
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: prescale_pictures OUTPUT_DIR WIDTH HEIGHT PICTURE.jpg...\n");
        return 2;
    }
    const QDir out(args[1]);
    out.mkpath(QStringLiteral("."));
    const QSize size(args[2].toInt(), args[3].toInt());
    for (const QString &path : args.mid(4)) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        const QImage picture = reader.read();
        QImageWriter writer(out.filePath(QFileInfo(path).fileName()), "jpeg");
        writer.setQuality(92);
        if (picture.isNull() || !writer.write(picture)) {
            std::fprintf(
                stderr, "prescale_pictures: %s: %s\n", qPrintable(path),
                qPrintable(picture.isNull() ? reader.errorString() : writer.errorString()));
            return 1;
        }
    }
    return 0;
}
