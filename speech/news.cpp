// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/news.h"

#include "controls/roles.h"
#include "speech/descriptions.h"

#include <string_view>
#include <vector>

namespace quiz::speech {

namespace {

// A text that ends as a sentence ends; a question keeps its question mark.
// Words quoted at the end that close with their own «!», «?» or «…» end the
// sentence too: Russian puts no full stop after such a closing quote.
std::string sentence(std::string text)
{
    std::string_view words = text;
    while (words.ends_with("»"))
        words.remove_suffix(std::string_view("»").size());
    for (std::string_view end : {".", "?", "!", "…"}) {
        if (words.ends_with(end))
            return text;
    }
    return text + '.';
}

void add(std::string &news, const std::string &part)
{
    if (!news.empty())
        news += ' ';
    news += part;
}

} // namespace

std::string pictureNews(int number)
{
    const std::string name = pictureName(number);
    const std::string_view description = pictureDescription(number);
    if (description.starts_with(name))
        return std::string(description);
    return name + ". " + std::string(description);
}

std::string newsAfterClick(const WindowState &before, const WindowState &after)
{
    std::string news;

    // The verdict a mark has just taken.
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        const Control mark = progressMark(k);
        const Color now = after[mark].backColor;
        if (after.isShown(mark) && now != before[mark].backColor &&
            markVerdict(now) != Verdict::None)
            add(news, sentence(progressMarkText(k, now)));
    }

    // The question that has come up, by the number of its mark, which shows
    // with it, as it is said.
    const std::string &question = after[kQuestionLabel].caption;
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        const Control mark = progressMark(k);
        if (after.isShown(mark) && !before.isShown(mark) && !question.empty())
            add(news, "Вопрос " + std::to_string(k) + ": " + sentence(spokenText(question)));
    }

    // The picture that has come on top, unless it is the title again; a
    // question's picture goes with its question.
    const Control top = after.pictureOnTop();
    if (top != before.pictureOnTop() && top != kTitlePicture) {
        const int number = pictureNumber(top);
        add(news, isQuestionPicture(top)
                      ? "Рисунок: " + sentence(std::string(pictureDescription(number)))
                      : pictureNews(number));
    }
    return news;
}

std::string renamedButtonNews(const WindowState &before, const WindowState &after)
{
    std::string news;
    for (Control button : {kGradeButton, kEnterButton, kOkButton}) {
        const std::string &was = before[button].caption;
        const std::string &is = after[button].caption;
        if (before.isShown(button) && after.isShown(button) && was != is)
            news.append("Кнопка «").append(was).append("» теперь «").append(is).append("». ");
    }
    return news;
}

std::optional<Control> focusAfterClick(const WindowState &state, std::optional<Control> focused)
{
    if (focused && state.isUsable(*focused))
        return std::nullopt;

    std::vector<Control> candidates;
    for (int n = 1; n <= kLevels; ++n) {
        const Control level = levelOption(n);
        if (state[level].selected)
            candidates.insert(candidates.begin(), level);
        else
            candidates.push_back(level);
    }
    candidates.insert(candidates.end(), {kGradeButton, kEnterButton, kOkButton});
    for (Control candidate : candidates) {
        if (state.isUsable(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace quiz::speech
