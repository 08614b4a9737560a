// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as JSON, the facts the tests check the program against: the
// control table, the questions (as shown and as heard), what each picture
// says and how it is described, the answer key, the mark picture every
// number of right answers earns, the progress marks' words, the credit
// line, the whole runs and the spoken runs. One program for both its
// readers: the Linux build makes it for the screen reader test
// (program_facts), the web build for Node.js for the browser tests
// (web_test_data.js), so the two cannot disagree. The answer key is the
// written one (answer_key.h), not the question table's.
#include "bank/question_bank.h"
#include "controls/controls.h"
#include "controls/roles.h"
#include "engine/grading.h"
#include "layout/control_table.h"
#include "layout/small_screen.h"
#include "speech/descriptions.h"
#include "speech/news.h"
#include "tests/support/facts/json_text.h"
#include "tests/support/model/table_controls.h"
#include "tests/support/requirements/answer_key.h"
#include "tests/support/requirements/spoken_runs.h"
#include "tests/support/requirements/touch_target.h"
#include "tests/support/requirements/whole_runs.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace quiz;

using quiz::test::quoted;

const char *kindName(layout::ControlKind kind)
{
    switch (kind) {
    case layout::ControlKind::GroupBox:
        return "GroupBox";
    case layout::ControlKind::OptionButton:
        return "OptionButton";
    case layout::ControlKind::PushButton:
        return "PushButton";
    case layout::ControlKind::BoxedLabel:
        return "BoxedLabel";
    case layout::ControlKind::CreditLine:
        return "CreditLine";
    case layout::ControlKind::Picture:
        break;
    }
    return "Picture";
}

template <typename List, typename Item>
void printList(const char *name, const List &list, Item item)
{
    std::printf("\"%s\": [", name);
    bool first = true;
    for (const auto &entry : list) {
        std::printf("%s\n  ", first ? "" : ",");
        item(entry);
        first = false;
    }
    std::printf("]");
}

// The picture seen after grading a level with 0 to 10 right answers.
std::vector<int> markPictures(int level)
{
    std::vector<int> seen;
    for (int right = 0; right <= kQuestionsPerLevel; ++right) {
        test::model::TableControls window;
        for (int n = kTitlePictureNumber + 1; n <= kPictureCount; ++n)
            window.setVisible(image(n), false);
        engine::RunFields fields;
        fields.Score[size_t(level - 1)] = std::int16_t(right);
        engine::ShowGrade(window, fields);
        seen.push_back(pictureNumber(window.topPicture()));
    }
    return seen;
}

