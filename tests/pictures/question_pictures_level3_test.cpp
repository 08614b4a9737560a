// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of level 3 ("сложный") against the answer key. Numbers, letters
// and graph points are read from the pictures' SVG sources, the answer is
// worked out from them with the physics, and it must be the option the bank
// marks as correct and no other. So a changed number or a moved point in a
// picture, or a changed answer in the bank, fails here.
#include "tests/support/pictures/question_pictures.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace quiz;
using namespace quiz::test;
using quiz::bank::QuestionRecord;

namespace {

// Every slot below runs the same way: it fetches the record through question(), loads the record's
// SVG with pictureSource and stops if the source is invalid, then reads texts, named points,
// series or axes from it. It derives the answer and compares the letter optionsWhere picks with a
// predicate against correctLetter. The celsius and joules helpers turn labels with units into
// common units, and they give NaN for a unit they do not know, so the calling check fails instead
// of computing with a wrong value. dataTexts_data lists the exact strings by picture and id for
// compareDataText. Other slots check the drawing itself, so the art can neither contradict the
// physics nor give the answer away.
constexpr int kLevel = 3;

// Fixes the level, so each slot passes only the question number within it, for example question(8)
// for the gas-work picture.
const QuestionRecord &question(int number) { return questionOf(kLevel, number); }

// A temperature label such as "373 К" in degrees Celsius; NaN for an unknown unit.
double celsius(const QString &label)
{
    // The number and the unit are split at the first space, so a label written without a space has
    // an empty unit and yields NaN.
    const double value = firstNumber(label);
    // section(' ', 1) keeps everything after the first space: "212 °F" gives "°F", and "373 К"
    // gives the Cyrillic "К".
    const QString unit = label.section(QLatin1Char(' '), 1);
    if (unit == QStringLiteral("°C"))
        return value;
    // "373 К" gives 373 − 273.15 = 99.85 °C.
    if (unit == QStringLiteral("К")) // Cyrillic, as Russian textbooks write kelvin
        return value - 273.15;
    // "212 °F" gives (212 − 32)·5/9 = 100 °C.
    if (unit == QStringLiteral("°F"))
        return (value - 32) * 5 / 9;
    // Callers test for this with std::isnan and fail the check.
    return std::nan("");
}

// An amount of heat such as "0,5 ккал" in joules, given how many joules make a calorie.
double joules(const QString &label, double joulesPerCalorie)
{
    const double value = firstNumber(label);
    const QString unit = label.section(QLatin1Char(' '), 1);
    // The unit must match exactly, so "дж" or "Дж." are not recognised and fall through to NaN.
    if (unit == QStringLiteral("Дж"))
        return value;
    if (unit == QStringLiteral("кДж"))
        return value * 1e3;
    if (unit == QStringLiteral("кал"))
        return value * joulesPerCalorie;
    // "0,5 ккал" with 4.2 J per calorie gives 0.5·4.2·1000 = 2100 J, the same amount as the "2100
    // Дж" on the other side.
    if (unit == QStringLiteral("ккал"))
        return value * joulesPerCalorie * 1e3;
    return std::nan("");
}

} // namespace

// QTest runs each private slot as its own test, and it runs dataTexts once for each row added by
// dataTexts_data.
class QuestionPicturesLevel3Test : public QObject {
    Q_OBJECT

private slots:
    void dataTexts_data();
    void dataTexts();
    void threeGlassesHoldWaterOfOneTemperature();
    void thermometerColumnsCannotBeComparedByEye();
    void equalHeatGivesEqualTemperatures();
    void waterStartsToCrystalliseAtTheStartOfTheZeroPlateau();
    void condensationLastsLongerThanFreezing();
    void flattestLineHasTheSmallerHeatCapacity();
    void gasWorkFromAToBIsPressureTimesVolumeChange();
    void cycleOnTheScreenBelongsToADieselEngine();
    void engineEfficiencyIsTheOptionItRoundsTo();
};

