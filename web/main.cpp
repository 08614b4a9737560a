// SPDX-License-Identifier: GPL-3.0-or-later
// The test as a web page: the controls are the page's own elements, made
// from the control table; what the student does goes to the same session
// as the desktop window's, and the page applies what it says changed.
#include "controls/roles.h"
#include "layout/control_table.h"
#include "session/session.h"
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

// The answer group says nothing while it holds no answers (at the start and
// between runs): a screen reader reading the page through meets no four
// empty, locked options.
void exposeAnswers(const DomControls &dom, bool shown)
{
    const val group = dom.elements(kAnswerGroup).box;
    if (!shown)
        group.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    else
        group.call<void>("removeAttribute", std::string("aria-hidden"));
}

class WebWindow {
public:
    WebWindow()
    {
        // The page's HTML shows the window as it stands after load, names
        // and pictures included.
        adoptControls(dom_);
        arrange();
        // The one control that can be used at the start is where a screen
        // reader starts, not the locked level choice above it.
        val options = val::object();
        options.set("preventScroll", true);
        dom_.elements(kOkButton).input.call<void>("focus", options);
    }

    // Tells the session of a click and carries out what it says: the
    // changed controls, and where a handler ran, its report: tells a screen
    // reader what changed and gives the focus a control that can take it
    // where the handler hid or locked the focused one.
    void click(Control control)
    {
        const session::Update update = session_.click(control, focusedControl());
        update.applyTo(dom_);
        if (!update.report)
            return;
        const speech::ClickReport &report = *update.report;
        for (const speech::NameChange &change : report.names)
            rename(dom_, change);
        if (report.pictureChanged)
            exposePictureOnTop(dom_, report.pictureOnTop);
        exposeAnswers(dom_, report.answersShown);
        if (report.focus)
            dom_.elements(*report.focus).input.call<void>("focus");
        // The new question at the top, the answers and «ввод» below it;
        // after the focus has moved, which scrolls to the focus.
        const bool newQuestion =
            std::any_of(update.changes.begin(), update.changes.end(), [](const auto &change) {
                return change.control == kQuestionLabel &&
                       change.property == session::Change::Property::Caption;
            });
        if (onSmallScreen()) {
            web::fitPicture(dom_, viewport_);
            if (newQuestion) {
                val options = val::object();
                options.set("block", std::string("start"));
                dom_.elements(kQuestionGroup).box.call<void>("scrollIntoView", options);
            }
        }
        prepareNextPicture();
        // Not every screen reader tells a button renamed under the focus.
        const std::string news = report.renamedButtons + report.news;
        if (!news.empty()) {
            val region = val::global("document")
                             .call<val>("getElementById", std::string("ScreenReaderNews"));
            region.set("textContent", news);
        }
    }

    // Once the page is idle, the picture the next «ввод» shows is found and
    // made ready (onIdle), so that neither this tap's frame nor the one that
    // shows it waits for it. Where there is no requestIdleCallback (WebKit,
    // every browser on an iPhone) a timeout stands in; it passes no deadline
    // of its own, and a bound function must get every argument it takes, so
    // it is given one to pass on: none (null).
    static void prepareNextPicture()
    {
        const val window = val::global("window");
        const val whenIdle = val::module_property("onIdle");
        if (!window["requestIdleCallback"].isUndefined())
            window.call<void>("requestIdleCallback", whenIdle);
        else
            window.call<void>("setTimeout", whenIdle, 100, val::null());
    }

    void onIdle()
    {
        if (const std::optional<Control> next = session_.pictureAfterEnter())
            dom_.preparePicture(*next);
    }

    // The arrangement the viewport's size in CSS pixels calls for; a
    // rotation, a resize and the browser's zoom all change that size.
    void arrange()
    {
        const val window = val::global("window");
        viewport_ = {window["innerWidth"].as<int>(), window["innerHeight"].as<int>()};
        arrangement_ = web::arrange(dom_, viewport_);
    }

