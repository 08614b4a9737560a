// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/click_report.h"

#include "controls/roles.h"
#include "speech/descriptions.h"
#include "speech/news.h"

namespace quiz::speech {

namespace {

// Pairs the option control with a name built from its letter and the caption of the matching
// answer label in `state`; reportClick passes the after state, so the name follows the answer now
// shown.
NameChange answerOptionNameIn(const WindowState &state, AnswerLetter letter)
{
    return {answerOption(letter),
            answerOptionName(letterChar(letter), state[answerLabel(letter)].caption)};
}

// The name comes only from the mark's back colour through progressMarkText, so a change of colour
// alone is enough to rename a mark.
NameChange progressMarkNameIn(const WindowState &state, int number)
{
    return {progressMark(number), progressMarkText(number, state[progressMark(number)].backColor)};
}

} // namespace

std::vector<NameChange> namesOf(const WindowState &state)
{
    std::vector<NameChange> names;
    // Reserves exactly what the two loops push: one entry per answer option, then one per progress
    // mark.
    names.reserve(kAnswerCount + kQuestionsPerLevel);
    for (int n = 0; n < kAnswerCount; ++n)
        names.push_back(answerOptionNameIn(state, static_cast<AnswerLetter>(n)));
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        names.push_back(progressMarkNameIn(state, k));
    return names;
}

ClickReport reportClick(const WindowState &before, const WindowState &after,
                        std::optional<Control> focused)
{
    ClickReport report;
    report.news = newsAfterClick(before, after);
    report.renamedButtons = renamedButtonNews(before, after);
    report.focus = focusAfterClick(after, focused);
    report.pictureOnTop = after.pictureOnTop();
    report.pictureChanged = report.pictureOnTop != before.pictureOnTop();

    // An option is renamed only where its label's caption differs between the states; answersShown
    // turns true as soon as any label in `after` holds a non-empty caption.
    for (int n = 0; n < kAnswerCount; ++n) {
        const auto letter = static_cast<AnswerLetter>(n);
        if (after[answerLabel(letter)].caption != before[answerLabel(letter)].caption)
            report.names.push_back(answerOptionNameIn(after, letter));
        report.answersShown = report.answersShown || !after[answerLabel(letter)].caption.empty();
    }
    // A question's mark shows with it, so a new question is told by a new
    // mark even where two questions were worded alike.
    report.questionChanged = after[kQuestionLabel].caption != before[kQuestionLabel].caption;
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        const window::ControlState &was = before[progressMark(k)];
        const window::ControlState &is = after[progressMark(k)];
        // This compares the mark's own visible flag, not isShown, so a mark hidden through its
        // container alone is not renamed here.
        if (is.backColor != was.backColor || is.visible != was.visible)
            report.names.push_back(progressMarkNameIn(after, k));
        // A mark that has just become shown (isShown, so its containers count) marks a new
        // question even where the question label's caption stayed the same.
        report.questionChanged = report.questionChanged || (after.isShown(progressMark(k)) &&
                                                            !before.isShown(progressMark(k)));
    }
    return report;
}

} // namespace quiz::speech