void QuestionPicturesLevel3Test::dataTexts_data()
{
    // Units, letters and Russian notation exactly: Cyrillic К for kelvin and the
    // Cyrillic А and В of the question text, a decimal comma, a space before a unit.
    addDataTextColumns();
    // Each row holds the question number of the picture, the id of a text in its SVG and the exact
    // string that text must show.
    QTest::newRow("glass 1 in degrees Celsius") << 2 << "label-1"
                                                << "100 °C";
    QTest::newRow("glass 2 in kelvin") << 2 << "label-2"
                                       << "373 К";
    QTest::newRow("glass 3 in degrees Fahrenheit") << 2 << "label-3"
                                                   << "212 °F";
    // The glasses are told apart only by these drawn numbers, so each must be present and must
    // read 1, 2 or 3.
    for (int glass = 1; glass <= 3; ++glass) {
        QTest::addRow("glass number %d", glass)
            << 2 << QStringLiteral("number-%1").arg(glass) << QString::number(glass);
    }
    QTest::newRow("heat given on the left") << 5 << "heat-left"
                                            << "0,5 ккал";
    QTest::newRow("heat given on the right") << 5 << "heat-right"
                                             << "2100 Дж";
    QTest::newRow("calorie in joules") << 5 << "conversion"
                                       << "1 кал ≈ 4,2 Дж";
    QTest::newRow("cooling graph temperature axis") << 6 << "axis-temperature"
                                                    << "t (°C)";
    QTest::newRow("cooling graph time axis") << 6 << "axis-time"
                                             << "t (ч)";
    QTest::newRow("heat graph heat axis") << 7 << "axis-heat"
                                          << "Q (Дж)";
    QTest::newRow("heat graph temperature axis") << 7 << "axis-temperature"
                                                 << "t (°C)";
    // The ids number-1 to number-4 repeat in pictures 6 and 7, but the two rows name different
    // pictures, so they never clash.
    for (int number = 1; number <= 4; ++number) {
        QTest::addRow("cooling graph point %d", number)
            << 6 << QStringLiteral("number-%1").arg(number) << QString::number(number);
        QTest::addRow("heat graph line %d", number)
            << 7 << QStringLiteral("number-%1").arg(number) << QString::number(number);
    }
    QTest::newRow("pressure axis") << 8 << "axis-pressure"
                                   << "p (кПа)";
    QTest::newRow("volume axis") << 8 << "axis-volume"
                                 << "V (м³)";
    QTest::newRow("state А") << 8 << "letter-a"
                             << "А";
    QTest::newRow("state В") << 8 << "letter-b"
                             << "В";
    QTest::newRow("intake") << 9 << "step-1"
                            << "1. Впуск воздуха.";
    QTest::newRow("compression") << 9 << "step-2"
                                 << "2. Адиабатное сжатие (впрыск топлива).";
    QTest::newRow("power stroke") << 9 << "step-3"
                                  << "3. Рабочий ход.";
    QTest::newRow("exhaust") << 9 << "step-4"
                             << "4. Выпуск.";
    QTest::newRow("fuel burnt") << 10 << "fuel"
                                << "20 л бензина за 1 ч работы";
    QTest::newRow("heat of combustion") << 10 << "heat-of-combustion"
                                        << "q = 46 МДж/кг";
    QTest::newRow("density of petrol") << 10 << "density"
                                       << "ρ = 700 кг/м³";
    QTest::newRow("engine power") << 10 << "power"
                                  << "N = 36 кВт";
}

void QuestionPicturesLevel3Test::dataTexts() { compareDataText(kLevel); }

