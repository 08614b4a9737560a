// The pictures of level 3 ("сложный") against the answer key. Numbers, letters
// and graph points are read from the SVG sources, the answer is worked out from
// them with the physics, and it must be the option the bank marks as correct.
// So a changed number or a moved point in a picture, or a changed answer in the
// bank, fails here.
#include "question_pictures.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace quiz::test;

namespace {

// Checks the hardest level's question pictures against the bank's answer key. Each test reads
// labels, numbered points and polylines from a picture's SVG source and turns them into physical
// values through the helpers here and the two axes. It then works out the answer and requires that
// the option the bank marks correct is the one, and the only one, that states it. The data-driven
// test pins the exact wording of every label first, so the computing tests can parse those texts
// by simple rules such as the unit following the first space. Each test looks up its own picture
// and question numbers, and no state passes between tests.
constexpr int kLevel = 3;

// Gives the marked option as a 0-based index, the form the per-option loops below compare against;
// correctLetter gives the same option as a letter, 0 being A.
int correctIndex(const quiz::QuestionRecord &question)
{
    return static_cast<int>(question.Correct);
}

// The first number written in a text; NaN when there is none.
double firstNumber(const QString &written)
{
    const QList<double> numbers = numbersIn(written);
    // Returning NaN instead of failing lets callers check one result with std::isnan or
    // std::isfinite, since NaN also carries through any arithmetic done with it.
    return numbers.isEmpty() ? std::nan("") : numbers.first();
}

// A temperature label such as "373 К" in degrees Celsius; NaN for an unknown unit.
double celsius(const QString &label)
{
    const double value = firstNumber(label);
    // section(' ', 1) keeps everything after the first space, so "373 К" gives "К" and "212 °F"
    // gives "°F"; a label with more words after the number fits no branch and gives NaN.
    const QString unit = label.section(QLatin1Char(' '), 1);
    if (unit == QStringLiteral("°C"))
        return value;
    if (unit == QStringLiteral("К")) // Cyrillic, as Russian textbooks write kelvin
        return value - 273.15;
    // For example, 212 °F gives (212 − 32)·5/9 = 100 °C.
    if (unit == QStringLiteral("°F"))
        return (value - 32) * 5 / 9;
    return std::nan("");
}

// An amount of heat such as "0,5 ккал" in joules, given how many joules make a calorie.
double joules(const QString &label, double joulesPerCalorie)
{
    const double value = firstNumber(label);
    const QString unit = label.section(QLatin1Char(' '), 1);
    if (unit == QStringLiteral("Дж"))
        return value;
    if (unit == QStringLiteral("кДж"))
        return value * 1e3;
    if (unit == QStringLiteral("кал"))
        return value * joulesPerCalorie;
    // The factor comes from the picture rather than a constant: "0,5 ккал" at 4,2 J per calorie
    // gives 0,5 · 4,2 · 1000 = 2100 J.
    if (unit == QStringLiteral("ккал"))
        return value * joulesPerCalorie * 1e3;
    return std::nan("");
}

} // namespace

class QuestionPicturesLevel3Test : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs this with the slot of the same name without _data and runs that slot once for
    // each row added here.
    void dataTextsAreWrittenAsTheQuestionNeeds_data();
    void dataTextsAreWrittenAsTheQuestionNeeds();
    void threeGlassesHoldWaterOfOneTemperature();
    void equalHeatGivesEqualTemperatures();
    void waterStartsToCrystalliseAtTheStartOfTheZeroPlateau();
    void flattestLineHasTheSmallerHeatCapacity();
    void gasWorkFromAToBIsPressureTimesVolumeChange();
    void cycleOnTheScreenBelongsToADieselEngine();
    void engineEfficiencyIsTheOptionItRoundsTo();
};

