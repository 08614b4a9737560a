// The pictures of the simple level against its answer key. Where a student
// needs data from the picture, the data is read from the picture's source and
// the answer is worked out from it, so a changed number in the art or a
// changed key makes the test fail.
#include "bank/question_bank.h"
#include "svg_source.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace quiz;
using quiz::test::numbersIn;
using quiz::test::SvgSource;

namespace {

constexpr int kLevel = 1;

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

const QuestionRecord &question(int number)
{
    const QuestionRecord *record = FindQuestion(kLevel, number);
    if (!record)
        qFatal("no question %d on level %d", number, kLevel);
    return *record;
}

// The source of the picture the window shows with the question.
SvgSource pictureOf(const QuestionRecord &record)
{
    return SvgSource(QStringLiteral(ART_DIR "/") +
                     QString::fromStdString(controlName(record.Picture)) + QStringLiteral(".svg"));
}

QString dataText(const SvgSource &source, const QString &id)
{
    const auto element = source.byId(id);
    return element ? element->text : QString();
}

// The value of "t1 = 20 °C" or "c = 500 Дж/(кг·°C)": the first number after
// the equals sign, so that the subscript of the name is not taken for it.
double valueOf(const QString &data)
{
    const QList<double> numbers = numbersIn(data.section(QLatin1Char('='), 1));
    return numbers.isEmpty() ? std::nan("") : numbers.first();
}

// The letters of the options that state `value` ("2500 Дж", "90 %"), so a
// right key gives exactly the letter of the correct option.
QString optionsStating(const QuestionRecord &record, double value)
{
    QString letters;
    for (int i = 0; i < 4; ++i) {
        const QList<double> numbers = numbersIn(text(record.AnswerTexts[i]));
        if (numbers.size() == 1 && qAbs(numbers.first() - value) < 1e-9)
            letters += QLatin1Char(char('A' + i));
    }
    return letters;
}

QString letterOf(AnswerLetter letter)
{
    return QString(QLatin1Char(char('A' + int(letter))));
}

} // namespace

class QuestionPicturesLevel1Test : public QObject {
    Q_OBJECT

private slots:
    void pictureSourceReads_data();
    void pictureSourceReads();
    void spannerHeatMatchesKey();
    void formulaIsTheFirstLaw();
    void idealEfficiencyMatchesKey();
};

void QuestionPicturesLevel1Test::pictureSourceReads_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("molecules flying apart") << 1;
    QTest::newRow("braking sports car") << 2;
    QTest::newRow("heat between cold and hot") << 3;
    QTest::newRow("pans with black handles") << 4;
    QTest::newRow("worker with spanners by a fire") << 5;
    QTest::newRow("molten steel from a ladle") << 6;
    QTest::newRow("flask nearly empty") << 7;
    QTest::newRow("formula on squared paper") << 8;
    QTest::newRow("engine of a vintage car") << 9;
    QTest::newRow("steam locomotive between two temperatures") << 10;
}

void QuestionPicturesLevel1Test::pictureSourceReads()
{
    QFETCH(int, number);
    const SvgSource source = pictureOf(question(number));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
}

void QuestionPicturesLevel1Test::spannerHeatMatchesKey()
{
    const QuestionRecord &record = question(5);
    const SvgSource source = pictureOf(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    const QString c = dataText(source, QStringLiteral("c"));
    const QString t1 = dataText(source, QStringLiteral("t1"));
    const QString t2 = dataText(source, QStringLiteral("t2"));
    QCOMPARE(c, QStringLiteral(u"c = 500 Дж/(кг·°C)"));
    QCOMPARE(t1, QStringLiteral(u"t1 = 20 °C"));
    QCOMPARE(t2, QStringLiteral(u"t2 = 25 °C"));

    // The mass is given by the question, not by the picture.
    const QRegularExpressionMatch mass =
        QRegularExpression(QStringLiteral(u"массой (\\d+(?:,\\d+)?) кг"))
            .match(text(record.QuestionText));
    QVERIFY(mass.hasMatch());
    const double m = numbersIn(mass.captured(1)).first();
    QCOMPARE(m, 1.0);

    const double heat = valueOf(c) * m * (valueOf(t2) - valueOf(t1)); // Q = c·m·(t2 − t1)
    QCOMPARE(optionsStating(record, heat), letterOf(record.Correct));
}

void QuestionPicturesLevel1Test::formulaIsTheFirstLaw()
{
    const QuestionRecord &record = question(8);
    const SvgSource source = pictureOf(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // Latin Q, U and A, Greek capital delta.
    QCOMPARE(dataText(source, QStringLiteral("formula")), QStringLiteral(u"Q = \u0394U + A"));

    // Heat given to a gas goes into its internal energy and the work it does.
    QString named;
    for (int i = 0; i < 4; ++i) {
        if (text(record.AnswerTexts[i]) == QStringLiteral(u"первый закон термодинамики"))
            named += QLatin1Char(char('A' + i));
    }
    QCOMPARE(named, letterOf(record.Correct));
}

void QuestionPicturesLevel1Test::idealEfficiencyMatchesKey()
{
    const QuestionRecord &record = question(10);
    const SvgSource source = pictureOf(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // Kelvin written with the Cyrillic К, as Russian texts do.
    const QString hot = dataText(source, QStringLiteral("T1"));
    const QString cold = dataText(source, QStringLiteral("T2"));
    QCOMPARE(hot, QStringLiteral(u"T1 = 200 \u041a"));
    QCOMPARE(cold, QStringLiteral(u"T2 = 20 \u041a"));

    // The heat comes in from the upper temperature: the hotter one is drawn on top.
    QVERIFY(source.byId(QStringLiteral("T1"))->number(QStringLiteral("y")) <
            source.byId(QStringLiteral("T2"))->number(QStringLiteral("y")));
    QVERIFY(valueOf(hot) > valueOf(cold));

    const double efficiency =
        (valueOf(hot) - valueOf(cold)) / valueOf(hot) * 100; // ideal engine, in %
    QCOMPARE(optionsStating(record, efficiency), letterOf(record.Correct));
}

QTEST_APPLESS_MAIN(QuestionPicturesLevel1Test)
#include "question_pictures_level1_test.moc"