void QuestionPicturesLevel3Test::threeGlassesHoldWaterOfOneTemperature()
{
    const QuestionRecord &record = question(2);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    QList<double> temperatures;
    // Any label that celsius cannot read stops the test here, before the temperatures are
    // compared.
    for (int glass = 1; glass <= 3; ++glass) {
        const QString label = source.text(QStringLiteral("label-%1").arg(glass));
        const double t = celsius(label);
        QVERIFY2(!std::isnan(t),
                 qPrintable(QStringLiteral("cannot read the temperature ") + label));
        temperatures << t;
    }
    // minmax_element returns iterators into temperatures. With 100, 99.85 and 100 the spread is
    // 0.15, inside the 0.5 allowed.
    const auto [coolest, hottest] = std::minmax_element(temperatures.cbegin(), temperatures.cend());
    // 373 К is 99,85 °C: within what a thermometer shows, the same as 100 °C.
    QVERIFY2(*hottest - *coolest <= 0.5, "the labels give different temperatures");

    // Matching on the stem "одинаков" accepts any inflected form of "the same" in an option's
    // wording.
    QCOMPARE(optionsWhere(
                 record,
                 [](const QString &answer) { return answer.contains(QStringLiteral("одинаков")); }),
             correctLetter(record));
}

void QuestionPicturesLevel3Test::thermometerColumnsCannotBeComparedByEye()
{
    // The labels must be converted to see that the temperatures are equal: liquid
    // columns standing at one height would give the answer away without it.
    const SvgSource source = pictureSource(question(2));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    // An empty list would make the pairwise loop below pass without checking anything, so it is
    // rejected first.
    const QList<SvgElement> columns = source.byClass(QStringLiteral("column"));
    QVERIFY2(!columns.isEmpty(), "the liquid columns of the thermometers have class \"column\"");
    QList<double> tops;
    for (const SvgElement &column : columns) {
        // Comparing y values means something only when every column is drawn in the same
        // coordinate frame.
        QCOMPARE(column.frame, columns.first().frame); // one scale for all
        // The column's y attribute is the top of the liquid, because SVG y grows downward.
        tops << column.number(QStringLiteral("y"));
    }
    // Every pair is checked, not just neighbours: for three columns that is pairs (1,2), (1,3) and
    // (2,3), each at least 40 units apart.
    for (qsizetype i = 0; i < tops.size(); ++i) {
        for (qsizetype j = i + 1; j < tops.size(); ++j) {
            QVERIFY2(qAbs(tops[i] - tops[j]) >= 40,
                     qPrintable(QStringLiteral("columns %1 and %2 stand at one height (%3, %4)")
                                    .arg(i + 1)
                                    .arg(j + 1)
                                    .arg(tops[i])
                                    .arg(tops[j])));
        }
    }
}

void QuestionPicturesLevel3Test::equalHeatGivesEqualTemperatures()
{
    const QuestionRecord &record = question(5);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    // The amounts are in different units, so the picture must say how they compare.
    const QString conversion = source.text(QStringLiteral("conversion"));
    // "1 кал ≈ 4,2 Дж" yields the numbers [1, 4.2], so the factor below is 4.2/1. The check also
    // requires "кал" in the text and the text to end in " Дж".
    const QList<double> factor = numbersIn(conversion);
    QVERIFY2(factor.size() == 2 && factor[0] > 0 && conversion.contains(QStringLiteral("кал")) &&
                 conversion.endsWith(QStringLiteral(" Дж")),
             qPrintable(QStringLiteral("no calorie conversion: ") + conversion));
    const double joulesPerCalorie = factor[1] / factor[0];
    const double left = joules(source.text(QStringLiteral("heat-left")), joulesPerCalorie);
    const double right = joules(source.text(QStringLiteral("heat-right")), joulesPerCalorie);
    QVERIFY(!std::isnan(left) && !std::isnan(right));

    // Same mass of water, same start: the glass given more heat ends up warmer.
    QString expected;
    // A tolerance of 1 J keeps rounding from deciding the case. 2100 J against 2100 J selects
    // "температуры одинаковы".
    if (qAbs(left - right) < 1)
        expected = QStringLiteral("температуры одинаковы");
    else if (left > right)
        expected = QStringLiteral("в левом стакане выше");
    else
        expected = QStringLiteral("в правом стакане выше");

    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return answer == expected; }),
             correctLetter(record));
}