void QuestionPicturesLevel3Test::dataTextsAreWrittenAsTheQuestionNeeds_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    // Units, letters and Russian notation exactly: Cyrillic К for kelvin and the
    // Cyrillic А and В of the question text, a decimal comma, a space before a unit.
    const auto row = [](const char *name, int picture, const char *id, const QString &expected) {
        // Rows are keyed by picture number, not question number, because the check opens ImageN
        // directly through pictureSource(int).
        QTest::newRow(name) << picture << QString::fromLatin1(id) << expected;
    };
    row("glass 1 in degrees Celsius", 26, "label-1", QStringLiteral("100 °C"));
    row("glass 2 in kelvin", 26, "label-2", QStringLiteral("373 К"));
    row("glass 3 in degrees Fahrenheit", 26, "label-3", QStringLiteral("212 °F"));
    for (const char *number : {"1", "2", "3"}) {
        row(qPrintable(QStringLiteral("glass number %1").arg(QLatin1String(number))), 26,
            qPrintable(QStringLiteral("number-%1").arg(QLatin1String(number))),
            QString::fromLatin1(number));
    }
    row("heat given on the left", 29, "heat-left", QStringLiteral("0,5 ккал"));
    row("heat given on the right", 29, "heat-right", QStringLiteral("2100 Дж"));
    row("calorie in joules", 29, "conversion", QStringLiteral("1 кал ≈ 4,2 Дж"));
    row("cooling graph temperature axis", 30, "axis-temperature", QStringLiteral("t (°C)"));
    row("cooling graph time axis", 30, "axis-time", QStringLiteral("t (ч)"));
    row("heat graph heat axis", 31, "axis-heat", QStringLiteral("Q (Дж)"));
    row("heat graph temperature axis", 31, "axis-temperature", QStringLiteral("t (°C)"));
    for (const char *number : {"1", "2", "3", "4"}) {
        row(qPrintable(QStringLiteral("cooling graph point %1").arg(QLatin1String(number))), 30,
            qPrintable(QStringLiteral("number-%1").arg(QLatin1String(number))),
            QString::fromLatin1(number));
        row(qPrintable(QStringLiteral("heat graph line %1").arg(QLatin1String(number))), 31,
            qPrintable(QStringLiteral("number-%1").arg(QLatin1String(number))),
            QString::fromLatin1(number));
    }
    row("pressure axis", 32, "axis-pressure", QStringLiteral("p (кПа)"));
    row("volume axis", 32, "axis-volume", QStringLiteral("V (м³)"));
    // The ids are Latin but the expected letters are Cyrillic, the same letters the work test uses
    // to look up the points.
    row("state А", 32, "letter-a", QStringLiteral("А"));
    row("state В", 32, "letter-b", QStringLiteral("В"));
    row("intake", 33, "step-1", QStringLiteral("1. Впуск воздуха."));
    row("compression", 33, "step-2", QStringLiteral("2. Адиабатное сжатие (впрыск топлива)."));
    row("power stroke", 33, "step-3", QStringLiteral("3. Рабочий ход."));
    row("exhaust", 33, "step-4", QStringLiteral("4. Выпуск."));
    // The efficiency test reads two numbers from this text, litres first and hours second, so
    // their order matters.
    row("fuel burnt", 34, "fuel", QStringLiteral("20 л бензина за 1 ч работы"));
    row("heat of combustion", 34, "heat-of-combustion", QStringLiteral("q = 46 МДж/кг"));
    row("density of petrol", 34, "density", QStringLiteral("ρ = 700 кг/м³"));
    row("engine power", 34, "power", QStringLiteral("N = 36 кВт"));
}

void QuestionPicturesLevel3Test::dataTextsAreWrittenAsTheQuestionNeeds()
{
    QFETCH(int, picture);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    const SvgSource source = pictureSource(picture);
    // Stopping here reports why the file did not load, instead of a misleading failure about a
    // missing id.
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    // Checking the element separately tells a missing id apart from a wrong text in the comparison
    // below.
    QVERIFY2(source.byId(id), qPrintable(QStringLiteral("no text with id ") + id));
    QCOMPARE(source.text(id), expected);
}

