// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a student sees it, as an image: each state a student passes
// through is grabbed and compared with a reference PNG in tests/ui/references/,
// so a changed text, answer order, font, colour or picture shows up. The
// picture box is compared with the picture that state must show instead (the
// pictures have tests of their own), which keeps the references small.
//
// To rewrite the references on purpose, run
//     UPDATE_REFERENCES=1 ctest --test-dir build -R window_image
// and look at every changed PNG before committing it.
#include "tests/support/pictures/picture_compare.h"
#include "tests/support/pictures/rasteriser.h"
#include "tests/support/requirements/requirements.h"
#include "tests/support/shell/window_controls.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QtMath>

#include <memory>

using quiz::ui::Form1;
using namespace quiz::test;
using quiz::test::requirements::kKey;
using quiz::test::requirements::kPictureBox;

namespace {

const QString kReferences = QStringLiteral(REFERENCES_DIR);
const QString kPictures = QStringLiteral(PICTURES_DIR);

// A pixel differs when a colour channel is off by more than this: the
// anti-aliasing of one text on two machines differs by less.
constexpr int kPixelTolerance = 40;
// The picture box against its picture, scaled there by another route.
constexpr int kPictureTolerance = 24;

bool updating() { return qEnvironmentVariableIntValue("UPDATE_REFERENCES") == 1; }

// PNG with a palette when the image has 256 colours or fewer: lossless and small.
bool savePng(const QImage &image, const QString &path)
{
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!index.contains(line[x])) {
                index.insert(line[x], int(colours.size()));
                colours << line[x];
            }
        }
    }
    if (colours.size() > 256)
        return image.save(path, "PNG", 0);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(index.value(line[x]));
    }
    return indexed.save(path, "PNG", 0);
}

} // namespace

class WindowImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLooksAsItsReference_data();
    void windowLooksAsItsReference();

private:
    QWidget *widget(const QString &name) const { return quiz::test::controlNamed(*form_, name); }
    std::unique_ptr<Form1> form_;
    QDir output_;
};

void WindowImageTest::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("window images are compared on Linux only: other platforms rasterise text differently");
#endif
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("window images are compared in the offscreen platform only");
    const QString fingerprintPath = kReferences + QStringLiteral("/rasteriser.txt");
    QFile recorded(fingerprintPath);
    if (updating()) {
        QDir().mkpath(kReferences);
        QVERIFY(recorded.open(QIODevice::WriteOnly | QIODevice::Text));
        recorded.write(rasterFingerprint().toUtf8());
    } else if (!recorded.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QFAIL(qPrintable(fingerprintPath + QStringLiteral(" is missing")));
    } else if (const QString made = QString::fromUtf8(recorded.readAll());
               made != rasterFingerprint()) {
        QSKIP(qPrintable(QStringLiteral("the references were drawn with\n%1this machine draws "
                                        "with\n%2so its images cannot match pixel for pixel")
                             .arg(made, rasterFingerprint())));
    }
    output_.setPath(QDir::current().filePath(QStringLiteral("window_images")));
    output_.mkpath(QStringLiteral("."));
}

void WindowImageTest::windowLooksAsItsReference_data()
{
    // The clicks from a fresh window, and the picture the state shows.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("picture");
    // One run of each level: level 1 always answering D (3 right: mark 2),
    // level 2 all right (mark 4), level 3 nine right (mark 5); and level 1
    // all right for mark 3.
    const char *const answers[] = {"DDDDDDDDDD", kKey[1], "CBDCACABDA"};
    const int marks[] = {2, 4, 5};
    const bool large = qApp->devicePixelRatio() > 1;
    auto add = [&](const QString &name, const QStringList &clicks, int picture) {
        // At the large scale a few states stand for all.
        if (!large || QStringList{"level 3 question 8", "end", "mark 5"}.contains(name))
            QTest::newRow(qPrintable(name)) << clicks << picture;
    };
    add("start", {}, 1);
    for (int level = 1; level <= 3; ++level) {
        QStringList clicks{"Command3", QString("Option%1").arg(level)};
        add(QString("level %1 chosen").arg(level), clicks, 1 + level);
        clicks << "Command2";
        for (int k = 1; k <= 10; ++k) {
            add(QString("level %1 question %2").arg(level).arg(k), clicks,
                4 + 10 * (level - 1) + k);
            clicks << QString("Option%1").arg(4 + answers[level - 1][k - 1] - 'A') << "Command2";
        }
        if (level == 3)
            add("end", clicks, 39);
        add(QString("mark %1").arg(marks[level - 1]), clicks << "Command1", 33 + marks[level - 1]);
    }
    QStringList allRight{"Command3", "Option1", "Command2"};
    for (const char letter : QByteArray(kKey[0]))
        allRight << QString("Option%1").arg(4 + letter - 'A') << "Command2";
    add("mark 3", allRight << "Command1", 36);
}