void QuestionPicturesLevel3Test::waterStartsToCrystalliseAtTheStartOfTheZeroPlateau()
{
    const QuestionRecord &record = question(6);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const Axis time(source, Qt::Horizontal);
    const Axis temperature(source, Qt::Vertical);
    QVERIFY(time.isValid());
    QVERIFY(temperature.isValid());

    // The vertices of the drawn line come from the series named "cooling". The labelled points
    // must lie on it.
    const QList<QPointF> line = source.series(QStringLiteral("cooling"));
    const QList<double> expectedTemperatures{100, 100, 0, 0};
    QList<QPointF> points; // (hours, °C)
    for (int number = 1; number <= 4; ++number) {
        const QString name = QString::number(number);
        const std::optional<QPointF> point = source.point(name);
        QVERIFY2(point, qPrintable(QStringLiteral("no point ") + name));
        // Each labelled point must coincide, within 0.5 units, with some vertex of the line, which
        // means the line turns there.
        QVERIFY2(std::any_of(
                     line.cbegin(), line.cend(),
                     [&](const QPointF &vertex) { return QLineF(vertex, *point).length() < 0.5; }),
                 qPrintable(QStringLiteral("the line does not turn at point ") + name));
        // The red number must sit next to its own point.
        const std::optional<SvgElement> label = source.byId(QStringLiteral("number-") + name);
        QVERIFY(label);
        const QPointF labelAt(label->number(QStringLiteral("x")),
                              label->number(QStringLiteral("y")));
        // 60 units is the largest gap allowed between a red number and the point it labels.
        QVERIFY2(QLineF(labelAt, *point).length() < 60,
                 qPrintable(QStringLiteral("number far from point ") + name));

        points << QPointF(time.valueAt(point->x()), temperature.valueAt(point->y()));
        // With the expected 100, 100, 0 and 0 °C, points 1–2 form the plateau at 100 °C and points
        // 3–4 the plateau at 0 °C, each within 1 °C.
        QVERIFY2(
            qAbs(points.last().y() - expectedTemperatures[number - 1]) < 1,
            qPrintable(QStringLiteral("point %1 is at %2 °C").arg(name).arg(points.last().y())));
        // points[number - 2] is the point added just before this one, so the times must strictly
        // increase.
        if (number > 1)
            QVERIFY2(points.last().x() > points[number - 2].x(),
                     "the points are not in time order");
    }

    // Crystallisation starts where the falling line reaches 0 °C and levels off.
    int crystallisationStarts = 0;
    // This finds the first pair of neighbours that are both near 0 °C. With the expected points
    // that is i = 2, so crystallisationStarts becomes 3, which means point "3".
    for (int i = 0; i + 1 < points.size() && !crystallisationStarts; ++i) {
        if (qAbs(points[i].y()) < 1 && qAbs(points[i + 1].y()) < 1)
            crystallisationStarts = i + 1;
    }
    // The value stored is always i + 1 ≥ 1, so 0 can only mean that no plateau at 0 °C was found.
    QVERIFY(crystallisationStarts);

    const QString point = QString::number(crystallisationStarts);
    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return answer == point; }),
             correctLetter(record));
}

