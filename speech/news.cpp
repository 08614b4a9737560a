// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/news.h"

#include "speech/descriptions.h"

#include <vector>

namespace quiz::speech {

namespace {

int pictureNumber(Control picture)
{
    return static_cast<int>(picture) - static_cast<int>(Control::Image1) + 1;
}

std::string sentence(std::string text)
{
    if (!text.ends_with('.'))
        text += '.';
    return text;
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

    // The new caption of the button that was pressed.
    const ControlState &enter = after[Control::Command2];
    if (enter.caption != before[Control::Command2].caption && after.isShown(Control::Command2))
        add(news, "Кнопка «" + enter.caption + "».");

    // The verdict a mark has just taken.
    for (int k = 1; k <= 10; ++k) {
        const Control mark = label(5 + k);
        const Color now = after[mark].backColor;
        if (after.isShown(mark) && now != before[mark].backColor && now != ControlFaceColor)
            add(news, sentence(progressMarkText(k, now)));
    }

    // The picture that has come on top, unless it is the title again.
    const Control top = after.pictureOnTop();
    if (top != before.pictureOnTop() && top != Control::Image1)
        add(news, pictureNews(pictureNumber(top)));
    return news;
}

std::optional<Control> focusAfterClick(const WindowState &state, std::optional<Control> focused,
                                       const Controls &options)
{
    if (focused && state.isUsable(*focused))
        return std::nullopt;

    std::vector<Control> candidates;
    for (Control level : {Control::Option1, Control::Option2, Control::Option3}) {
        if (options.value(level))
            candidates.insert(candidates.begin(), level);
        else
            candidates.push_back(level);
    }
    candidates.insert(candidates.end(), {Control::Command1, Control::Command2, Control::Command3});
    for (Control candidate : candidates) {
        if (state.isUsable(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace quiz::speech