void QuestionPicturesLevel3Test::threeGlassesHoldWaterOfOneTemperature()
{
    const SvgSource source = pictureSource(26);
    QList<double> temperatures;
    for (int glass = 1; glass <= 3; ++glass) {
        const QString label = source.text(QStringLiteral("label-%1").arg(glass));
        const double t = celsius(label);
        QVERIFY2(!std::isnan(t),
                 qPrintable(QStringLiteral("cannot read the temperature ") + label));
        temperatures << t;
    }
    // The list always holds three values here, so both iterators are valid; the shown labels give
    // 100, 99,85 and 100, a spread of 0,15.
    const auto [coolest, hottest] = std::minmax_element(temperatures.cbegin(), temperatures.cend());
    // 373 К is 99,85 °C: within what a thermometer shows, the same as 100 °C.
    QVERIFY2(*hottest - *coolest <= 0.5, "the labels give different temperatures");

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 2);
    QVERIFY(question);
    // Every option containing the stem "одинаков" is collected, so the test fails when no option
    // says the temperatures are the same, when more than one does, or when the key marks another.
    QCOMPARE(optionsWhere(
                 *question,
                 [](const QString &answer) { return answer.contains(QStringLiteral("одинаков")); }),
             correctLetter(*question));
}

void QuestionPicturesLevel3Test::equalHeatGivesEqualTemperatures()
{
    const SvgSource source = pictureSource(29);
    // The amounts are in different units, so the picture must say how they compare.
    const QString conversion = source.text(QStringLiteral("conversion"));
    const QList<double> factor = numbersIn(conversion);
    QVERIFY2(factor.size() == 2 && factor[0] > 0 && conversion.contains(QStringLiteral("кал")) &&
                 conversion.endsWith(QStringLiteral(" Дж")),
             qPrintable(QStringLiteral("no calorie conversion: ") + conversion));
    // With "1 кал ≈ 4,2 Дж" the numbers are 1 and 4,2, giving 4,2 J per calorie; the check above
    // keeps the first one positive, so the division is defined.
    const double joulesPerCalorie = factor[1] / factor[0];
    const double left = joules(source.text(QStringLiteral("heat-left")), joulesPerCalorie);
    const double right = joules(source.text(QStringLiteral("heat-right")), joulesPerCalorie);
    QVERIFY(!std::isnan(left) && !std::isnan(right));

    // Same mass of water, same start: the glass given more heat ends up warmer.
    QString expected;
    // Differences under 1 J count as equal; with the shown labels both sides come to 2100 J, so
    // the expected answer is that the temperatures are the same.
    if (qAbs(left - right) < 1)
        expected = QStringLiteral("температуры одинаковы");
    else if (left > right)
        expected = QStringLiteral("в левом стакане выше");
    else
        expected = QStringLiteral("в правом стакане выше");

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 5);
    QVERIFY(question);
    QCOMPARE(optionsWhere(*question, [&](const QString &answer) { return answer == expected; }),
             correctLetter(*question));
}