void QuestionPicturesLevel3Test::condensationLastsLongerThanFreezing()
{
    // Cooled steadily, steam gives off about 2300 kJ/kg as it condenses and water
    // about 340 kJ/kg as it freezes: the plateau at 100 °C (1–2) must be the longer.
    const SvgSource source = pictureSource(question(6));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const Axis time(source, Qt::Horizontal);
    QVERIFY(time.isValid());
    QList<double> hours;
    for (const QString &name :
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) {
        const std::optional<QPointF> point = source.point(name);
        QVERIFY2(point, qPrintable(QStringLiteral("no point ") + name));
        hours << time.valueAt(point->x());
    }
    // Points 1–2 bound the plateau at 100 °C and points 3–4 the plateau at 0 °C. Their hours come
    // from the time axis.
    const double condensation = hours[1] - hours[0];
    const double freezing = hours[3] - hours[2];
    QVERIFY2(freezing > 0, "the 0 °C plateau has no length");
    // The heats imply a ratio near 2300/340 ≈ 6.8. Asking for only twice as long leaves room in
    // the drawing while keeping the order clear.
    QVERIFY2(
        condensation >= 2 * freezing,
        qPrintable(
            QStringLiteral("condensation %1 h, freezing %2 h").arg(condensation).arg(freezing)));
}

void QuestionPicturesLevel3Test::flattestLineHasTheSmallerHeatCapacity()
{
    const QuestionRecord &record = question(7);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    std::optional<QPointF> origin;
    QString flattest;
    double smallestSlope = 0;
    double previousSlope = 0;
    for (const QString &name :
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) {
        const QList<QPointF> line = source.series(name);
        // Each line must be a single straight segment, so its two points fix its slope.
        QCOMPARE(line.size(), 2);
        if (!origin)
            origin = line.first();
        // The first line's start becomes the reference, and every later line must start exactly
        // there.
        QCOMPARE(line.first(), *origin); // Q = C·t: every line starts at the origin

        // Heat capacity is the heat per degree: the slope, with y upwards.
        const double slope =
            (line.first().y() - line.last().y()) / (line.last().x() - line.first().x());
        QVERIFY2(slope > 0, qPrintable(QStringLiteral("line %1 does not rise").arg(name)));
        QVERIFY2(
            slope > previousSlope,
            qPrintable(QStringLiteral("line %1 is not steeper than the one before").arg(name)));
        previousSlope = slope;
        // An empty name marks the first line, since smallestSlope starts at 0 and no rising line
        // would be smaller than it.
        if (flattest.isEmpty() || slope < smallestSlope) {
            flattest = name;
            smallestSlope = slope;
        }
    }

    QCOMPARE(optionsWhere(record, [&](const QString &answer) { return answer == flattest; }),
             correctLetter(record));
}

void QuestionPicturesLevel3Test::gasWorkFromAToBIsPressureTimesVolumeChange()
{
    const QuestionRecord &record = question(8);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    const Axis volume(source, Qt::Horizontal);
    const Axis pressure(source, Qt::Vertical);
    QVERIFY(volume.isValid());
    QVERIFY(pressure.isValid());

    // The names are the Cyrillic letters А and В, as the question text writes them. Latin letters
    // would not be found.
    const std::optional<QPointF> a = source.point(QStringLiteral("А"));
    const std::optional<QPointF> b = source.point(QStringLiteral("В"));
    QVERIFY2(a && b, "points А and В (Cyrillic) must be drawn");
    const double pA = pressure.valueAt(a->y());
    const double pB = pressure.valueAt(b->y());
    // Equal pressure at А and В, within 0.05 кПа, is what allows A = p·ΔV to be used below.
    QVERIFY2(qAbs(pA - pB) < 0.05, "the pressure changes between А and В");
    // The segment АВ must run exactly from А to В and contain nothing else, so the drawn process
    // is the one measured.
    QCOMPARE(source.series(QStringLiteral("АВ")), (QList<QPointF>{*a, *b}));

    // At constant pressure A = p·ΔV, and кПа·м³ = кДж.
    const double work = pA * (volume.valueAt(b->x()) - volume.valueAt(a->x()));

    // Every option is in кДж, so the number alone tells them apart.
    for (int index = 0; index < 4; ++index)
        QVERIFY2(answerText(record, index).endsWith(QStringLiteral(" кДж")),
                 qPrintable(answerText(record, index)));
    // Since every option is in кДж, comparing numbers within 0.5 is enough. For example, 200 кПа
    // over a change from 1 to 3 м³ is 400 кДж.
    QCOMPARE(
        optionsWhere(record,
                     [&](const QString &answer) { return qAbs(firstNumber(answer) - work) < 0.5; }),
        correctLetter(record));
}

