// SPDX-License-Identifier: GPL-3.0-or-later
// The data drawn in each question picture is no smaller, for the picture's
// width, than the small-screen arrangement counts on when it keeps the
// picture at its legible side: a new picture with finer print fails here,
// before a student on a phone has to guess at its numbers.
#include "controls/roles.h"
#include "layout/small_screen.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <limits>
#include <vector>

using namespace quiz;

namespace {

// The scale a transform applies to lengths: its scale(), if it has one.
double scaleOf(const QString &transform)
{
    static const QRegularExpression kScale(QStringLiteral("scale\\(\\s*([0-9.]+)"));
    const QRegularExpressionMatch match = kScale.match(transform);
    return match.hasMatch() ? match.captured(1).toDouble() : 1.0;
}

struct SmallestText {
    double size = std::numeric_limits<double>::max(); // in design units
    QString text;
    double designWidth = 0;
    QString error;
};

// Every text's size as drawn: the font size it inherits, times the scale
// of the transforms around it.
SmallestText smallestText(const QString &path)
{
    SmallestText found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.error = QStringLiteral("cannot open ") + path;
        return found;
    }
    struct Open {
        double fontSize;
        double scale;
        bool isText;
    };
    std::vector<Open> open;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const Open outer = open.empty() ? Open{16, 1, false} : open.back();
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("svg") && open.empty())
                found.designWidth = attributes.value(QStringLiteral("viewBox"))
                                        .toString()
                                        .split(' ')
                                        .value(2)
                                        .toDouble();
            const QStringView size = attributes.value(QStringLiteral("font-size"));
            open.push_back(
                {size.isEmpty() ? outer.fontSize : size.toDouble(),
                 outer.scale * scaleOf(attributes.value(QStringLiteral("transform")).toString()),
                 outer.isText || xml.name() == QLatin1String("text")});
        } else if (xml.isEndElement()) {
            open.pop_back();
        } else if (xml.isCharacters() && !xml.isWhitespace() && !open.empty() &&
                   open.back().isText) {
            const double size = open.back().fontSize * open.back().scale;
            if (size < found.size) {
                found.size = size;
                found.text = xml.text().toString().simplified();
            }
        }
    }
    if (xml.hasError())
        found.error = path + QStringLiteral(": ") + xml.errorString();
    return found;
}

} // namespace

class PictureTextSizeTest : public QObject {
    Q_OBJECT

private slots:
    void dataTextLegibleAtTheLegibleSide_data();
    void dataTextLegibleAtTheLegibleSide();
};

void PictureTextSizeTest::dataTextLegibleAtTheLegibleSide_data()
{
    QTest::addColumn<int>("picture");
    for (int n = kQuestionPictures.first; n <= kQuestionPictures.last; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(n))) << n;
}

void PictureTextSizeTest::dataTextLegibleAtTheLegibleSide()
{
    QFETCH(int, picture);
    const SmallestText smallest = smallestText(QStringLiteral(ART_DIR "/Image%1.svg").arg(picture));
    QVERIFY2(smallest.error.isEmpty(), qPrintable(smallest.error));
    QVERIFY2(smallest.designWidth > 0, "no viewBox width");
    if (smallest.text.isEmpty())
        return; // nothing to read: the picture draws its data
    // At the legible side, in CSS pixels.
    const double drawn = smallest.size / smallest.designWidth * layout::kLegiblePictureSide;
    QVERIFY2(drawn >= layout::kLegibleTextSize - 0.05,
             qPrintable(QStringLiteral("«%1» is %2 px high at the picture's legible side of %3 px")
                            .arg(smallest.text)
                            .arg(drawn, 0, 'f', 1)
                            .arg(layout::kLegiblePictureSide)));
}

QTEST_APPLESS_MAIN(PictureTextSizeTest)
#include "picture_text_size_test.moc"
