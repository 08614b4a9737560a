// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures in the Russian guide are what the program shows now: every
// picture of the window in docs/ru/images/ against the one the tool that
// made it (tools/guide_screenshots) makes from this build, so that a change
// of the window cannot land with a stale picture in the guide. The phone's
// picture is the page's, checked by tests/web/guide_picture_test.js; no
// picture in the folder or in the guide is made by nothing.
//
// Two pictures differ where any 4 × 4 block's mean brightness is more than
// kBlockTolerance apart: anti-aliasing that differs by a shade stays below
// it, a letter, a line or a colour changed goes far above. To make the
// pictures again after a change of the window, run
//     cmake --build build --target guide_screenshots &&
//     build/tools/guide_screenshots/guide_screenshots
// and look at every changed picture before committing it.
#include "tests/support/pictures/picture_compare.h"
#include "tests/support/pictures/rasteriser.h"
#include "tools/guide_screenshots/guide_screens.h"
#include "ui/appearance.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <vector>

using namespace quiz::test;

namespace {

const QString kImages = QStringLiteral(GUIDE_DIR "/images");
// Made from the page by tools/guide_screenshots/guide_phone.js.
const QStringList kPagePictures{QStringLiteral("06-phone.png")};

constexpr int kBlock = 4;
constexpr int kBlockTolerance = 24;

} // namespace

class GuidePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyGuidePictureIsMadeByATool();
    void pictureIsTheWindowNow_data();
    void pictureIsTheWindowNow();

private:
    std::vector<quiz::tools::GuideScreen> screens_;
};

void GuidePicturesTest::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the guide's pictures are compared on Linux only: other platforms rasterise text "
          "differently");
#endif
    if (QGuiApplication::platformName() != QLatin1String("offscreen") ||
        qApp->devicePixelRatio() != 1)
        QSKIP("the guide's pictures are made in the offscreen platform at scale 1");
    QFile recorded(QStringLiteral(REFERENCES_DIR "/rasteriser.txt"));
    QVERIFY2(recorded.open(QIODevice::ReadOnly | QIODevice::Text), "rasteriser.txt is missing");
    const QString made = QString::fromUtf8(recorded.readAll());
    if (made != rasterFingerprint())
        QSKIP(qPrintable(QStringLiteral("the guide's pictures were drawn with\n%1this machine "
                                        "draws with\n%2so its pictures cannot match")
                             .arg(made, rasterFingerprint())));
    quiz::ui::applyAppearance();
    QString error;
    screens_ = quiz::tools::takeGuideScreens(&error);
    QVERIFY2(!screens_.empty(), qPrintable(error));
}

// Every picture in the folder and every picture the guide shows is one the
// tools make: none that nothing would make again.
void GuidePicturesTest::everyGuidePictureIsMadeByATool()
{
    QSet<QString> made(kPagePictures.begin(), kPagePictures.end());
    for (const quiz::tools::GuideScreen &screen : screens_)
        made.insert(screen.name + QStringLiteral(".png"));

    const QStringList inFolder = QDir(kImages).entryList(QDir::Files);
    QFile guide(QStringLiteral(GUIDE_DIR "/guide.md"));
    QVERIFY(guide.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList shown;
    static const QRegularExpression kPicture(QStringLiteral("!\\[[^\\]]*\\]\\(images/([^)]+)\\)"));
    for (auto it = kPicture.globalMatch(QString::fromUtf8(guide.readAll())); it.hasNext();)
        shown << it.next().captured(1);
    QVERIFY(!shown.isEmpty());
    for (const QString &picture : inFolder + shown)
        QVERIFY2(made.contains(picture),
                 qPrintable(picture + QStringLiteral(" is made by no tool of the guide")));
    for (const QString &picture : made)
        QVERIFY2(shown.contains(picture),
                 qPrintable(picture + QStringLiteral(" is made, but the guide does not show it")));
}

void GuidePicturesTest::pictureIsTheWindowNow_data()
{
    QTest::addColumn<int>("index");
    for (size_t n = 0; n < screens_.size(); ++n)
        QTest::newRow(qPrintable(screens_[n].name)) << int(n);
}

void GuidePicturesTest::pictureIsTheWindowNow()
{
    QFETCH(int, index);
    const quiz::tools::GuideScreen &screen = screens_[size_t(index)];
    const QString path = kImages + QLatin1Char('/') + screen.name + QStringLiteral(".png");
    const QImage committed = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!committed.isNull(), qPrintable(path + QStringLiteral(" is missing")));

    QString differs;
    if (committed.size() != screen.image.size()) {
        differs = QStringLiteral("it is %1 × %2, the window now %3 × %4")
                      .arg(committed.width())
                      .arg(committed.height())
                      .arg(screen.image.width())
                      .arg(screen.image.height());
    } else if (const Difference difference = blockDifference(screen.image, committed, kBlock);
               difference.largest > kBlockTolerance) {
        differs = QStringLiteral("a block's brightness is %1 apart at (%2, %3), at most %4")
                      .arg(difference.largest)
                      .arg(difference.where.x())
                      .arg(difference.where.y())
                      .arg(kBlockTolerance);
    }
    if (differs.isEmpty())
        return;
    QDir output(QDir::current().filePath(QStringLiteral("guide_pictures")));
    output.mkpath(QStringLiteral("."));
    const QString actualPath = output.filePath(screen.name + QStringLiteral(".png"));
    screen.image.save(actualPath);
    QFAIL(qPrintable(QStringLiteral("%1 is not the window as the program shows it now: %2\n"
                                    "   the window now: %3\n   make the guide's pictures again "
                                    "(see the top of this test) and look at them")
                         .arg(path, differs, actualPath)));
}

QTEST_MAIN(GuidePicturesTest)
#include "guide_pictures_test.moc"
