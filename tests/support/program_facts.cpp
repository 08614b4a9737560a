// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as JSON, what the screen reader test expects to hear, taken from
// the program's own tables: every picture's name and description, the answer
// key, the question texts, the mark every number of right answers earns, the progress marks'
// words and the credit line. The test then checks what is spoken against the program, not
// against a copy of its texts.
#include "bank/question_bank.h"
#include "engine/grading.h"
#include "layout/control_table.h"
#include "speech/descriptions.h"

#include "tests/support/table_controls.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace quiz;
using quiz::bank::FindQuestion;
using quiz::bank::QuestionRecord;
using quiz::engine::RunFields;
using quiz::engine::ShowGrade;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QJsonArray pictures;
    for (int n = 1; n <= kPictureCount; ++n)
        pictures.append(
            QJsonObject{{"name", QString::fromStdString(speech::pictureName(n))},
                        {"description", QString::fromUtf8(speech::pictureDescription(n))}});

    QJsonObject key;
    QJsonObject grades;
    QJsonObject questions;
    for (int level = 1; level <= kLevels; ++level) {
        QString letters;
        QJsonArray texts;
        for (int k = 1; k <= kQuestionsPerLevel; ++k) {
            const QuestionRecord &question = *FindQuestion(level, k);
            letters += QChar('A' + static_cast<int>(question.Correct));
            texts.append(QString::fromUtf8(question.QuestionText.data(),
                                           qsizetype(question.QuestionText.size())));
        }
        key[QString::number(level)] = letters;
        questions[QString::number(level)] = texts;

        // The picture seen after grading, for 0..10 right answers.
        QJsonArray seen;
        for (int right = 0; right <= kQuestionsPerLevel; ++right) {
            test::TableControls window;
            for (int n = kTitlePicture + 1; n <= kPictureCount; ++n)
                window.setVisible(image(n), false);
            RunFields fields;
            fields.Score[size_t(level - 1)] = std::int16_t(right);
            ShowGrade(window, fields);
            seen.append(pictureNumber(window.topPicture()));
        }
        grades[QString::number(level)] = seen;
    }

    QJsonObject marks;
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        marks[QString::number(k)] = QJsonObject{
            {"right", QString::fromStdString(speech::progressMarkText(k, MarkColorCorrect))},
            {"wrong", QString::fromStdString(speech::progressMarkText(k, MarkColorWrong))},
            {"pending", QString::fromStdString(speech::progressMarkText(k, ControlFaceColor))}};

    const QJsonObject facts{
        {"pictures", pictures},
        {"key", key},
        {"grades", grades},
        {"marks", marks},
        {"questions", questions},
        {"credit", QString::fromUtf8(layout::placeOf(Control::Label16).caption)}};
    const QByteArray json = QJsonDocument(facts).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
