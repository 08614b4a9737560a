// The pictures of the simple level against its answer key. Where a student
// needs data from the picture, the data is read from the picture's source and
// the answer is worked out from it, so a changed number in the art or a
// changed key makes the test fail.
#include "question_pictures.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace quiz;
using namespace quiz::test;

namespace {

constexpr int kLevel = 1;

const QuestionRecord &question(int number) { return questionOf(kLevel, number); }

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
        const QList<double> numbers = numbersIn(answerText(record, i));
        if (numbers.size() == 1 && qAbs(numbers.first() - value) < 1e-9)
            letters += letterOf(i);
    }
    return letters;
}

} // namespace

class QuestionPicturesLevel1Test : public QObject {
    Q_OBJECT

private slots:
    void spannerHeatMatchesKey();
    void formulaIsTheFirstLaw();
    void idealEfficiencyMatchesKey();
};

void QuestionPicturesLevel1Test::spannerHeatMatchesKey()
{
    const QuestionRecord &record = question(5);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    const QString c = source.text(QStringLiteral("c"));
    const QString t1 = source.text(QStringLiteral("t1"));
    const QString t2 = source.text(QStringLiteral("t2"));
    QCOMPARE(c, QStringLiteral(u"c = 500 Дж/(кг·°C)"));
    QCOMPARE(t1, QStringLiteral(u"t1 = 20 °C"));
    QCOMPARE(t2, QStringLiteral(u"t2 = 25 °C"));

    // The mass is given by the question, not by the picture.
    const QRegularExpressionMatch mass =
        QRegularExpression(QStringLiteral(u"массой (\\d+(?:,\\d+)?) кг"))
            .match(fromUtf8(record.QuestionText));
    QVERIFY(mass.hasMatch());
    const double m = numbersIn(mass.captured(1)).first();
    QCOMPARE(m, 1.0);

    const double heat = valueOf(c) * m * (valueOf(t2) - valueOf(t1)); // Q = c·m·(t2 − t1)
    QCOMPARE(optionsStating(record, heat), correctLetter(record));
}

void QuestionPicturesLevel1Test::formulaIsTheFirstLaw()
{
    const QuestionRecord &record = question(8);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // Latin Q, U and A, Greek capital delta.
    QCOMPARE(source.text(QStringLiteral("formula")), QStringLiteral(u"Q = \u0394U + A"));

    // Heat given to a gas goes into its internal energy and the work it does.
    QString named;
    for (int i = 0; i < 4; ++i) {
        if (answerText(record, i) == QStringLiteral(u"первый закон термодинамики"))
            named += letterOf(i);
    }
    QCOMPARE(named, correctLetter(record));
}

void QuestionPicturesLevel1Test::idealEfficiencyMatchesKey()
{
    const QuestionRecord &record = question(10);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // Kelvin written with the Cyrillic К, as Russian texts do.
    const QString hot = source.text(QStringLiteral("T1"));
    const QString cold = source.text(QStringLiteral("T2"));
    QCOMPARE(hot, QStringLiteral(u"T1 = 200 \u041a"));
    QCOMPARE(cold, QStringLiteral(u"T2 = 20 \u041a"));

    // The heat comes in from the upper temperature: the hotter one is drawn on top.
    QVERIFY(source.byId(QStringLiteral("T1"))->number(QStringLiteral("y")) <
            source.byId(QStringLiteral("T2"))->number(QStringLiteral("y")));
    QVERIFY(valueOf(hot) > valueOf(cold));

    const double efficiency =
        (valueOf(hot) - valueOf(cold)) / valueOf(hot) * 100; // ideal engine, in %
    QCOMPARE(optionsStating(record, efficiency), correctLetter(record));
}

QTEST_APPLESS_MAIN(QuestionPicturesLevel1Test)
#include "question_pictures_level1_test.moc"