void QuestionPicturesLevel3Test::waterStartsToCrystalliseAtTheStartOfTheZeroPlateau()
{
    const SvgSource source = pictureSource(30);
    const Axis time(source, Qt::Horizontal);
    const Axis temperature(source, Qt::Vertical);
    QVERIFY(time.isValid());
    QVERIFY(temperature.isValid());

    const QList<QPointF> line = source.series(QStringLiteral("cooling"));
    const QList<double> expectedTemperatures{100, 100, 0, 0};
    QList<QPointF> points; // (hours, °C)
    for (int number = 1; number <= 4; ++number) {
        const QString name = QString::number(number);
        const auto point = source.point(name);
        QVERIFY2(point, qPrintable(QStringLiteral("no point ") + name));
        // A point counts as a corner of the line when some vertex lies within 0.5 SVG units of it;
        // this does not check order along the line, only the time-order check below does.
        QVERIFY2(std::any_of(
                     line.cbegin(), line.cend(),
                     [&](const QPointF &vertex) { return QLineF(vertex, *point).length() < 0.5; }),
                 qPrintable(QStringLiteral("the line does not turn at point ") + name));
        // The red number must sit next to its own point.
        const auto label = source.byId(QStringLiteral("number-") + name);
        QVERIFY(label);
        const QPointF labelAt(label->number(QStringLiteral("x")),
                              label->number(QStringLiteral("y")));
        // The label's own x and y attributes are compared, so a number drawn more than 60 units
        // from its point fails.
        QVERIFY2(QLineF(labelAt, *point).length() < 60,
                 qPrintable(QStringLiteral("number far from point ") + name));

        // The axes map SVG coordinates to hours and degrees, so the expected plateau values are
        // checked in physical units within 1 °C.
        points << QPointF(time.valueAt(point->x()), temperature.valueAt(point->y()));
        QVERIFY2(
            qAbs(points.last().y() - expectedTemperatures[number - 1]) < 1,
            qPrintable(QStringLiteral("point %1 is at %2 °C").arg(name).arg(points.last().y())));
        if (number > 1)
            QVERIFY2(points.last().x() > points[number - 2].x(),
                     "the points are not in time order");
    }

    // Crystallisation starts where the falling line reaches 0 °C and levels off.
    int crystallisationStarts = 0;
    // Index i holds point i+1, so the first pair both near 0 °C names the earlier point: with 100,
    // 100, 0, 0 that is i = 2 and point 3. A found point is at least 1, so zero means none and
    // also ends the loop.
    for (int i = 0; i + 1 < points.size() && !crystallisationStarts; ++i) {
        if (qAbs(points[i].y()) < 1 && qAbs(points[i + 1].y()) < 1)
            crystallisationStarts = i + 1;
    }
    QVERIFY(crystallisationStarts);

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 6);
    QVERIFY(question);
    const QString point = QString::number(crystallisationStarts);
    QCOMPARE(optionsWhere(*question, [&](const QString &answer) { return answer == point; }),
             correctLetter(*question));
}

void QuestionPicturesLevel3Test::flattestLineHasTheSmallerHeatCapacity()
{
    const SvgSource source = pictureSource(31);
    std::optional<QPointF> origin;
    QString flattest;
    double smallestSlope = 0;
    double previousSlope = 0;
    for (const QString &name :
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) {
        const QList<QPointF> line = source.series(name);
        // Each numbered line must be a single straight segment, so its slope is just the ratio
        // between its two ends.
        QCOMPARE(line.size(), 2);
        if (!origin)
            origin = line.first();
        QCOMPARE(line.first(), *origin); // Q = C·t: every line starts at the origin

        // Heat capacity is the heat per degree: the slope, with y upwards.
        const double slope =
            (line.first().y() - line.last().y()) / (line.last().x() - line.first().x());
        QVERIFY2(slope > 0, qPrintable(QStringLiteral("line %1 does not rise").arg(name)));
        QVERIFY2(
            slope > previousSlope,
            qPrintable(QStringLiteral("line %1 is not steeper than the one before").arg(name)));
        previousSlope = slope;
        if (flattest.isEmpty() || slope < smallestSlope) {
            flattest = name;
            smallestSlope = slope;
        }
    }

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 7);
    QVERIFY(question);
    QCOMPARE(optionsWhere(*question, [&](const QString &answer) { return answer == flattest; }),
             correctLetter(*question));
}