void WindowImageTest::windowLooksAsItsReference()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, picture);
    quiz::ui::applyAppearance();
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    for (const QString &name : clicks) {
        QWidget *target = widget(name);
        QVERIFY2(target && target->isVisible() && target->isEnabled(), qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    const qreal ratio = form_->devicePixelRatioF();
    QImage actual = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    actual.setDevicePixelRatio(1); // everything below counts device pixels
    form_.reset();

    const QString name =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
        (ratio > 1 ? QStringLiteral("@%1x").arg(ratio) : QString());

    // The picture box holds its picture, scaled to fill it, inside a thin border.
    const QRect box(kPictureBox.topLeft() * ratio, kPictureBox.size() * ratio);
    const int border = qCeil(ratio);
    const QRect picturePixels = box.adjusted(border, border, -border, -border);
    // Clear of the border's anti-aliasing, for the comparison with the picture.
    const QRect inside = picturePixels.adjusted(border, border, -border, -border);
    QImageReader reader(kPictures + QStringLiteral("/Image%1.jpg").arg(picture));
    reader.setScaledSize(box.size());
    const QImage expectedPicture = reader.read().copy(inside.translated(-box.topLeft()));
    const Difference pictureDifference = blockDifference(actual.copy(inside), expectedPicture, 4);
    QVERIFY2(pictureDifference.largest <= kPictureTolerance,
             qPrintable(QStringLiteral("the picture box does not show Image%1: differs by %2 at "
                                       "(%3, %4) of the box")
                            .arg(picture)
                            .arg(pictureDifference.largest)
                            .arg(pictureDifference.where.x())
                            .arg(pictureDifference.where.y())));
    QImage blanked = actual;
    {
        QPainter painter(&blanked);
        // At larger scales the border is anti-aliased into the picture's
        // colours, so it goes too; scale 1 keeps it.
        painter.fillRect(ratio > 1 ? box.adjusted(-border, -border, border, border) : picturePixels,
                         Qt::black);
    }

    const QString referencePath = kReferences + QLatin1Char('/') + name + QStringLiteral(".png");
    if (updating()) {
        QVERIFY(savePng(blanked, referencePath));
        qInfo("wrote %s", qPrintable(referencePath));
        return;
    }
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(),
             qPrintable(referencePath + QStringLiteral(" is missing; see the README")));
    QCOMPARE(blanked.size(), reference.size());

    // Differing pixels in red over a pale copy of the reference.
    QImage difference(reference.size(), QImage::Format_RGB32);
    int differing = 0;
    QRect where;
    for (int y = 0; y < reference.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(blanked.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(difference.scanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            const bool differs = qAbs(qRed(a[x]) - qRed(r[x])) > kPixelTolerance ||
                                 qAbs(qGreen(a[x]) - qGreen(r[x])) > kPixelTolerance ||
                                 qAbs(qBlue(a[x]) - qBlue(r[x])) > kPixelTolerance;
            const int pale = 160 + qGray(r[x]) * 95 / 255;
            d[x] = differs ? qRgb(255, 0, 0) : qRgb(pale, pale, pale);
            if (differs) {
                ++differing;
                where |= QRect(QPoint(x, y) / ratio, QSize(1, 1));
            }
        }
    }
    if (differing > 0) {
        const QString actualPath = output_.filePath(name + QStringLiteral(".actual.png"));
        const QString differencePath = output_.filePath(name + QStringLiteral(".difference.png"));
        actual.save(actualPath);
        difference.save(differencePath);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2, within (%3, %4)-(%5, %6) of "
                                        "the window\n   actual:     %7\n   difference: %8")
                             .arg(differing)
                             .arg(referencePath)
                             .arg(where.left())
                             .arg(where.top())
                             .arg(where.right())
                             .arg(where.bottom())
                             .arg(actualPath, differencePath)));
    }
}

QTEST_MAIN(WindowImageTest)
#include "window_image_test.moc"
