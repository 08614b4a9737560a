// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the question pictures share: the question and the source
// of its picture, its texts as Qt strings, the numbers written in a text, the
// check of a picture's data texts and the check of a computed answer against
// the key.
#pragma once

#include "bank/question_bank.h"
#include "tests/support/pictures/svg_source.h"

#include <QTest>
#include <QtGlobal>

#include <cmath>
#include <string_view>

namespace quiz::test {

inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Question `number` of `level`; the test stops when the bank has none.
inline const bank::QuestionRecord &questionOf(int level, int number)
{
    const bank::QuestionRecord *record = bank::FindQuestion(level, number);
    if (!record)
        qFatal("level %d has no question %d", level, number);
    return *record;
}

// The first number written in a text; NaN when there is none.
inline double firstNumber(const QString &written)
{
    const QList<double> numbers = numbersIn(written);
    return numbers.isEmpty() ? std::nan("") : numbers.first();
}

inline QString answerText(const bank::QuestionRecord &record, int index)
{
    return fromUtf8(record.AnswerTexts[size_t(index)]);
}

inline QString letterOf(int index) { return QString(QLatin1Char(char('A' + index))); }

// The letters of the options `isComputedAnswer` accepts, "B" for one: compared
// with the key's letter, it fails both when no option is the computed answer
// and when a distractor is one too.
template <typename Accepts>
QString optionsWhere(const bank::QuestionRecord &record, Accepts isComputedAnswer)
{
    QString letters;
    for (int index = 0; index < 4; ++index) {
        if (isComputedAnswer(answerText(record, index)))
            letters += letterOf(index);
    }
    return letters;
}

inline QString correctLetter(const bank::QuestionRecord &record)
{
    return letterOf(int(record.Correct));
}

// The SVG source of picture ImageN, from the art folder.
inline SvgSource pictureSource(int picture)
{
    return SvgSource(QStringLiteral(ART_DIR "/Image%1.svg").arg(picture));
}

// The source of the picture the window shows with a question.
inline SvgSource pictureSource(const bank::QuestionRecord &record)
{
    return pictureSource(int(record.Picture()) - int(kTitlePicture) + 1);
}

// The columns of a level's table of data texts: in the picture of question
// `question`, the text with id `id` reads `text` letter for letter.
inline void addDataTextColumns()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
}

// The check of one row of addDataTextColumns()'s table.
inline void compareDataText(int level)
{
    QFETCH(int, question);
    QFETCH(QString, id);
    QFETCH(QString, text);
    const SvgSource source = pictureSource(questionOf(level, question));
    QVERIFY2(source.isValid(), qPrintable(source.errorString()));
    QVERIFY2(source.byId(id), qPrintable(QStringLiteral("no text with id ") + id));
    QCOMPARE(source.text(id), text);
}

} // namespace quiz::test
