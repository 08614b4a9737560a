// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures are what their sources say: each JPEG is compared
// with a fresh render of its SVG (by the art script itself, so with the same
// renderer and fonts), each source is drawn for the square box the window
// shows it in, and each mark picture is read for the mark it shows. (The
// graphs' data against their drawn labels needs no renderer:
// picture_descriptions_test.)
#include "controls/roles.h"
#include "tests/support/pictures/mark_picture.h"
#include "tests/support/pictures/picture_compare.h"
#include "tests/support/pictures/svg_source.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quiz::test;

namespace {

const QString kPictures = QStringLiteral(PICTURES_DIR);

// The brightness of 4 x 4 blocks averages away JPEG noise (chroma is halved
// in the JPEG); a changed digit of a data text (font size 30 or more) still
// changes a block by more than 150.
constexpr int kBlock = 4;
constexpr int kLargestNoise = 32; // measured: at most 9

struct ListedPicture {
    QString name;
    QSize size;
};

// pictures.txt, which the art script renders from.
QList<ListedPicture> listedPictures()
{
    QList<ListedPicture> pictures;
    QFile file(kPictures + QStringLiteral("/pictures.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pictures;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1Char('#')) || fields.size() != 3)
            continue;
        pictures.append({fields[0], QSize(fields[1].toInt(), fields[2].toInt())});
    }
    return pictures;
}

} // namespace

class PictureSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jpegIsTheRenderOfItsSource_data();
    void jpegIsTheRenderOfItsSource();
    void sourceIsDrawnForTheSquareBox_data();
    void sourceIsDrawnForTheSquareBox();
    void markPictureShowsItsMark_data();
    void markPictureShowsItsMark();

private:
    QTemporaryDir renders_;
};

void PictureSourcesTest::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the art script and its renderer run on Linux only");
#endif
    // The list the build and the art script read names every picture the
    // program has.
    QCOMPARE(listedPictures().size(), quiz::kPictureCount);
    QVERIFY(renders_.isValid());
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(RENDER_SCRIPT), QStringLiteral("--png"), renders_.path()});
    QVERIFY2(script.waitForFinished(300000), "the art script did not finish");
    QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
             "the art script failed to render the sources (is librsvg2-bin installed?)");
}

void PictureSourcesTest::jpegIsTheRenderOfItsSource_data()
{
    QTest::addColumn<QSize>("size");
    for (const ListedPicture &picture : listedPictures())
        QTest::newRow(qPrintable(picture.name)) << picture.size;
}

void PictureSourcesTest::jpegIsTheRenderOfItsSource()
{
    QFETCH(QSize, size);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QImage committed(kPictures + QStringLiteral("/%1.jpg").arg(name));
    const QImage rendered(renders_.filePath(name + QStringLiteral(".png")));
    QVERIFY2(!committed.isNull(), qPrintable(name + QStringLiteral(".jpg cannot be read")));
    QVERIFY2(!rendered.isNull(),
             qPrintable(QStringLiteral("art/%1.svg was not rendered").arg(name)));
    QCOMPARE(rendered.size(), size);
    QCOMPARE(committed.size(), size);

    // The renders are opaque where it matters; the script puts white behind them.
    QImage flat(rendered.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, rendered);
    }
    const Difference difference = blockDifference(committed, flat, kBlock);
    QVERIFY2(difference.largest <= kLargestNoise,
             qPrintable(QStringLiteral("%1.jpg is not the render of art/%1.svg: they differ by %2 "
                                       "near (%3, %4); run tools/render-pictures.sh")
                            .arg(name)
                            .arg(difference.largest)
                            .arg(difference.where.x())
                            .arg(difference.where.y())));
}

void PictureSourcesTest::sourceIsDrawnForTheSquareBox_data() { jpegIsTheRenderOfItsSource_data(); }

// The window stretches every picture into a square box: a source drawn in a
// square design space and rendered to the picture's own size without keeping
// proportions comes back on screen as drawn, circles round and letters true.
void PictureSourcesTest::sourceIsDrawnForTheSquareBox()
{
    QFETCH(QSize, size);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const SvgSource source(kPictures + QStringLiteral("/art/%1.svg").arg(name));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const SvgElement &root = source.elements().first();
    QCOMPARE(root.tag, QStringLiteral("svg"));
    QCOMPARE(QSize(root.attribute(QStringLiteral("width")).toInt(),
                   root.attribute(QStringLiteral("height")).toInt()),
             size);
    QCOMPARE(root.attribute(QStringLiteral("preserveAspectRatio")), QStringLiteral("none"));
    const QStringList viewBox =
        root.attribute(QStringLiteral("viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(viewBox.size(), 4);
    QCOMPARE(viewBox[0].toDouble(), 0.0);
    QCOMPARE(viewBox[1].toDouble(), 0.0);
    QVERIFY2(viewBox[2].toDouble() > 0 && viewBox[2] == viewBox[3],
             qPrintable(name + QStringLiteral(": the design space is not square")));
}

void PictureSourcesTest::markPictureShowsItsMark_data()
{
    QTest::addColumn<int>("mark");
    QTest::newRow("Image35") << 2;
    QTest::newRow("Image36") << 3;
    QTest::newRow("Image37") << 4;
    QTest::newRow("Image38") << 5;
}

void PictureSourcesTest::markPictureShowsItsMark()
{
    QFETCH(int, mark);
    const QImage picture(kPictures + QStringLiteral("/%1.jpg").arg(QTest::currentDataTag()));
    QVERIFY(!picture.isNull());
    const MarkReading reading = readMark(picture);
    QVERIFY2(reading.mark == mark, qPrintable(QStringLiteral("%1 shows the mark %2, not %3")
                                                  .arg(QTest::currentDataTag())
                                                  .arg(reading.mark)
                                                  .arg(mark)));
    qInfo("read %d with a margin of %.3f", reading.mark, reading.margin);
    QVERIFY2(reading.margin > 0.02, "the digit is hard to tell from another");
}

QTEST_MAIN(PictureSourcesTest)
#include "picture_sources_test.moc"
