// What the tests of the question pictures share: the source of a question's
// picture and its texts as Qt strings.
#pragma once

#include "bank/question_bank.h"
#include "svg_source.h"

#include <QtGlobal>

#include <string_view>

namespace quiz::test {

inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Question `number` of `level`; the test stops when the bank has none.
inline const QuestionRecord &questionOf(int level, int number)
{
    const QuestionRecord *record = FindQuestion(level, number);
    if (!record)
        qFatal("level %d has no question %d", level, number);
    return *record;
}

inline QString answerText(const QuestionRecord &record, int index)
{
    return fromUtf8(record.AnswerTexts[size_t(index)]);
}

inline QString letterOf(int index) { return QString(QLatin1Char(char('A' + index))); }

// The letters of the options `isComputedAnswer` accepts, "B" for one: compared
// with the key's letter, it fails both when no option is the computed answer
// and when a distractor is one too.
template <typename Accepts>
QString optionsWhere(const QuestionRecord &record, Accepts isComputedAnswer)
{
    QString letters;
    for (int index = 0; index < 4; ++index) {
        if (isComputedAnswer(answerText(record, index)))
            letters += letterOf(index);
    }
    return letters;
}

inline QString correctLetter(const QuestionRecord &record) { return letterOf(int(record.Correct)); }

// The SVG source of picture ImageN, from the art folder.
inline SvgSource pictureSource(int picture)
{
    return SvgSource(QStringLiteral(ART_DIR "/Image%1.svg").arg(picture));
}

// The source of the picture the window shows with a question.
inline SvgSource pictureSource(const QuestionRecord &record)
{
    return pictureSource(int(record.Picture) - int(Control::Image1) + 1);
}

} // namespace quiz::test