void QuestionPicturesLevel3Test::gasWorkFromAToBIsPressureTimesVolumeChange()
{
    const SvgSource source = pictureSource(32);
    const Axis volume(source, Qt::Horizontal);
    const Axis pressure(source, Qt::Vertical);
    QVERIFY(volume.isValid());
    QVERIFY(pressure.isValid());

    const auto a = source.point(QStringLiteral("А"));
    const auto b = source.point(QStringLiteral("В"));
    QVERIFY2(a && b, "points А and В (Cyrillic) must be drawn");
    const double pA = pressure.valueAt(a->y());
    const double pB = pressure.valueAt(b->y());
    // Work is p·ΔV only at constant pressure, so the two states must read the same pressure within
    // 0.05 on the axis.
    QVERIFY2(qAbs(pA - pB) < 0.05, "the pressure changes between А and В");
    // The АВ series must be exactly these two points in this order, so the drawn segment cannot
    // end anywhere else.
    QCOMPARE(source.series(QStringLiteral("АВ")), (QList<QPointF>{*a, *b}));

    // At constant pressure A = p·ΔV, and кПа·м³ = кДж.
    const double work = pA * (volume.valueAt(b->x()) - volume.valueAt(a->x()));

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 8);
    QVERIFY(question);
    for (int index = 0; index < 4; ++index) {
        const QString answer = answerText(*question, index);
        QVERIFY2(answer.endsWith(QStringLiteral(" кДж")), qPrintable(answer));
        // The sign follows B minus A, so a state В drawn to the left of А gives negative work and
        // no option matches; within 0.5 кДж counts as a match, and only the marked index may
        // match.
        const bool matches = qAbs(firstNumber(answer) - work) < 0.5;
        QVERIFY2(matches == (index == correctIndex(*question)),
                 qPrintable(QStringLiteral("work is %1 кДж, option %2 is «%3»")
                                .arg(work)
                                .arg(index)
                                .arg(answer)));
    }
}

void QuestionPicturesLevel3Test::cycleOnTheScreenBelongsToADieselEngine()
{
    const SvgSource source = pictureSource(33);
    // SVG y grows downward, so an increasing y means each step is drawn below the one before;
    // starting from 0 requires the first step to sit below the top edge.
    double previousLine = 0;
    for (int step = 1; step <= 4; ++step) {
        const auto element = source.byId(QStringLiteral("step-%1").arg(step));
        QVERIFY(element);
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

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 9);
    QVERIFY(question);
    for (int index = 0; index < 4; ++index) {
        // The stem "дизельн" matches any grammatical ending, and exactly the marked option must
        // contain it.
        const bool namesDiesel = answerText(*question, index).contains(QStringLiteral("дизельн"));
        QCOMPARE(namesDiesel, index == correctIndex(*question));
    }
}

void QuestionPicturesLevel3Test::engineEfficiencyIsTheOptionItRoundsTo()
{
    const SvgSource source = pictureSource(34);
    // "20 л бензина за 1 ч работы" must give exactly two numbers, 20 and 1.
    const QList<double> fuel = numbersIn(source.text(QStringLiteral("fuel")));
    QCOMPARE(fuel.size(), 2);
    const double litres = fuel[0];
    const double hours = fuel[1];
    const double heatOfCombustion =
        firstNumber(source.text(QStringLiteral("heat-of-combustion"))) * 1e6;     // Дж/кг
    const double density = firstNumber(source.text(QStringLiteral("density")));   // кг/м³
    const double power = firstNumber(source.text(QStringLiteral("power"))) * 1e3; // Вт

    // η = useful work / heat of the burnt fuel = N·t / (q·ρ·V).
    const double efficiency =
        100 * power * hours * 3600 / (heatOfCombustion * density * litres * 1e-3);
    QVERIFY2(std::isfinite(efficiency), "cannot read the car's data");

    const quiz::QuestionRecord *question = quiz::FindQuestion(kLevel, 10);
    QVERIFY(question);
    // The options are whole percentages: the computed value rounds to one.
    QCOMPARE(optionsWhere(*question,
                          [&](const QString &answer) {
                              // A tolerance of 0.5 selects the nearest whole percentage, so 20,1 %
                              // matches an option written as "20 %" and no neighbouring one.
                              return answer.endsWith(QStringLiteral(" %")) &&
                                     qAbs(firstNumber(answer) - efficiency) < 0.5;
                          }),
             correctLetter(*question));
}

// QTEST_APPLESS_MAIN builds a main that runs every private slot in declaration order without
// creating a QApplication.
QTEST_APPLESS_MAIN(QuestionPicturesLevel3Test)

#include "question_pictures_level3_test.moc"
