// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of level 2 ("средний") against the answer key. Where a question
// can only be answered from its picture, the numbers, letters and graph points
// are read from the picture's SVG source, the answer is worked out from them,
// and it must be the option the bank marks as correct and no other. So a
// changed number or a misplaced point in the art, or a changed answer, fails
// here.
#include "tests/support/pictures/question_pictures.h"

#include <QTest>

using namespace quiz;
using namespace quiz::test;
using quiz::bank::QuestionRecord;

namespace {

constexpr int kLevel = 2;

const QuestionRecord &question(int number) { return questionOf(kLevel, number); }

// The one number written in the text with that id; NaN when there is not
// exactly one.
double onlyNumber(const SvgSource &source, const QString &id)
{
    const QList<double> numbers = numbersIn(source.text(id));
    return numbers.size() == 1 ? numbers.first() : qQNaN();
}

} // namespace

class QuestionPicturesLevel2Test : public QObject {
    Q_OBJECT

private slots:
    void dataTexts_data();
    void dataTexts();
    void bodyWithTheSmallerHeatCapacityWarmsFaster();
    void ballsOfEqualMassAreAlmostAlike();
    void boilingIsTheHigherLevelPartOfTheCurve();
    void tractorEfficiencyIsWorkOverFuelHeat();
};

void QuestionPicturesLevel2Test::dataTexts_data()
{
    // Units, Latin letters and minus signs exactly.
    addDataTextColumns();
    QTest::newRow("cast iron: name") << 5 << "iron-name"
                                     << "чугун";
    QTest::newRow("cast iron: heat capacity") << 5 << "iron-c"
                                              << "c = 540 Дж/(кг·°C)";
    QTest::newRow("steel: name") << 5 << "steel-name"
                                 << "сталь";
    QTest::newRow("steel: heat capacity") << 5 << "steel-c"
                                          << "c = 500 Дж/(кг·°C)";
    QTest::newRow("balls: equal mass") << 5 << "equal-mass"
                                       << "m₁ = m₂";
    QTest::newRow("curve: temperature axis") << 6 << "axis-temperature"
                                             << "t (°C)";
    QTest::newRow("curve: time axis") << 6 << "axis-time"
                                      << "t (ч)";
    QTest::newRow("curve: mark -50") << 6 << "tick-minus-50"
                                     << "−50";
    QTest::newRow("curve: mark 0") << 6 << "tick-0"
                                   << "0";
    QTest::newRow("curve: mark 50") << 6 << "tick-50"
                                    << "50";
    QTest::newRow("curve: mark 100") << 6 << "tick-100"
                                     << "100";
    for (const char *letter : {"A", "B", "C", "D", "E"}) {
        QTest::addRow("curve: point %s", letter)
            << 6 << QStringLiteral("label-") + QLatin1String(letter) << QString::fromLatin1(letter);
    }
    QTest::newRow("engine: valves") << 9 << "valves-closed"
                                    << "оба клапана закрыты";
    QTest::newRow("tractor: work") << 10 << "work"
                                   << "A = 17,2 МДж";
    QTest::newRow("tractor: fuel") << 10 << "fuel"
                                   << "дизельное топливо";
    QTest::newRow("tractor: fuel mass") << 10 << "fuel-mass"
                                        << "m = 2 кг";
    QTest::newRow("tractor: heat of combustion") << 10 << "fuel-heat"
                                                 << "q = 43 МДж/кг";
    QTest::newRow("tractor: unknown") << 10 << "unknown"
                                      << "η — ?";
}

void QuestionPicturesLevel2Test::dataTexts() { compareDataText(kLevel); }

void QuestionPicturesLevel2Test::bodyWithTheSmallerHeatCapacityWarmsFaster()
{
    const QuestionRecord &record = question(5);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // Equal masses get equal heat, so the one with the smaller heat capacity
    // per kilogram warms faster.
    const double iron = onlyNumber(source, QStringLiteral("iron-c"));
    const double steel = onlyNumber(source, QStringLiteral("steel-c"));
    QVERIFY(iron > 0 && steel > 0);
    QVERIFY(iron != steel);
    const QString faster = steel < iron ? QStringLiteral("стальное") : QStringLiteral("чугунное");
    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return answer == faster; }),
             correctLetter(record));
}

