// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/screen_reader_news.h"

#include "controls/roles.h"

#include <string>

namespace quiz::web {

namespace {

using emscripten::val;

void setAttribute(const val &element, const char *name, const std::string &value)
{
    element.call<void>("setAttribute", std::string(name), value);
}

} // namespace

void ScreenReaderNews::tell(const speech::ClickReport &report) const
{
    for (const speech::NameChange &change : report.names)
        rename(change);
    if (report.pictureChanged)
        exposePictureOnTop(report.pictureOnTop);
    exposeAnswers(report.answersShown);
    if (report.focus)
        controls_.elements(*report.focus).input.call<void>("focus");
    // Not every screen reader tells a button renamed under the focus.
    const std::string news = report.renamedButtons + report.news;
    if (!news.empty()) {
        val region =
            val::global("document").call<val>("getElementById", std::string("ScreenReaderNews"));
        region.set("textContent", news);
    }
}

void ScreenReaderNews::rename(const speech::NameChange &change) const
{
    const ControlElements &made = controls_.elements(change.control);
    if (isProgressMark(change.control)) {
        setAttribute(made.box, "aria-label", change.name);
        val(made.box).set("title", change.name);
    } else {
        setAttribute(made.input, "aria-label", change.name);
    }
}

// The one picture a screen reader is shown is the one on top.
void ScreenReaderNews::exposePictureOnTop(Control top) const
{
    for (int n = 1; n <= kPictureCount; ++n) {
        const val picture = controls_.elements(image(n)).box;
        if (image(n) == top)
            picture.call<void>("removeAttribute", std::string("aria-hidden"));
        else
            setAttribute(picture, "aria-hidden", "true");
    }
}

// The answer group says nothing while it holds no answers (at the start and
// between runs): a screen reader reading the page through meets no four
// empty, locked options.
void ScreenReaderNews::exposeAnswers(bool shown) const
{
    const val group = controls_.elements(kAnswerGroup).box;
    if (!shown)
        setAttribute(group, "aria-hidden", "true");
    else
        group.call<void>("removeAttribute", std::string("aria-hidden"));
}

} // namespace quiz::web
