// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the 39 pictures of the real window: every
// picture is described, no two alike, each description names the data its
// question needs as the picture draws it, and each mark picture's name says
// the mark the picture shows; and the graphs' data is what they draw. The data
// is read from the pictures' sources the same way for every picture, so a
// redrawn picture is checked against its new texts.
#include "controls/roles.h"
#include "tests/support/pictures/mark_picture.h"
#include "tests/support/pictures/svg_source.h"
#include "ui/form1.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>
#include <memory>

using namespace quiz::test;

namespace {

QString accessible(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString();
}

// The number words a description writes where digits would be misread: a
// speech engine says "от 0 до 7" as "от ноль до семь", so a range is written
// "от нуля до семи". Each small number in the forms it takes after "от" and
// "до" and alone; their index is the number.
constexpr std::array<std::array<const char *, 3>, 11> kNumberWords{{
    {"ноль", "нуля", "нуль"},
    {"один", "одного", "одна"},
    {"два", "двух", "две"},
    {"три", "трёх", "трех"},
    {"четыре", "четырёх", "четырех"},
    {"пять", "пяти", "пяти"},
    {"шесть", "шести", "шести"},
    {"семь", "семи", "семи"},
    {"восемь", "восьми", "восьми"},
    {"девять", "девяти", "девяти"},
    {"десять", "десяти", "десяти"},
}};

// Numbers as written, "17,2" and "−50" alike, or as words ("нуля"); a dash
// between two numbers is a range ("0-7"), not a minus. A description writes
// a negative number as it is said ("минус 50"), since a speech engine reads
// neither sign as a minus.
QStringList numbersWritten(const QString &text)
{
    static const QRegularExpression kNumber(
        QStringLiteral("(?:(?<![\\w])[−-]|(?<![\\w])минус\\s+)?\\d+(?:,\\d+)?|\\p{L}+"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression kSpokenMinus(QStringLiteral("^минус\\s+"));
    QStringList found;
    for (auto it = kNumber.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        if (!match.back().isDigit()) {
            for (size_t n = 0; n < kNumberWords.size(); ++n) {
                for (const char *word : kNumberWords[n]) {
                    if (match.compare(QString::fromUtf8(word), Qt::CaseInsensitive) == 0) {
                        found << QString::number(n);
                        break;
                    }
                }
            }
            continue;
        }
        found << QString(match)
                     .replace(QChar(0x2212), QLatin1Char('-'))
                     .replace(kSpokenMinus, QStringLiteral("-"));
    }
    return found;
}

// What a description must name of one text the picture draws: its numbers;
// the text itself when it is a short label ("A", "3", "В") or a formula; and
// the stem of each longer word, so that an inflected word counts ("стали" for
// "сталь").
QStringList namesIn(const QString &drawn)
{
    QStringList names;
    for (const QString &number : numbersWritten(drawn))
        names << number;
    const bool label = drawn.size() <= 2 && !drawn.contains(QLatin1Char(' '));
    const bool formula = drawn.contains(QLatin1Char('=')) && numbersWritten(drawn).isEmpty();
    if (label || formula)
        names << drawn;
    static const QRegularExpression kWord(QStringLiteral("\\p{L}{5,}"));
    for (auto it = kWord.globalMatch(drawn); it.hasNext();)
        names << it.next().captured().left(4).toLower();
    return names;
}

bool names(const QString &description, const QString &name)
{
    if (name.front().isDigit() || name.front() == QLatin1Char('-'))
        return numbersWritten(description).contains(name);
    if (name.size() <= 2) {
        // A label stands as a word of its own, or in a word of labels ("AB"
        // names the segment from A to B).
        const QString escaped = QRegularExpression::escape(name);
        return QRegularExpression(
                   QStringLiteral("(?<!\\w)%1(?!\\w)|(?<!\\w)\\p{Lu}*%1\\p{Lu}*(?!\\w)")
                       .arg(escaped))
            .match(description)
            .hasMatch();
    }
    return description.toLower().contains(name.toLower());
}

// A value as a description writes it: "0,5", "4", "−50" read as "-50".
QString written(double value)
{
    return QString::number(qRound(value * 10) / 10.0, 'g', 6)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// The data a picture's question needs, as drawn: every text of a level
// picture (its marks table); of a question picture, the texts that carry
// data (those with an id) and where each labelled point of a graph stands on
// either axis whose ticks are labelled, read off the axis's ticks, whose
// values are the drawn tick labels (graphDataIsWhatIsDrawn).
QStringList neededData(int picture)
{
    const SvgSource source(QStringLiteral(ART_DIR "/Image%1.svg").arg(picture));
    QStringList needed;
    for (const SvgElement &text : source.elements()) {
        if (text.tag != QLatin1String("text") || text.text.isEmpty())
            continue;
        if ((picture >= 2 && picture <= 4) || !text.attribute(QStringLiteral("id")).isEmpty())
            needed << namesIn(text.text);
    }
    const Axis vertical(source, Qt::Vertical);
    const Axis horizontal(source, Qt::Horizontal);
    const bool timesReadable = source.ticksLabelled(QStringLiteral("tick-x"));
    for (const SvgElement &point : source.byClass(QStringLiteral("point"))) {
        if (vertical.isValid())
            needed << written(vertical.valueAt(point.number(QStringLiteral("cy"))));
        if (horizontal.isValid() && timesReadable)
            needed << written(horizontal.valueAt(point.number(QStringLiteral("cx"))));
    }
    needed.removeDuplicates();
    return needed;
}

} // namespace

class PictureDescriptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<quiz::ui::Form1>();
        form_->show();
    }
    void cleanup() { form_.reset(); }

    void everyPictureIsDescribedApart();
    void graphDataIsWhatIsDrawn_data();
    void graphDataIsWhatIsDrawn();
    void descriptionNamesTheData_data();
    void descriptionNamesTheData();
    void unitsAreWrittenAsSaid_data();
    void unitsAreWrittenAsSaid();
    void levelPictureSaysItsCountsInWords_data();
    void levelPictureSaysItsCountsInWords();
    void markPictureSaysItsMark_data();
    void markPictureSaysItsMark();

private:
    QWidget *picture(int number) const
    {
        return form_->findChild<QWidget *>(QStringLiteral("Image%1").arg(number));
    }
    std::unique_ptr<quiz::ui::Form1> form_;
};

void PictureDescriptionsTest::everyPictureIsDescribedApart()
{
    QHash<QString, int> describes;
    for (int n = 1; n <= quiz::kPictureCount; ++n) {
        QWidget *view = picture(n);
        QVERIFY2(view, qPrintable(QStringLiteral("no Image%1").arg(n)));
        QVERIFY2(!accessible(view, QAccessible::Name).isEmpty(),
                 qPrintable(QStringLiteral("Image%1 has no name").arg(n)));
        const QString description = accessible(view, QAccessible::Description).simplified();
        QVERIFY2(!description.isEmpty(),
                 qPrintable(QStringLiteral("Image%1 has no description").arg(n)));
        QVERIFY2(!describes.contains(description),
                 qPrintable(QStringLiteral("Image%1 and Image%2 have one description: %3")
                                .arg(describes.value(description))
                                .arg(n)
                                .arg(description)));
        describes.insert(description, n);
    }
}

// The values the descriptions are checked against are the graphs' data
// attributes: each tick's value must be the label drawn beside it, each
// point's and line's name its drawn label. Read from the sources alone, so
// that it holds wherever the tests run, renderer or not.
void PictureDescriptionsTest::graphDataIsWhatIsDrawn_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= quiz::kPictureCount; ++n)
        QTest::addRow("Image%d", n) << n;
}