    bool onSmallScreen() const { return arrangement_ == layout::Arrangement::SmallScreen; }

    const DomControls &dom() const { return dom_; }
    DomControls &dom() { return dom_; }
    session::Session &session() { return session_; }

    // The control whose element has the focus; nothing where none has.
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

private:
    DomControls dom_;
    session::Session session_;
    layout::Size viewport_{};
    layout::Arrangement arrangement_ = layout::Arrangement::WholeWindow;
};

WebWindow &theWindow()
{
    static WebWindow window;
    return window;
}

void onClick(int control, const val & /*event*/)
{
    theWindow().click(static_cast<Control>(control));
}

// The idle callback's deadline, or null from the timeout that stands in for it.
void onIdle(const val & /*deadline*/) { theWindow().onIdle(); }

// An option the browser selected without a click (an arrow key in its group).
void onChange(int control, const val & /*event*/)
{
    theWindow().session().select(static_cast<Control>(control));
}

// Space on the level already chosen chooses it again, as on the desktop:
// some browsers click a checked radio button on Space, others do not.
void onLevelKey(int control, const val &event)
{
    if (event["key"].as<std::string>() != " ")
        return;
    const auto level = static_cast<Control>(control);
    if (!theWindow().session().state()[level].selected)
        return;
    theWindow().dom().elements(level).input.call<void>("click");
    event.call<void>("preventDefault"); // the browser's own click, where it makes one
}

// On a small screen an answer's text selects its letter, as the text of an
// HTML label does: the whole row is one target for a finger.
void onAnswerText(int letter, const val & /*event*/)
{
    if (!theWindow().onSmallScreen())
        return;
    const Control option = answerOption(static_cast<AnswerLetter>(letter));
    if (theWindow().session().state().isUsable(option))
        theWindow().dom().elements(option).input.call<void>("click");
}

EMSCRIPTEN_BINDINGS(page_events)
{
    emscripten::function("onClick", &onClick);
    emscripten::function("onChange", &onChange);
    emscripten::function("onIdle", &onIdle);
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

// Wires every button and option the page made to the session.
void wireControls(const DomControls &dom)
{
    for (const layout::ControlPlace &place : layout::controlPlaces()) {
        const int control = static_cast<int>(place.control);
        if (place.kind == layout::ControlKind::PushButton) {
            listen(dom.elements(place.control).input, "click", "onClick", control);
        } else if (place.kind == layout::ControlKind::OptionButton) {
            listen(dom.elements(place.control).input, "click", "onClick", control);
            listen(dom.elements(place.control).input, "change", "onChange", control);
            if (isLevelOption(place.control))
                listen(dom.elements(place.control).input, "keydown", "onLevelKey", control);
        }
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
    const std::vector<Control> stops = theWindow().session().tabStops();
    if (stops.empty() || stops.back() != theWindow().focusedControl())
        return EM_FALSE;
    theWindow().dom().elements(stops.front()).input.call<void>("focus");
    return EM_TRUE;
}

// The window is busy until now: the page's first frame comes before the
// program. The buttons tapped meanwhile (the page notes them) are clicked
// now, in order; the session runs nothing for a button that can no longer
// be used.
void carryOutEarlyClicks(const DomControls &dom)
{
    dom.elements(kWindow).box.call<void>("removeAttribute", std::string("aria-busy"));
    const val early = val::global("window")["earlyClicks"];
    if (early.isUndefined())
        return;
    const val document = val::global("document");
    const int count = early["length"].as<int>();
    for (int k = 0; k < count; ++k)
        document.call<val>("getElementById", early[k]).call<void>("click");
    val::global("window").set("earlyClicks", val::undefined());
}

} // namespace

} // namespace quiz::web

// The page is built without exceptions: a failure aborts where it happens.
int main() // NOLINT(bugprone-exception-escape)
{
    using namespace quiz::web;
    wireControls(theWindow().dom());
    watchPageArrive(theWindow().dom().pictures());
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onTab);
    carryOutEarlyClicks(theWindow().dom());
    return 0;
}
