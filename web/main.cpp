// SPDX-License-Identifier: GPL-3.0-or-later
// The test as a web page: the controls are the page's own elements, made
// from the control table, and a click runs the same handlers as the desktop
// window's.
#include "controls/roles.h"
#include "engine/quiz_run.h"
#include "layout/control_table.h"
#include "speech/click_report.h"
#include "speech/window_state.h"
#include "web/arrangement.h"
#include "web/dom_controls.h"
#include "web/page_elements.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::web {

namespace {

using emscripten::val;
using engine::QuizRun;

// The answer group says nothing while it holds no answers (at the start and
// between runs): a screen reader reading the page through meets no four
// empty, locked options.
void exposeAnswers(const DomControls &dom, bool shown)
{
    const val group = dom.elements(Control::Frame3).box;
    if (!shown)
        group.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    else
        group.call<void>("removeAttribute", std::string("aria-hidden"));
}

class WebWindow {
public:
    WebWindow()
    {
        createControls(dom_);
        run_.onLoad();
        dom_.loadShownPictures();
        const speech::WindowState &state = tracked_.state();
        for (const speech::NameChange &change : speech::namesOf(state))
            rename(dom_, change);
        exposePictureOnTop(dom_, state.pictureOnTop());
        exposeAnswers(dom_, false);
        arrange();
        // The one control that can be used at the start is where a screen
        // reader starts, not the locked level choice above it.
        val options = val::object();
        options.set("preventScroll", true);
        dom_.elements(Control::Command3).input.call<void>("focus", options);
    }

    // Runs one handler and carries out its report: tells a screen reader
    // what changed and gives the focus a control that can take it where the
    // handler hid or locked the focused one.
    void click(void (QuizRun::*handler)())
    {
        const speech::WindowState before = tracked_.snapshot();
        (run_.*handler)();
        const speech::WindowState after = tracked_.snapshot();
        const speech::ClickReport report = speech::reportClick(before, after, focusedControl());

        for (const speech::NameChange &change : report.names)
            rename(dom_, change);
        if (report.pictureChanged)
            exposePictureOnTop(dom_, report.pictureOnTop);
        exposeAnswers(dom_, report.answersShown);
        if (report.focus)
            dom_.elements(*report.focus).input.call<void>("focus");
        // The new question at the top, the answers and «ввод» below it;
        // after the focus has moved, which scrolls to the focus.
        if (arrange() == layout::Arrangement::SmallScreen &&
            after[kQuestionLabel].caption != before[kQuestionLabel].caption) {
            val options = val::object();
            options.set("block", std::string("start"));
            dom_.elements(Control::Frame2).box.call<void>("scrollIntoView", options);
        }
        // Not every screen reader tells a button renamed under the focus.
        const std::string news = report.renamedButtons + report.news;
        if (!news.empty()) {
            val region = val::global("document")
                             .call<val>("getElementById", std::string("ScreenReaderNews"));
            region.set("textContent", news);
        }
    }

    // The arrangement the viewport's size in CSS pixels calls for; a
    // rotation, a resize and the browser's zoom all change that size.
    layout::Arrangement arrange()
    {
        const val window = val::global("window");
        arrangement_ =
            web::arrange(dom_, {window["innerWidth"].as<int>(), window["innerHeight"].as<int>()});
        return arrangement_;
    }

    bool onSmallScreen() const { return arrangement_ == layout::Arrangement::SmallScreen; }

    const DomControls &dom() const { return dom_; }

private:
    std::optional<Control> focusedControl() const
    {
        const val active = val::global("document")["activeElement"];
        for (int c = 0; c < kControlCount; ++c) {
            const val &input = dom_.elements(static_cast<Control>(c)).input;
            if (!input.isUndefined() && input.strictlyEquals(active))
                return static_cast<Control>(c);
        }
        return std::nullopt;
    }

