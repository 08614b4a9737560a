// The pictures of level 2 ("средний") against the answer key. Where a question
// can only be answered from its picture, the numbers, letters and graph points
// are read from the picture's SVG source, the answer is worked out from them,
// and the bank must mark exactly that option as correct. So a changed number or
// a misplaced point in the art, or a changed answer, fails here.
#include "question_pictures.h"

#include <QtTest>

#include <functional>

using namespace quiz::test;

namespace {

constexpr int kLevel = 2;

const quiz::QuestionRecord &question(int number) { return questionOf(kLevel, number); }

// The source of the picture the window shows with question `number`.
SvgSource pictureOf(int number) { return pictureSource(question(number)); }

// The computed answer must be the marked one and no other option.
void expectOnlyCorrect(int number, const std::function<bool(const QString &)> &isComputedAnswer)
{
    const quiz::QuestionRecord &record = question(number);
    const int correct = static_cast<int>(record.Correct);
    for (int index = 0; index < 4; ++index) {
        const QString text = answerText(record, index);
        if (index == correct)
            QVERIFY2(isComputedAnswer(text), qPrintable(QStringLiteral("marked answer: ") + text));
        else
            QVERIFY2(!isComputedAnswer(text), qPrintable(QStringLiteral("also matches: ") + text));
    }
}

double numberOf(const SvgSource &picture, const QString &id)
{
    const QList<double> numbers = numbersIn(picture.text(id));
    return numbers.size() == 1 ? numbers.first() : qQNaN();
}

} // namespace

class QuestionPicturesLevel2Test : public QObject {
    Q_OBJECT

private slots:
    // What the student reads, letter for letter: units, Latin letters, minus signs.
    void dataTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("cast iron: name") << 5 << "iron-name"
                                         << "чугун";
        QTest::newRow("cast iron: heat capacity") << 5 << "iron-c"
                                                  << "c = 540 Дж/(кг·°C)";
        QTest::newRow("steel: name") << 5 << "steel-name"
                                     << "сталь";
        QTest::newRow("steel: heat capacity") << 5 << "steel-c"
                                              << "c = 500 Дж/(кг·°C)";
        QTest::newRow("curve: temperature axis") << 6 << "axis-temperature"
                                                 << "t, °C";
        QTest::newRow("curve: time axis") << 6 << "axis-time"
                                          << "t, ч";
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
                << 6 << QStringLiteral("label-") + QLatin1String(letter)
                << QString::fromLatin1(letter);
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
                                          << "μ — ?";
    }
    void dataTexts()
    {
        QFETCH(int, number);
        QFETCH(QString, id);
        QFETCH(QString, text);
        const auto element = pictureOf(number).byId(id);
        QVERIFY2(element, qPrintable(QStringLiteral("no text with id ") + id));
        QCOMPARE(element->text, text);
    }

    // Equal masses get equal heat, so the one with the smaller heat capacity
    // per kilogram warms faster.
    void fasterHeatingBody()
    {
        const SvgSource picture = pictureOf(5);
        const double iron = numberOf(picture, QStringLiteral("iron-c"));
        const double steel = numberOf(picture, QStringLiteral("steel-c"));
        QVERIFY(iron > 0 && steel > 0);
        QVERIFY(iron != steel);
        const QString faster =
            steel < iron ? QStringLiteral("стальное") : QStringLiteral("чугунное");
        expectOnlyCorrect(5, [&](const QString &answer) { return answer == faster; });
    }

    // Melting and boiling are the two level parts of the curve; evaporation is
    // the higher one.
    void evaporationSegment()
    {
        const SvgSource picture = pictureOf(6);
        const Axis time(picture, Qt::Horizontal);
        const Axis temperature(picture, Qt::Vertical);
        QVERIFY(time.isValid());
        QVERIFY(temperature.isValid());

        // The tick labels stand at their ticks.
        for (const auto &label : picture.byClass(QStringLiteral("tick-label-x")))
            QCOMPARE(qRound(time.valueAt(label.number(QStringLiteral("x")))),
                     qRound(numbersIn(label.text).value(0)));
        for (const auto &label : picture.byClass(QStringLiteral("tick-label-y"))) {
            const double middle =
                label.number(QStringLiteral("y")) - 11; // baseline to middle of the digits
            QVERIFY(qAbs(temperature.valueAt(middle) - numbersIn(label.text).value(0)) < 5);
        }

        const QStringList names = {"A", "B", "C", "D", "E"};
        const QList<double> expectedTemperatures = {-50, 0, 0, 100, 100};
        const QList<QPointF> line = picture.series(QStringLiteral("1"));
        QCOMPARE(line.size(), names.size());
        QList<QPointF> values; // (hours, °C)
        for (qsizetype i = 0; i < names.size(); ++i) {
            const auto point = picture.point(names[i]);
            QVERIFY2(point, qPrintable(QStringLiteral("no point ") + names[i]));
            QCOMPARE(line[i], *point);
            const auto label = picture.byId(QStringLiteral("label-") + names[i]);
            QVERIFY(label);
            const QPointF at(label->number(QStringLiteral("x")),
                             label->number(QStringLiteral("y")));
            QVERIFY2(QLineF(at, *point).length() < 60,
                     qPrintable(names[i] + QStringLiteral(" is far from its point")));
            values << QPointF(time.valueAt(point->x()), temperature.valueAt(point->y()));
            QVERIFY2(qAbs(values[i].y() - expectedTemperatures[i]) < 0.5, qPrintable(names[i]));
            if (i > 0)
                QVERIFY2(values[i].x() > values[i - 1].x(),
                         qPrintable(names[i] + QStringLiteral(" is not later")));
        }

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
        expectOnlyCorrect(6, [&](const QString &answer) { return answer == boiling; });
    }

    // η = A / (q·m): useful work over the heat the burnt fuel gives.
    void tractorEfficiency()
    {
        const SvgSource picture = pictureOf(10);
        const double work = numberOf(picture, QStringLiteral("work"));      // МДж
        const double mass = numberOf(picture, QStringLiteral("fuel-mass")); // кг
        const double heat = numberOf(picture, QStringLiteral("fuel-heat")); // МДж/кг
        QVERIFY(work > 0 && mass > 0 && heat > 0);
        const double percent = work / (heat * mass) * 100;
        expectOnlyCorrect(10, [&](const QString &answer) {
            const QList<double> numbers = numbersIn(answer);
            return answer.endsWith(QStringLiteral(" %")) && numbers.size() == 1 &&
                   qAbs(numbers.first() - percent) < 0.05;
        });
    }
};

QTEST_APPLESS_MAIN(QuestionPicturesLevel2Test)
#include "question_pictures_level2_test.moc"