void QuestionPicturesLevel3Test::cycleOnTheScreenBelongsToADieselEngine()
{
    const QuestionRecord &record = question(9);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    // previousLine starts at 0, so step 1 must have a y above 0, and each later step must sit
    // lower on the screen, since y grows downward.
    double previousLine = 0;
    for (int step = 1; step <= 4; ++step) {
        const std::optional<SvgElement> element = source.byId(QStringLiteral("step-%1").arg(step));
        QVERIFY(element);
        // The text must start with the step's own number, a period and a space, so "1. " for step
        // 1.
        QVERIFY2(element->text.startsWith(QStringLiteral("%1. ").arg(step)),
                 qPrintable(element->text));
        const double line = element->number(QStringLiteral("y"));
        QVERIFY2(line > previousLine, "the steps are not listed top to bottom in order");
        previousLine = line;
    }

    // Air alone drawn in and fuel injected into the compressed air: a diesel.
    const bool diesel =
        source.text(QStringLiteral("step-1")).contains(QStringLiteral("воздуха")) &&
        source.text(QStringLiteral("step-2")).contains(QStringLiteral("впрыск топлива"));
    QVERIFY(diesel);

    QCOMPARE(optionsWhere(
                 record,
                 [](const QString &answer) { return answer.contains(QStringLiteral("дизельн")); }),
             correctLetter(record));
}

void QuestionPicturesLevel3Test::engineEfficiencyIsTheOptionItRoundsTo()
{
    const QuestionRecord &record = question(10);
    const SvgSource source = pictureSource(record);
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    // "20 л бензина за 1 ч работы" yields [20, 1]: litres first, then hours, in the order written.
    const QList<double> fuel = numbersIn(source.text(QStringLiteral("fuel")));
    QCOMPARE(fuel.size(), 2);
    const double litres = fuel[0];
    const double hours = fuel[1];
    const double heatOfCombustion =
        firstNumber(source.text(QStringLiteral("heat-of-combustion"))) * 1e6;     // Дж/кг
    // The density stays in кг/м³. The litres are turned into cubic metres by the 1e-3 in the
    // formula below.
    const double density = firstNumber(source.text(QStringLiteral("density")));   // кг/м³
    const double power = firstNumber(source.text(QStringLiteral("power"))) * 1e3; // Вт

    // η = useful work / heat of the burnt fuel = N·t / (q·ρ·V).
    const double efficiency =
        100 * power * hours * 3600 / (heatOfCombustion * density * litres * 1e-3);
    // With the data rows, 36 000 W·3600 s = 129.6 MJ of work against 46e6·700·0.02 = 644 MJ of
    // fuel heat gives about 20.1 %. A value that cannot be read, or zero litres, makes the result
    // non-finite.
    QVERIFY2(std::isfinite(efficiency), "cannot read the car's data");

    // The options are whole percentages: the computed value rounds to one.
    QCOMPARE(optionsWhere(record,
                          [&](const QString &answer) {
                              // An option matches when it ends in " %" and its number is within
                              // 0.5 of the computed value, so 20.1 selects "20 %".
                              return answer.endsWith(QStringLiteral(" %")) &&
                                     qAbs(firstNumber(answer) - efficiency) < 0.5;
                          }),
             correctLetter(record));
}

// The tests need no QApplication instance, so QTest creates none and runs only this object's
// slots.
QTEST_APPLESS_MAIN(QuestionPicturesLevel3Test)
#include "question_pictures_level3_test.moc"