    DomControls dom_;
    speech::StateTrackingControls tracked_{dom_};
    QuizRun run_{tracked_};
    layout::Arrangement arrangement_ = layout::Arrangement::WholeWindow;
};

using engine::kClickHandlers;

WebWindow &theWindow()
{
    static WebWindow window;
    return window;
}

void onHandlerClick(int handler, const val & /*event*/)
{
    theWindow().click(kClickHandlers[static_cast<size_t>(handler)].run);
}

// Space on the level already chosen chooses it again, as on the desktop:
// some browsers click a checked radio button on Space, others do not.
void onLevelKey(int handler, const val &event)
{
    if (event["key"].as<std::string>() != " ")
        return;
    val input =
        theWindow().dom().elements(kClickHandlers[static_cast<size_t>(handler)].control).input;
    if (!input["checked"].as<bool>())
        return;
    input.call<void>("click");
    event.call<void>("preventDefault"); // the browser's own click, where it makes one
}

// On a small screen an answer's text selects its letter, as the text of an
// HTML label does: the whole row is one target for a finger.
void onAnswerText(int letter, const val & /*event*/)
{
    if (!theWindow().onSmallScreen())
        return;
    const val input =
        theWindow().dom().elements(answerOption(static_cast<AnswerLetter>(letter))).input;
    if (!input["disabled"].as<bool>())
        input.call<void>("click");
}

EMSCRIPTEN_BINDINGS(page_events)
{
    emscripten::function("onHandlerClick", &onHandlerClick);
    emscripten::function("onLevelKey", &onLevelKey);
    emscripten::function("onAnswerText", &onAnswerText);
}

// Calls the bound function `name` with `argument` and the event on every
// `type` event of `element`.
void listen(const val &element, const char *type, const char *name, int argument)
{
    const val handler = val::module_property(name).call<val>("bind", val::null(), argument);
    element.call<void>("addEventListener", std::string(type), handler);
}

// Wires the handlers to the elements the page made for their controls.
void wireHandlers(const DomControls &dom)
{
    for (size_t n = 0; n < std::size(kClickHandlers); ++n) {
        const Control control = kClickHandlers[n].control;
        listen(dom.elements(control).input, "click", "onHandlerClick", static_cast<int>(n));
        if (isLevelOption(control))
            listen(dom.elements(control).input, "keydown", "onLevelKey", static_cast<int>(n));
    }
    for (int letter = 0; letter < kAnswerCount; ++letter)
        listen(dom.elements(answerLabel(static_cast<AnswerLetter>(letter))).box, "click",
               "onAnswerText", letter);
}

EM_BOOL onResize(int, const EmscriptenUiEvent *, void *)
{
    theWindow().arrange();
    return EM_FALSE;
}

// Tab from the last control that can be used goes round to the first one,
// as it does in a dialog: after «ввод», the last control, the new question's
// answers come next, not the browser's toolbar. Where one control alone can
// be used («Ok» at the start) it is both, and Tab keeps the focus on it.
// Shift+Tab still leaves the page from its first control.
EM_BOOL onTab(int, const EmscriptenKeyboardEvent *event, void *)
{
    if (std::string_view(event->key) != "Tab" || event->shiftKey || event->ctrlKey ||
        event->altKey || event->metaKey)
        return EM_FALSE;
    // The page's elements stand in reading order, which is the order the
    // browser's Tab follows: the stops are the buttons and options in that
    // order that are shown and not locked.
    const DomControls &dom = theWindow().dom();
    std::vector<val> stops;
    std::optional<Control> lastGroup; // the radio group of the last stop
    for (Control control : layout::readingOrder()) {
        const layout::ControlKind kind = layout::placeOf(control).kind;
        if (kind != layout::ControlKind::OptionButton && kind != layout::ControlKind::PushButton)
            continue;
        const val &input = dom.elements(control).input;
        if (input["disabled"].as<bool>() ||
            input.call<val>("getClientRects")["length"].as<int>() == 0) {
            continue;
        }
        // A radio group (an option's group box) is one stop: its selected
        // option, or its first.
        std::optional<Control> group;
        if (kind == layout::ControlKind::OptionButton)
            group = layout::placeOf(control).container;
        if (group && group == lastGroup) {
            if (input["checked"].as<bool>())
                stops.back() = input;
            continue;
        }
        stops.push_back(input);
        lastGroup = group;
    }
    const val document = val::global("document");
    if (stops.empty() || !stops.back().strictlyEquals(document["activeElement"]))
        return EM_FALSE;
    stops.front().call<void>("focus");
    return EM_TRUE;
}

} // namespace

} // namespace quiz::web

// The page is built without exceptions: a failure aborts where it happens.
int main() // NOLINT(bugprone-exception-escape)
{
    using namespace quiz::web;
    wireHandlers(theWindow().dom());
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onTab);
    return 0;
}
