// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of level 1 ("простой") against the answer key. Where a student
// needs data from the picture, the data is read from the picture's SVG source,
// the answer is worked out from it, and it must be the option the bank marks
// as correct and no other. So a changed number in the art or a changed key
// fails here.
#include "tests/support/pictures/question_pictures.h"

#include <QRegularExpression>
#include <QTest>

using namespace quiz;
using namespace quiz::test;
using quiz::bank::QuestionRecord;

namespace {

constexpr int kLevel = 1;

const QuestionRecord &question(int number) { return questionOf(kLevel, number); }

// The value of "t1 = 20 °C" or "c = 500 Дж/(кг·°C)": the first number after
// the equals sign, so that the subscript of the name is not taken for it.
double valueOf(const QString &data) { return firstNumber(data.section(QLatin1Char('='), 1)); }

// Whether an option states `value` and nothing else ("2500 Дж", "90 %").
bool states(const QString &answer, double value)
{
    const QList<double> numbers = numbersIn(answer);
    return numbers.size() == 1 && qAbs(numbers.first() - value) < 1e-9;
}

} // namespace

class QuestionPicturesLevel1Test : public QObject {
    Q_OBJECT

private slots:
    void dataTexts_data();
    void dataTexts();
    void spannerHeatIsSpecificHeatTimesMassTimesWarming();
    void formulaIsTheFirstLaw();
    void idealEfficiencyComesFromTheTwoTemperatures();
};

void QuestionPicturesLevel1Test::dataTexts_data()
{
    // Units and letters exactly: Latin Q, U and A with a Greek capital delta,
    // kelvin written with the Cyrillic К, as Russian texts do.
    addDataTextColumns();
    QTest::newRow("spanner: specific heat") << 5 << "c" << QStringLiteral(u"c = 500 Дж/(кг·°C)");
    QTest::newRow("spanner: start temperature") << 5 << "t1" << QStringLiteral(u"t1 = 20 °C");
    QTest::newRow("spanner: end temperature") << 5 << "t2" << QStringLiteral(u"t2 = 25 °C");
    QTest::newRow("first law") << 8 << "formula" << QStringLiteral(u"Q = \u0394U + A");
    QTest::newRow("engine: heater") << 10 << "T1" << QStringLiteral(u"T1 = 200 \u041a");
    QTest::newRow("engine: cooler") << 10 << "T2" << QStringLiteral(u"T2 = 20 \u041a");
}

void QuestionPicturesLevel1Test::dataTexts() { compareDataText(kLevel); }

void QuestionPicturesLevel1Test::spannerHeatIsSpecificHeatTimesMassTimesWarming()
{
    const QuestionRecord &record = question(5);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // The mass is given by the question, not by the picture.
    const QRegularExpressionMatch mass =
        QRegularExpression(QStringLiteral(u"массой (\\d+(?:,\\d+)?) кг"))
            .match(fromUtf8(record.QuestionText));
    QVERIFY(mass.hasMatch());
    const double m = firstNumber(mass.captured(1));
    QCOMPARE(m, 1.0);

    const double heat = valueOf(source.text(QStringLiteral("c"))) * m *
                        (valueOf(source.text(QStringLiteral("t2"))) -
                         valueOf(source.text(QStringLiteral("t1")))); // Q = c·m·(t2 − t1)
    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return states(answer, heat); }),
             correctLetter(record));
}

void QuestionPicturesLevel1Test::formulaIsTheFirstLaw()
{
    // Heat given to a gas goes into its internal energy and the work it does.
    const QuestionRecord &record = question(8);
    QCOMPARE(optionsWhere(record,
                          [](const QString &answer) {
                              return answer == QStringLiteral(u"первый закон термодинамики");
                          }),
             correctLetter(record));
}

void QuestionPicturesLevel1Test::idealEfficiencyComesFromTheTwoTemperatures()
{
    const QuestionRecord &record = question(10);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // The heat comes in from the upper temperature: the hotter one is drawn on top.
    const std::optional<SvgElement> heater = source.byId(QStringLiteral("T1"));
    const std::optional<SvgElement> cooler = source.byId(QStringLiteral("T2"));
    QVERIFY(heater && cooler);
    QVERIFY(heater->number(QStringLiteral("y")) < cooler->number(QStringLiteral("y")));
    const double hot = valueOf(heater->text);
    const double cold = valueOf(cooler->text);
    QVERIFY(hot > cold);

    const double efficiency = (hot - cold) / hot * 100; // ideal engine, in %
    QCOMPARE(
        optionsWhere(record, [&](const QString &answer) { return states(answer, efficiency); }),
        correctLetter(record));
}

QTEST_APPLESS_MAIN(QuestionPicturesLevel1Test)
#include "question_pictures_level1_test.moc"
