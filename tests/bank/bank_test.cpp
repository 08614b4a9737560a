// SPDX-License-Identifier: GPL-3.0-or-later
// The question table and the two operations on it, without widgets.
#include "bank/question_bank.h"
#include "tests/support/model/table_controls.h"
#include "tests/support/requirements/requirements.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace quiz;
using quiz::bank::FindQuestion;
using quiz::bank::QuestionBank;
using quiz::bank::QuestionRecord;
using quiz::bank::ShowQuestion;
using quiz::test::model::TableControls;

namespace {

using quiz::test::requirements::kKey;

// Uses the view's explicit size, so the text need not be null-terminated.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Only ASCII letters count, so Cyrillic capitals such as А and В never make a text Latin.
bool hasLatinLetter(const QString &s)
{
    for (QChar c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    }
    return false;
}

} // namespace

class BankTest : public QObject {
    Q_OBJECT

private slots:
    void answerKey_data();
    void answerKey();
    void findQuestionOutsideTheTable_data();
    void findQuestionOutsideTheTable();
    void quotedQuestionsWordForWord_data();
    void quotedQuestionsWordForWord();
    void textsFollowTheWritingRules();
    void recurringTextsAreStoredOnce();
    void showQuestionReplacesTextsAndKeepsTheSelection();
    void teachersKeyIsTheTable();
};

void BankTest::answerKey_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("firstPicture");
    // Question n of a level must show image(firstPicture + n − 1): level 2, question 3 gives image
    // 17.
    QTest::newRow("level 1") << 1 << kKey[0] << 5;
    QTest::newRow("level 2") << 2 << kKey[1] << 15;
    QTest::newRow("level 3") << 3 << kKey[2] << 25;
}

void BankTest::answerKey()
{
    QFETCH(int, level);
    QFETCH(QString, key);
    QFETCH(int, firstPicture);
    for (int number = 1; number <= 10; ++number) {
        const QuestionRecord *question = FindQuestion(level, number);
        QVERIFY(question);
        QCOMPARE(question->Level, level);
        QCOMPARE(question->Number, number);
        // The correct answer is an offset from 'A', compared with the key's letter for that
        // question.
        QCOMPARE(QChar('A' + int(question->Correct)), key[number - 1]);
        QCOMPARE(question->Picture(), image(firstPicture + number - 1));
    }
}

void BankTest::findQuestionOutsideTheTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    // Each row lies outside levels 1 to 3 or numbers 1 to 10; FindQuestion must give null for
    // every one.
    QTest::newRow("number 0") << 2 << 0;
    QTest::newRow("number 11, the end of a run") << 1 << 11;
    QTest::newRow("level 0") << 0 << 1;
    QTest::newRow("level 4") << 4 << 1;
    QTest::newRow("negative") << -1 << -1;
}

void BankTest::findQuestionOutsideTheTable()
{
    QFETCH(int, level);
    QFETCH(int, number);
    QCOMPARE(FindQuestion(level, number), nullptr);
}

void BankTest::quotedQuestionsWordForWord_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("molecules") << 1 << 1 << "Движение молекул называется…"
                               << QStringList{"тепловым движением", "броуновским движением",
                                              "диффузией", "другой вариант ответа"};
    QTest::newRow("working stroke, 4 down to 1")
        << 1 << 9 << "Какой такт является рабочим в ДВС?" << QStringList{"4", "3", "2", "1"};
    QTest::newRow("evaporation graph, Latin letters")
        << 2 << 6 << "По графику определите участок, соответствующий испарению"
        << QStringList{"AB", "BC", "CD", "DE"};
    QTest::newRow("heat capacity graph")
        << 3 << 7 << "По графику определите у какого тела меньшая теплоемкость"
        << QStringList{"1", "2", "3", "4"};
    QTest::newRow("car engine efficiency") << 3 << 10 << "Вычислите КПД двигателя автомобиля"
                                           << QStringList{"18 %", "20 %", "22 %", "24 %"};
}

void BankTest::quotedQuestionsWordForWord()
{
    QFETCH(int, level);
    QFETCH(int, number);
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    // Dereferenced without a check; every row names a question within the table.
    const QuestionRecord &record = *FindQuestion(level, number);
    QCOMPARE(text(record.QuestionText), question);
    // Answers are compared in letter order, A to D.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(text(record.AnswerTexts[size_t(i)]), answers[i]);
}

void BankTest::textsFollowTheWritingRules()
{
    for (const QuestionRecord &record : QuestionBank) {
        const QString question = text(record.QuestionText);
        const QByteArray where = QStringLiteral("level %1 question %2: %3")
                                     .arg(record.Level)
                                     .arg(record.Number)
                                     .arg(question)
                                     .toUtf8();
        // Lengths count QString UTF-16 units: 22 to 87 for a question, and 1 to 54 for an answer
        // below.
        QVERIFY2(question.size() >= 22 && question.size() <= 87, where);
        // Three full stops are rejected; questions end with the single ellipsis character instead,
        // as in "Движение молекул называется…".
        QVERIFY2(!question.contains(QLatin1String("...")), where);
        QVERIFY2(!hasLatinLetter(question), where);
        for (std::string_view answerText : record.AnswerTexts) {
            const QString answer = text(answerText);
            QVERIFY2(answer.size() >= 1 && answer.size() <= 54, where + " / " + answer.toUtf8());
            // Latin letters only name the segments of the evaporation graph.
            const bool latinAllowed = record.Level == 2 && record.Number == 6;
            QVERIFY2(hasLatinLetter(answer) == latinAllowed, where + " / " + answer.toUtf8());
            // Numbers and units are separated by a space: "20 %", "2500 Дж".
            QVERIFY2(!answer.contains(QRegularExpression("\\d[%ДдкК]")), answer.toUtf8());
        }
    }
    // The gas states are named by the Cyrillic capitals drawn in their graph.
    const QString gasWork = text(FindQuestion(3, 8)->QuestionText);
    // Checks that these state names are present; Latin letters were already ruled out by the loop
    // above.
    QVERIFY(gasWork.contains(QString::fromUtf8("состояния А")));
    QVERIFY(gasWork.contains(QString::fromUtf8("состояние В")));
}