void PictureDescriptionsTest::graphDataIsWhatIsDrawn()
{
    QFETCH(int, number);
    const SvgSource source(QStringLiteral(ART_DIR "/Image%1.svg").arg(number));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const QStringList problems = source.dataNotAsDrawn();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void PictureDescriptionsTest::descriptionNamesTheData_data()
{
    QTest::addColumn<int>("number");
    for (int n = quiz::kLevelPictures.first; n <= quiz::kQuestionPictures.last; ++n)
        QTest::addRow("Image%d", n) << n;
}

void PictureDescriptionsTest::descriptionNamesTheData()
{
    QFETCH(int, number);
    const QString said = accessible(picture(number), QAccessible::Name) + QStringLiteral(" ") +
                         accessible(picture(number), QAccessible::Description);
    QStringList missing;
    for (const QString &name : neededData(number)) {
        if (!names(said, name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the description does not name «%1»: %2")
                                               .arg(missing.join(QStringLiteral("», «")), said)));
}

void PictureDescriptionsTest::unitsAreWrittenAsSaid_data() { descriptionNamesTheData_data(); }

// A screen reader's speech engine reads unit signs and abbreviations letter by
// letter or in English ("°C" as "си", "Дж" as "дэжэ", "−" as "майнус"), so the
// descriptions write them out as they are said.
void PictureDescriptionsTest::unitsAreWrittenAsSaid()
{
    QFETCH(int, number);
    static const QRegularExpression kWrittenUnit(
        QStringLiteral("[°−≈³]|\\d\\s*(?:кДж|МДж|Дж|кг|кПа|кВт|ккал|кал|К|ч|л|%)(?!\\p{L})"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QString description = accessible(picture(number), QAccessible::Description);
    const QRegularExpressionMatch written = kWrittenUnit.match(description);
    QVERIFY2(
        !written.hasMatch(),
        qPrintable(
            QStringLiteral("«%1» is written, not said: %2").arg(written.captured(), description)));
}

void PictureDescriptionsTest::levelPictureSaysItsCountsInWords_data()
{
    QTest::addColumn<int>("number");
    for (int n = quiz::kLevelPictures.first; n <= quiz::kLevelPictures.last; ++n)
        QTest::addRow("Image%d", n) << n;
}

// A level picture's table is heard alike on every level: the numbers of
// right answers in words ("от нуля до семи", "семь или восемь"), a speech
// engine reading "от 0 до 7" as "от ноль до семь"; only the marks in digits.
void PictureDescriptionsTest::levelPictureSaysItsCountsInWords()
{
    QFETCH(int, number);
    static const QRegularExpression kDigitsButAMark(QStringLiteral("(?<!оценка )\\d+"));
    const QString description = accessible(picture(number), QAccessible::Description);
    const QRegularExpressionMatch digits = kDigitsButAMark.match(description);
    QVERIFY2(
        !digits.hasMatch(),
        qPrintable(
            QStringLiteral("«%1» is written in digits: %2").arg(digits.captured(), description)));
}

void PictureDescriptionsTest::markPictureSaysItsMark_data()
{
    QTest::addColumn<int>("number");
    for (int n = quiz::kGradePictures.first; n <= quiz::kGradePictures.last; ++n)
        QTest::addRow("Image%d", n) << n;
}

void PictureDescriptionsTest::markPictureSaysItsMark()
{
    QFETCH(int, number);
    const QImage shown(QStringLiteral(PICTURES_DIR "/Image%1.jpg").arg(number));
    const int mark = readMark(shown).mark;
    QVERIFY2(mark >= 2, "no mark can be read from the picture");
    const QString name = accessible(picture(number), QAccessible::Name);
    const QString description = accessible(picture(number), QAccessible::Description);
    for (const QString &said : {name, description}) {
        QCOMPARE(numbersWritten(said), QStringList{QString::number(mark)});
    }
}

QTEST_MAIN(PictureDescriptionsTest)
#include "picture_descriptions_test.moc"
