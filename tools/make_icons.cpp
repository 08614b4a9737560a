// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop's icon theme: PNGs at the
// theme's usual sizes and a scalable SVG, all made from the 32 x 32 window
// icon. Its pixels are drawn big and square, so the icon stays crisp.
//
//   make_icons WINDOW_ICON.ico OUTPUT_DIR
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

bool writeSvg(const QImage &icon, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray svg = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ") +
                     QByteArray::number(icon.width()) + ' ' + QByteArray::number(icon.height()) +
                     "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            svg += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) +
                   "\" width=\"1\" height=\"1\" fill=\"" + pixel.name().toLatin1() + "\"/>\n";
        }
    }
    svg += "</svg>\n";
    return file.write(svg) == svg.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icons WINDOW_ICON.ico OUTPUT_DIR APPLICATION_ID\n");
        return 2;
    }
    const QImage icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // The icon is named by the application id, as the desktop entry asks for it.
    const QString name = QString::fromLocal8Bit(argv[3]);
    // Whole multiples of the pixel grid first; the smaller sizes are taken
    // smoothly from the largest.
    const QImage largest = icon.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        out.mkpath(dir);
        const QImage scaled =
            size % icon.width() == 0
                ? icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                : largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!scaled.save(out.filePath(dir + '/' + name + ".png"))) {
            std::fprintf(stderr, "make_icons: cannot write %dx%d\n", size, size);
            return 1;
        }
    }
    out.mkpath(QStringLiteral("hicolor/scalable/apps"));
    return writeSvg(icon, out.filePath(QStringLiteral("hicolor/scalable/apps/") + name + ".svg"))
               ? 0
               : 1;
}