void BankTest::recurringTextsAreStoredOnce()
{
    auto answer = [](int level, int number, int letter) {
        return FindQuestion(level, number)->AnswerTexts[size_t(letter)];
    };
    // Compares pointer and length, so the same text held in two separate copies fails: recurring
    // answers must share one storage.
    auto sameStorage = [](std::string_view a, std::string_view b) {
        return a.data() == b.data() && a.size() == b.size();
    };
    // Answer D of level 2, question 5 is the reference the three level 3 answers below must share.
    const std::string_view notEnoughData = answer(2, 5, 3);
    QVERIFY(sameStorage(answer(3, 1, 3), notEnoughData));
    QVERIFY(sameStorage(answer(3, 4, 3), notEnoughData));
    QVERIFY(sameStorage(answer(3, 5, 3), notEnoughData));
    QVERIFY(sameStorage(answer(2, 10, 3), answer(3, 10, 1)));
    QCOMPARE(text(answer(3, 10, 1)), QString("20 %"));
    for (int letter = 0; letter < 4; ++letter) {
        // Level 1, question 9 lists its answers in reverse of level 3, question 6: its letter 0
        // shares storage with letter 3 there.
        QVERIFY(sameStorage(answer(1, 9, letter), answer(3, 6, 3 - letter)));
        QVERIFY(sameStorage(answer(3, 6, letter), answer(3, 7, letter)));
    }
}

void BankTest::showQuestionReplacesTextsAndKeepsTheSelection()
{
    // Hides every mark and every picture after the title and selects B, so ShowQuestion's effects
    // can be seen against that start.
    TableControls window;
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        window.setVisible(progressMark(k), false);
    for (int n = kTitlePictureNumber + 1; n <= kPictureCount; ++n)
        window.setVisible(image(n), false);
    window.select(answerOption(AnswerLetter::B));

    // Two questions shown in turn; the first stays visible, and what follows checks the texts and
    // top picture of the second.
    ShowQuestion(window, *FindQuestion(3, 3));
    ShowQuestion(window, *FindQuestion(3, 4));

    const QuestionRecord &shown = *FindQuestion(3, 4);
    QCOMPARE(window.at(kQuestionLabel).caption, std::string(shown.QuestionText));
    for (int letter = 0; letter < 4; ++letter)
        QCOMPARE(window.at(label(2 + letter)).caption,
                 std::string(shown.AnswerTexts[size_t(letter)]));
    QVERIFY(window.at(progressMark(3)).visible && window.at(progressMark(4)).visible);
    QVERIFY(window.at(questionPicture(3, 3)).visible && window.at(questionPicture(3, 4)).visible);
    QCOMPARE(window.topPicture(), questionPicture(3, 4));
    // ShowQuestion leaves the selection and the marks' colours alone: B stays selected and all ten
    // marks keep the face colour.
    QVERIFY(window.value(answerOption(AnswerLetter::B)));
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(window.at(progressMark(k)).backColor, ControlFaceColor);
}

// The teachers' key (docs/ru/teacher-key.md, which nothing installs) gives
// every question of the table, word for word, with its right letter and the
// answer that letter shows: a key that had drifted from the table would have
// teachers mark right answers wrong.
void BankTest::teachersKeyIsTheTable()
{
    QFile file(QStringLiteral(TEACHER_KEY));
    // A failure to open reports the TEACHER_KEY path itself.
    QVERIFY2(file.open(QIODevice::ReadOnly), TEACHER_KEY);
    const QString key = QString::fromUtf8(file.readAll());
    static const QRegularExpression kLevel(QStringLiteral("^## Уровень «(.+)»$"));
    // Captures number, question, letter and answer; the last column may hold any text.
    static const QRegularExpression kRow(
        QStringLiteral("^\\| (\\d+) \\| (.+) \\| ([ABCD]): (.+) \\| .* \\|$"));
    const QStringList levels{"простой", "средний", "сложный"};
    // Level stays 0 until the first heading, so a row above it finds no question and fails.
    int level = 0;
    int rows = 0;
    for (const QString &line : key.split(QLatin1Char('\n'))) {
        if (const auto heading = kLevel.match(line); heading.hasMatch()) {
            // An unknown level name gives indexOf −1, so level 0 and a failure.
            level = int(levels.indexOf(heading.captured(1))) + 1;
            QVERIFY2(level > 0, qPrintable(line));
            continue;
        }
        const auto row = kRow.match(line);
        if (!row.hasMatch())
            continue;
        const QuestionRecord *question = FindQuestion(level, row.captured(1).toInt());
        QVERIFY2(question, qPrintable(line));
        ++rows;
        QCOMPARE(row.captured(2), text(question->QuestionText));
        const auto correct = static_cast<int>(question->Correct);
        QCOMPARE(row.captured(3), QString(QChar('A' + correct)));
        QCOMPARE(row.captured(4), text(question->AnswerTexts[size_t(correct)]));
    }
    // Rows must number kLevels · kQuestionsPerLevel, so a row missing from the key fails here.
    QCOMPARE(rows, kLevels * kQuestionsPerLevel);
}

QTEST_APPLESS_MAIN(BankTest)
#include "bank_test.moc"