// The control of each role of controls/roles.h, by its name: the browser
// tests read the screen in these words (tests/web/lib/roles.js), so that
// the numbering stays roles.h's alone. Lists run by level, by question
// number or from the bottom of the stack; the answers' are by letter, the
// grade pictures' by grade.
void printRoles()
{
    const auto name = [](Control control) { return quoted(controlName(control)); };
    const auto list = [&name](int first, int last, auto control) {
        std::string out = "[";
        for (int n = first; n <= last; ++n)
            out += (n == first ? "" : ", ") + name(control(n));
        return out + "]";
    };
    const auto byLetter = [&name](Control (*control)(AnswerLetter)) {
        std::string out = "{";
        for (int n = 0; n < kAnswerCount; ++n) {
            const auto letter = static_cast<AnswerLetter>(n);
            out += std::string(n == 0 ? "" : ", ") + '"' + letterChar(letter) +
                   "\": " + name(control(letter));
        }
        return out + "}";
    };
    std::printf("\"roles\": {");
    const std::pair<const char *, Control> single[] = {
        {"window", kWindow},
        {"levelGroup", kLevelGroup},
        {"questionGroup", kQuestionGroup},
        {"answerGroup", kAnswerGroup},
        {"gradeButton", kGradeButton},
        {"enterButton", kEnterButton},
        {"okButton", kOkButton},
        {"questionLabel", kQuestionLabel},
        {"creditLine", kCreditLine},
        {"titlePicture", kTitlePicture},
        {"endPicture", kEndPicture},
    };
    for (const auto &[role, control] : single)
        std::printf("\n  \"%s\": %s,", role, name(control).c_str());
    std::printf("\n  \"levelOptions\": %s,", list(1, kLevels, levelOption).c_str());
    std::printf("\n  \"answerOptions\": %s,", byLetter(answerOption).c_str());
    std::printf("\n  \"answerLabels\": %s,", byLetter(answerLabel).c_str());
    std::printf("\n  \"progressMarks\": %s,", list(1, kQuestionsPerLevel, progressMark).c_str());
    std::printf("\n  \"pictures\": %s,", list(1, kPictureCount, image).c_str());
    std::printf("\n  \"levelPictures\": %s,", list(1, kLevels, levelPicture).c_str());
    std::printf("\n  \"questionPictures\": [");
    for (int level = 1; level <= kLevels; ++level)
        std::printf("%s%s", level == 1 ? "" : ", ",
                    list(1, kQuestionsPerLevel, [level](int question) {
                        return questionPicture(level, question);
                    }).c_str());
    std::printf("],\n  \"gradePictures\": {");
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade)
        std::printf("%s\"%d\": %s", grade == kLowestGrade ? "" : ", ", grade,
                    name(gradePicture(grade)).c_str());
    std::printf("}}");
}

} // namespace