void QuestionPicturesLevel2Test::ballsOfEqualMassAreAlmostAlike()
{
    // The question says the balls have equal mass, and the picture writes it
    // (dataTexts). Steel (about 7,8 g/cm³) is a little denser than cast iron
    // (about 7,1 g/cm³), so at equal mass its ball is about 3 % smaller
    // across: drawn larger it would contradict the question, drawn clearly
    // smaller its size would point at the answer.
    const SvgSource source = pictureSource(question(5));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const std::optional<SvgElement> iron = source.byId(QStringLiteral("iron-ball"));
    const std::optional<SvgElement> steel = source.byId(QStringLiteral("steel-ball"));
    QVERIFY2(iron && steel, "the balls must have the ids iron-ball and steel-ball");
    QCOMPARE(iron->frame, steel->frame); // one scale for both
    const double ironRadius = iron->number(QStringLiteral("r"));
    const double steelRadius = steel->number(QStringLiteral("r"));
    QVERIFY2(ironRadius > 0 && steelRadius > 0, "the balls must be circles with a radius");
    QVERIFY2(steelRadius < ironRadius && steelRadius >= 0.95 * ironRadius,
             qPrintable(QStringLiteral("steel ball radius %1, cast-iron ball radius %2")
                            .arg(steelRadius)
                            .arg(ironRadius)));
}

void QuestionPicturesLevel2Test::boilingIsTheHigherLevelPartOfTheCurve()
{
    const QuestionRecord &record = question(6);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const Axis time(source, Qt::Horizontal);
    const Axis temperature(source, Qt::Vertical);
    QVERIFY(time.isValid());
    QVERIFY(temperature.isValid());

    // The tick labels stand at their ticks.
    for (const SvgElement &label : source.byClass(QStringLiteral("tick-label-x")))
        QCOMPARE(qRound(time.valueAt(label.number(QStringLiteral("x")))),
                 qRound(numbersIn(label.text).value(0)));
    for (const SvgElement &label : source.byClass(QStringLiteral("tick-label-y"))) {
        const double middle =
            label.number(QStringLiteral("y")) - 11; // baseline to middle of the digits
        QVERIFY(qAbs(temperature.valueAt(middle) - numbersIn(label.text).value(0)) < 5);
    }

    const QStringList names = {"A", "B", "C", "D", "E"};
    const QList<double> expectedTemperatures = {-50, 0, 0, 100, 100};
    const QList<QPointF> line = source.series(QStringLiteral("1"));
    QCOMPARE(line.size(), names.size());
    QList<QPointF> values; // (hours, °C)
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<QPointF> point = source.point(names[i]);
        QVERIFY2(point, qPrintable(QStringLiteral("no point ") + names[i]));
        QCOMPARE(line[i], *point);
        // The letter must sit next to its own point.
        const std::optional<SvgElement> label = source.byId(QStringLiteral("label-") + names[i]);
        QVERIFY(label);
        const QPointF labelAt(label->number(QStringLiteral("x")),
                              label->number(QStringLiteral("y")));
        QVERIFY2(QLineF(labelAt, *point).length() < 60,
                 qPrintable(names[i] + QStringLiteral(" is far from its point")));
        values << QPointF(time.valueAt(point->x()), temperature.valueAt(point->y()));
        QVERIFY2(qAbs(values[i].y() - expectedTemperatures[i]) < 0.5, qPrintable(names[i]));
        if (i > 0)
            QVERIFY2(values[i].x() > values[i - 1].x(),
                     qPrintable(names[i] + QStringLiteral(" is not later")));
    }

    // Melting and boiling are the two level parts of the curve; boiling is
    // the higher one.
    QStringList levels;
    double boilingTemperature = -qInf();
    QString boiling;
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (qAbs(values[i].y() - values[i - 1].y()) > 0.5)
            continue;
        levels << names[i - 1] + names[i];
        if (values[i].y() > boilingTemperature) {
            boilingTemperature = values[i].y();
            boiling = names[i - 1] + names[i];
        }
    }
    QCOMPARE(levels.size(), 2);
    QCOMPARE(boilingTemperature, 100.0);
    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return answer == boiling; }),
             correctLetter(record));
}

void QuestionPicturesLevel2Test::tractorEfficiencyIsWorkOverFuelHeat()
{
    const QuestionRecord &record = question(10);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));

    // η = A / (q·m): useful work over the heat the burnt fuel gives.
    const double work = onlyNumber(source, QStringLiteral("work"));      // МДж
    const double mass = onlyNumber(source, QStringLiteral("fuel-mass")); // кг
    const double heat = onlyNumber(source, QStringLiteral("fuel-heat")); // МДж/кг
    QVERIFY(work > 0 && mass > 0 && heat > 0);
    const double percent = work / (heat * mass) * 100;
    QCOMPARE(optionsWhere(record,
                          [&](const QString &answer) {
                              const QList<double> numbers = numbersIn(answer);
                              return answer.endsWith(QStringLiteral(" %")) && numbers.size() == 1 &&
                                     qAbs(numbers.first() - percent) < 0.05;
                          }),
             correctLetter(record));
}

QTEST_APPLESS_MAIN(QuestionPicturesLevel2Test)
#include "question_pictures_level2_test.moc"
