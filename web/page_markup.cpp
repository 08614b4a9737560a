// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's controls as HTML, as the window stands after load: every
// element with its id, kind, caption, state and what a screen reader is
// given, in reading order, the group boxes holding theirs. Run at build time
// (for Node.js) from the same session the page runs, so that the page paints
// its first frame from its HTML, before any script, and the program adopts
// these elements instead of making them. A picture shown at load gets the
// source `@SRC:ImageN@`, which assemble_page.py fills in.
//   page_markup                   the controls
//   page_markup --picture-order   the pictures' names, in the order a run
//                                 first shows them
#include "controls/roles.h"
#include "layout/control_table.h"
#include "session/session.h"
#include "speech/click_report.h"
#include "speech/news.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quiz;
using layout::ControlKind;
using layout::ControlPlace;

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string attribute(const char *name, std::string_view value)
{
    return std::string(" ") + name + "=\"" + escaped(value) + "\"";
}

class Markup {
public:
    Markup()
    {
        for (const speech::NameChange &change : speech::namesOf(state()))
            names_[change.control] = change.name;
        for (Control control : layout::readingOrder())
            children_[layout::placeOf(control).container].push_back(control);
    }

    std::string of(Control control) const
    {
        const ControlPlace &place = layout::placeOf(control);
        const window::ControlState &now = state()[control];
        const std::string id = attribute("id", controlName(control));
        const std::string hidden = now.visible ? "" : " hidden";
        const std::string disabled = now.enabled ? "" : " disabled";
        const std::string caption = escaped(now.caption);
        switch (place.kind) {
        case ControlKind::GroupBox: {
            // The answer group says nothing while it holds no answers.
            const std::string quiet =
                control == kAnswerGroup ? attribute("aria-hidden", "true") : "";
            return "<fieldset" + id + " class=\"group\"" + quiet + hidden + disabled + "><legend>" +
                   caption + "</legend>" + childrenOf(control) + "</fieldset>\n";
        }
        case ControlKind::OptionButton: {
            const bool level = isLevelOption(control);
            const std::string name = level ? place.caption : names_.at(control);
            return "<label" + id + " class=\"option\"" + hidden + "><input type=\"radio\"" +
                   attribute("name", level ? "level" : "answer") + attribute("aria-label", name) +
                   disabled + (now.selected ? " checked" : "") + "><span aria-hidden=\"true\">" +
                   caption + "</span></label>\n";
        }
        case ControlKind::PushButton:
            return "<button type=\"button\"" + id + " class=\"command\"" + hidden + disabled + ">" +
                   caption + "</button>\n";
        case ControlKind::BoxedLabel:
        case ControlKind::CreditLine: {
            std::string described;
            if (isProgressMark(control))
                described = attribute("role", "img") + attribute("aria-label", names_.at(control)) +
                            attribute("title", names_.at(control));
            else if (isAnswerLabel(control))
                described = attribute("aria-hidden", "true");
            const char *kind = place.kind == ControlKind::CreditLine ? "credit" : "boxed";
            return "<div" + id + " class=\"" + kind + "\"" + described + hidden + ">" + caption +
                   "</div>\n";
        }
        case ControlKind::Picture:
            break;
        }
        // The picture on top is the one a screen reader is shown. Only a
        // picture shown at load has its source and description here: the
        // program gives the others theirs, which keeps the first frame light.
        const int number = pictureNumber(control);
        const std::string shown = now.visible
                                      ? attribute("alt", speech::pictureNews(number)) +
                                            attribute("src", "@SRC:" + controlName(control) + "@")
                                      : "";
        const std::string quiet =
            control == state().pictureOnTop() ? "" : attribute("aria-hidden", "true");
        return "<img" + id + " class=\"picture\" draggable=\"false\"" + quiet + hidden + shown +
               ">\n";
    }

    std::string childrenOf(Control container) const
    {
        std::string html;
        const auto found = children_.find(container);
        if (found != children_.end())
            for (Control child : found->second)
                html += of(child);
        return html;
    }

private:
    const window::WindowState &state() const { return session_.state(); }

    session::Session session_;
    std::map<Control, std::string> names_;
    std::map<Control, std::vector<Control>> children_;
};

// The pictures as a run first needs them: the one shown at load, the
// levels' (after «Ok»), question by question those of every level (the
// student's level is not known while the page comes in), the end and the
// grades. The page sends them in this order, so that a picture arrives
// before the run that shows it.
std::vector<Control> picturesInRunOrder()
{
    std::vector<Control> order{kTitlePicture};
    for (int level = 1; level <= kLevels; ++level)
        order.push_back(levelPicture(level));
    for (int question = 1; question <= kQuestionsPerLevel; ++question)
        for (int number = kQuestionPictures.first; number <= kQuestionPictures.last; ++number)
            if (questionOfPicture(number) == question)
                order.push_back(image(number));
    order.push_back(kEndPicture);
    for (int grade = kHighestGrade; grade >= kLowestGrade; --grade)
        order.push_back(gradePicture(grade));
    return order;
}

} // namespace

// Built without exceptions: a failure aborts where it happens.
int main(int argc, char **argv) // NOLINT(bugprone-exception-escape)
{
    if (argc == 2 && std::strcmp(argv[1], "--picture-order") == 0) {
        for (Control picture : picturesInRunOrder())
            std::printf("%s\n", controlName(picture).c_str());
        return 0;
    }
    // The news of the last click comes after everything else: reading the
    // page through starts with the page, not with the news.
    std::printf("%s<div id=\"ScreenReaderNews\" class=\"screen-reader-only\" "
                "aria-live=\"polite\"></div>\n",
                Markup().childrenOf(kWindow).c_str());
    return 0;
}