int main()
{
    std::printf("{");
    std::printf("\"clientSize\": {\"width\": %d, \"height\": %d},\n", layout::kClientSize.width,
                layout::kClientSize.height);
    std::printf("\"smallestTarget\": %d,\n", test::requirements::kSmallestTarget);
    std::printf("\"legiblePictureSide\": %d,\n", layout::kLegiblePictureSide);
    std::printf("\"title\": %s,\n", quoted(layout::kWindowTitle).c_str());
    // A colour as the browser reports a computed colour.
    const auto css = [](Color bgr) {
        return "\"rgb(" + std::to_string(bgr & 0xFF) + ", " + std::to_string(bgr >> 8 & 0xFF) +
               ", " + std::to_string(bgr >> 16 & 0xFF) + ")\"";
    };
    std::printf("\"greyed\": {\"title\": %s, \"caption\": %s},\n",
                css(layout::kGreyedTitleColor).c_str(), css(layout::kGreyedCaptionColor).c_str());
    std::printf("\"platform\": {\"highlight\": %s, \"buttonText\": %s},\n",
                css(layout::kPageHighlightColor).c_str(),
                css(layout::kPageButtonTextColor).c_str());
    printList("controls", layout::controlPlaces(), [](const layout::ControlPlace &place) {
        std::printf("{\"name\": %s, \"kind\": \"%s\", \"container\": %s, \"x\": %d, \"y\": %d, "
                    "\"width\": %d, \"height\": %d, \"caption\": %s, \"pointSize\": %g}",
                    quoted(controlName(place.control)).c_str(), kindName(place.kind),
                    quoted(controlName(place.container)).c_str(), place.geometry.x,
                    place.geometry.y, place.geometry.width, place.geometry.height,
                    quoted(place.caption).c_str(), place.pointSize);
    });
    std::printf(",\n");
    printList("focusOrder", layout::focusOrder(),
              [](Control c) { std::printf("%s", quoted(controlName(c)).c_str()); });
    std::printf(",\n");
    printList("readingOrder", layout::readingOrder(),
              [](Control c) { std::printf("%s", quoted(controlName(c)).c_str()); });
    std::printf(",\n");
    // Each question as shown and as a screen reader is given it: the
    // question as it is told when it comes up, the answer options by their
    // accessible names.
    printList("questions", bank::QuestionBank, [](const bank::QuestionRecord &q) {
        std::string options;
        for (size_t n = 0; n < q.AnswerTexts.size(); ++n)
            options += (n == 0 ? "" : ", ") +
                       quoted(speech::answerOptionName(char('A' + n), q.AnswerTexts[n]));
        std::printf("{\"level\": %d, \"number\": %d, \"text\": %s, \"heard\": %s, "
                    "\"answers\": [%s, %s, %s, %s], \"optionNames\": [%s], \"picture\": %s}",
                    q.Level, q.Number, quoted(q.QuestionText).c_str(),
                    quoted(speech::spokenText(q.QuestionText)).c_str(),
                    quoted(q.AnswerTexts[0]).c_str(), quoted(q.AnswerTexts[1]).c_str(),
                    quoted(q.AnswerTexts[2]).c_str(), quoted(q.AnswerTexts[3]).c_str(),
                    options.c_str(), quoted(controlName(q.Picture())).c_str());
    });
    std::printf(",\n\"pictures\": [");
    for (int n = 1; n <= kPictureCount; ++n)
        std::printf("%s\n  {\"name\": %s, \"accessibleName\": %s, \"alt\": %s, "
                    "\"description\": %s}",
                    n == 1 ? "" : ",", quoted(controlName(image(n))).c_str(),
                    quoted(speech::pictureName(n)).c_str(), quoted(speech::pictureNews(n)).c_str(),
                    quoted(speech::pictureDescription(n)).c_str());
    std::printf("],\n");
    // By level ("1" to "3"), the number of the picture seen for 0 to 10
    // right answers.
    std::printf("\"grades\": {");
    for (int level = 1; level <= kLevels; ++level) {
        std::printf("%s\"%d\": [", level == 1 ? "" : ", ", level);
        const char *separator = "";
        for (int picture : markPictures(level)) {
            std::printf("%s%d", separator, picture);
            separator = ", ";
        }
        std::printf("]");
    }
    std::printf("},\n");
    // By question number ("1" to "10"), the words of its progress mark.
    std::printf("\"marks\": {");
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        std::printf("%s\n  \"%d\": {\"right\": %s, \"wrong\": %s, \"pending\": %s}",
                    k == 1 ? "" : ",", k,
                    quoted(speech::progressMarkText(k, MarkColorCorrect)).c_str(),
                    quoted(speech::progressMarkText(k, MarkColorWrong)).c_str(),
                    quoted(speech::progressMarkText(k, ControlFaceColor)).c_str());
    std::printf("},\n");
    std::printf("\"credit\": %s,\n", quoted(layout::placeOf(kCreditLine).caption).c_str());
    printList("key", test::requirements::kKey, [](const char *key) { std::printf("\"%s\"", key); });
    std::printf(",\n");
    printList(
        "wholeRuns", test::requirements::kWholeRuns, [](const test::requirements::WholeRun &run) {
            std::printf("{\"name\": %s, \"level\": %d, \"answers\": \"%s\", \"verdicts\": \"%s\", "
                        "\"markPicture\": %s}",
                        quoted(run.name).c_str(), run.level, run.answers, run.verdicts,
                        quoted(controlName(image(run.markPicture))).c_str());
        });
    std::printf(",\n");
    printList("spokenRuns", test::requirements::kSpokenRuns,
              [](const test::requirements::SpokenRun &run) {
                  std::printf("{\"name\": %s, \"atStart\": %s, ", quoted(run.name).c_str(),
                              quoted(run.atStart).c_str());
                  printList("steps", run.steps, [](const test::requirements::SpokenStep &step) {
                      std::printf("{\"click\": %s, \"focus\": %s, \"news\": %s, \"reached\": %s}",
                                  quoted(step.click).c_str(), quoted(step.focus).c_str(),
                                  quoted(step.news).c_str(),
                                  step.reached ? quoted(step.reached).c_str() : "null");
                  });
                  std::printf("}");
              });
    std::printf(",\n");
    printRoles();
    std::printf("}\n");
    return 0;
}
