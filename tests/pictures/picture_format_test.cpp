// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the committed pictures of «Тепловые явления»: every control's JPEG has the
// expected format and pixel size and an SVG source that reads, no two pictures are
// the same file, and the window icon is one 32 x 32 16-colour image with a
// transparency mask.
//
// PICTURES_DIR is the path of pictures, given by the build as a string literal.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QtTest>

#include "controls/roles.h"
#include "tests/support/pictures/svg_source.h"

#ifndef PICTURES_DIR
#error "PICTURES_DIR must be defined as the path of pictures"
#endif

namespace {

using quiz::kPictureCount;

struct Size {
    int width;
    int height;
};

// Pixel size of the picture ImageN.jpg shown by its control.
Size pictureSize(int n)
{
    // The ranges are tried in order, so Image36 is caught before the 35 to 38 range and gets 638 x
    // 575, while Image35, 37 and 38 get 638 x 576; any number not matched above, Image39 or one
    // past it, falls through to 698 x 662.
    if (n == 1)
        return {655, 517};
    if (n >= 2 && n <= 4)
        return {674, 650};
    if (n == 5)
        return {709, 662};
    if (n >= 6 && n <= 34)
        return {710, 662};
    if (n == 36)
        return {638, 575};
    if (n >= 35 && n <= 38)
        return {638, 576};
    return {698, 662}; // Image39
}

QString pictureName(int n) { return QStringLiteral("Image%1.jpg").arg(n); }

// Returns an empty array when the file cannot be opened, so callers treat empty as "missing or
// empty" and need no separate error path.
QByteArray readPicture(const QString &name)
{
    QFile file(QDir(QStringLiteral(PICTURES_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// QByteArray::at gives a char, which may be signed, so without the cast to quint8 a byte 0xFF
// would read as -1 and every marker test below would fail.
int byteAt(const QByteArray &data, qsizetype i) { return quint8(data.at(i)); }

// JPEG stores segment lengths and frame sizes high byte first: bytes 0x02 0x8F give 0x028F = 655.
int bigEndian16(const QByteArray &data, qsizetype i)
{
    return byteAt(data, i) << 8 | byteAt(data, i + 1);
}

int littleEndian16(const QByteArray &data, qsizetype i)
{
    return byteAt(data, i) | byteAt(data, i + 1) << 8;
}

// Built from two little-endian halves; qint64 keeps a value with the top bit set positive, so
// offset and size sums cannot go negative.
qint64 littleEndian32(const QByteArray &data, qsizetype i)
{
    return qint64(littleEndian16(data, i)) | qint64(littleEndian16(data, i + 2)) << 16;
}

struct JpegFrame {
    QString error; // empty when the file is as expected
    int width = 0;
    int height = 0;
};

// Walks the JPEG markers from SOI up to the start of scan. Expects APP0 JFIF 1.01 at
// 96 x 96 dots per inch right after SOI, and exactly one frame: baseline (SOF0),
// 8-bit precision, 3 components.
JpegFrame readJpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    // Stores the reason and returns a copy of the frame, so a failure may still carry a width and
    // height read before it; callers look at error first.
    const auto fail = [&frame](const QString &why) {
        frame.error = why;
        return frame;
    };
    // Requiring at least 4 bytes also makes bytes 0 and 1 readable before they are tested.
    if (data.size() < 4 || byteAt(data, 0) != 0xFF || byteAt(data, 1) != 0xD8)
        return fail(QStringLiteral("does not start with SOI"));
    if (!data.endsWith(QByteArray("\xFF\xD9", 2)))
        return fail(QStringLiteral("does not end with EOI"));

    qsizetype pos = 2;
    bool firstSegment = true;
    int frames = 0;
    // Each pass reads one marker at pos. The length field counts its own two bytes but not the two
    // marker bytes, so the payload is the length - 2 bytes after it and the next marker sits at
    // pos + 2 + length.
    for (;;) {
        if (pos + 4 > data.size())
            return fail(QStringLiteral("ends before the start of scan"));
        if (byteAt(data, pos) != 0xFF)
            return fail(QStringLiteral("no marker at byte %1").arg(pos));
        const int marker = byteAt(data, pos + 1);
        // A fill byte moves on by one, so the next 0xFF is taken as the start of the marker.
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        const int length = bigEndian16(data, pos + 2);
        // A length below 2 could not even hold itself, and one that reaches past the end would
        // make mid() return a short segment whose bytes the checks below would misread.
        if (length < 2 || pos + 2 + length > data.size())
            return fail(QStringLiteral("bad length of marker %1").arg(marker, 2, 16));
        const QByteArray segment = data.mid(pos + 4, length - 2);

        // Only the first segment after SOI is checked. Twelve bytes cover "JFIF\0" (0 to 4), the
        // version (5 and 6), the density units (7) and the two 16-bit densities (8 to 11).
        if (firstSegment) {
            if (marker != 0xE0 || segment.size() < 12 ||
                !segment.startsWith(QByteArray("JFIF\0", 5)))
                return fail(QStringLiteral("APP0 JFIF does not follow SOI"));
            // The minor version is padded to two digits, so major 1 with minor 2 reads "1.02".
            if (byteAt(segment, 5) != 1 || byteAt(segment, 6) != 1)
                return fail(QStringLiteral("JFIF version is %1.%2, not 1.01")
                                .arg(byteAt(segment, 5))
                                .arg(byteAt(segment, 6), 2, 10, QLatin1Char('0')));
            if (byteAt(segment, 7) != 1)
                return fail(QStringLiteral("JFIF density units are %1, not dots per inch")
                                .arg(byteAt(segment, 7)));
            if (bigEndian16(segment, 8) != 96 || bigEndian16(segment, 10) != 96)
                return fail(QStringLiteral("density is %1 x %2, not 96 x 96")
                                .arg(bigEndian16(segment, 8))
                                .arg(bigEndian16(segment, 10)));
            firstSegment = false;
        }

        // In the JPEG standard, markers C0 to CF are frame headers, except C4 (Huffman tables), C8
        // (reserved) and CC (arithmetic conditioning).
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            ++frames;
            if (marker != 0xC0)
                return fail(QStringLiteral("frame SOF%1 is not baseline SOF0").arg(marker - 0xC0));
            // SOF0's payload starts with the precision (byte 0), the height (1 and 2), the width
            // (3 and 4) and the component count (5), so six bytes are needed.
            if (segment.size() < 6)
                return fail(QStringLiteral("SOF0 is too short"));
            if (byteAt(segment, 0) != 8)
                return fail(QStringLiteral("precision is %1 bits, not 8").arg(byteAt(segment, 0)));
            frame.height = bigEndian16(segment, 1);
            frame.width = bigEndian16(segment, 3);
            if (byteAt(segment, 5) != 3)
                return fail(QStringLiteral("%1 components, not 3").arg(byteAt(segment, 5)));
        }
        // After SOS comes entropy-coded data, which cannot be walked as length-prefixed segments,
        // so the walk stops here and EOI is known only from the earlier endsWith check.
        if (marker == 0xDA) // start of scan: the header is over
            break;
        pos += 2 + length;
    }
    // Any frame other than SOF0 has already failed, so a count above one means repeated SOF0
    // headers, and zero means SOS came without a frame.
    if (frames != 1)
        return fail(QStringLiteral("%1 frames before the scan, not one").arg(frames));
    return frame;
}

} // namespace

class PictureFormatTest : public QObject {
    Q_OBJECT

private slots:
    void jpegFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (int n = 1; n <= kPictureCount; ++n) {
            const Size size = pictureSize(n);
            QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(n)))
                << pictureName(n) << size.width << size.height;
        }
    }

    void jpegFormat()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray data = readPicture(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file + QStringLiteral(" is missing or empty")));
        const JpegFrame frame = readJpegFrame(data);
        QVERIFY2(frame.error.isEmpty(), qPrintable(file + QStringLiteral(": ") + frame.error));
        QCOMPARE(frame.width, width);
        QCOMPARE(frame.height, height);
    }

    void sourceReads_data()
    {
        QTest::addColumn<int>("picture");
        for (int n = 1; n <= kPictureCount; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(n))) << n;
    }

    void sourceReads()
    {
        QFETCH(int, picture);
        const quiz::test::SvgSource source(
            QDir(QStringLiteral(PICTURES_DIR "/art"))
                .filePath(QStringLiteral("Image%1.svg").arg(picture)));
        QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    }

    void picturesAreDistinct()
    {
        QHash<QByteArray, QString> seen;
        for (int n = 1; n <= kPictureCount; ++n) {
            const QString name = pictureName(n);
            const QByteArray data = readPicture(name);
            QVERIFY2(!data.isEmpty(), qPrintable(name + QStringLiteral(" is missing or empty")));
            // value() gives an empty name for unseen contents. The key is the whole file, so only
            // byte-identical files clash, and the message names the earlier picture.
            const QString same = seen.value(data);
            QVERIFY2(same.isEmpty(),
                     qPrintable(name + QStringLiteral(" is the same file as ") + same));
            seen.insert(data, name);
        }
    }

    void windowIcon()
    {
        const QByteArray ico = readPicture(QStringLiteral("Form1.ico"));
        // 22 bytes are the 6-byte ICONDIR plus one 16-byte ICONDIRENTRY, enough for every
        // directory field read below.
        QVERIFY2(ico.size() >= 22, "Form1.ico is missing or too short");

        // ICONDIR: reserved, type 1 (icon), one image.
        QCOMPARE(littleEndian16(ico, 0), 0);
        QCOMPARE(littleEndian16(ico, 2), 1);
        QCOMPARE(littleEndian16(ico, 4), 1);

        // ICONDIRENTRY: 32 x 32, 16 colours, 4 bits per pixel.
        QCOMPARE(byteAt(ico, 6), 32);
        QCOMPARE(byteAt(ico, 7), 32);
        QCOMPARE(byteAt(ico, 8), 16);
        // The entry starts at byte 6, so byte 12 holds its bits-per-pixel field, after width,
        // height, colour count, reserved and planes.
        QCOMPARE(littleEndian16(ico, 12), 4);
        const qint64 imageSize = littleEndian32(ico, 14);
        const qint64 offset = littleEndian32(ico, 18);

        const qint64 xorSize = 32 * 32 / 2; // 16 bytes per row, already a multiple of 4
        const qint64 andSize = 32 * 4;      // 32 bits per row, padded to 4 bytes
        // 40 for the header, 64 for the palette, 512 for the 4-bit colour bitmap and 128 for the
        // mask: 744 bytes.
        const qint64 needed = 40 + 16 * 4 + xorSize + andSize;
        QVERIFY(imageSize >= needed);
        QVERIFY(offset + imageSize <= ico.size());

        // BITMAPINFOHEADER: height counts the colour bitmap and the mask.
        QCOMPARE(littleEndian32(ico, offset), qint64(40));
        QCOMPARE(littleEndian32(ico, offset + 4), qint64(32));
        // An icon bitmap records twice its height, 64 for 32 rows, because the AND mask follows
        // the colour rows.
        QCOMPARE(littleEndian32(ico, offset + 8), qint64(64));
        QCOMPARE(littleEndian16(ico, offset + 12), 1);
        QCOMPARE(littleEndian16(ico, offset + 14), 4);
        QCOMPARE(littleEndian32(ico, offset + 16), qint64(0)); // not compressed

        // The standard 16-colour palette, stored as blue, green, red, reserved.
        static const quint32 kPalette[16] = {
            0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
        };
        for (int i = 0; i < 16; ++i) {
            const qint64 at = offset + 40 + 4 * i;
            // Palette bytes run blue, green, red, so they are reassembled as 0xRRGGBB to compare
            // with the table; entry 9 must read 0xFF0000.
            const quint32 rgb = quint32(byteAt(ico, at + 2)) << 16 |
                                quint32(byteAt(ico, at + 1)) << 8 | quint32(byteAt(ico, at));
            QVERIFY2(rgb == kPalette[i], qPrintable(QStringLiteral("palette entry %1 is %2")
                                                        .arg(i)
                                                        .arg(rgb, 6, 16, QLatin1Char('0'))));
        }

        // AND mask: 1 = transparent, 0 = opaque; the icon needs both.
        const qint64 maskAt = offset + 40 + 16 * 4 + xorSize;
        // The mask starts after the header, the palette and the colour bitmap. Each row is 4
        // bytes, and pixel x is in byte x / 8, most significant bit first: x = 9 is bit 6 of byte
        // 1.
        int transparent = 0;
        for (int row = 0; row < 32; ++row)
            for (int x = 0; x < 32; ++x)
                transparent += (byteAt(ico, maskAt + 4 * row + x / 8) >> (7 - x % 8)) & 1;
        QVERIFY2(transparent > 0, "no pixel of the icon is transparent");
        QVERIFY2(transparent < 32 * 32, "no pixel of the icon is opaque");
    }
};

// Runs without creating an application object.
QTEST_APPLESS_MAIN(PictureFormatTest)

#include "picture_format_test.moc"
