// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/event_wiring.h"

#include "controls/roles.h"
#include "layout/control_table.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace quiz::web {

namespace {

using emscripten::val;

// The window every event goes to; the bound functions below reach it here.
WebWindow *wired = nullptr;

// Once the page is idle, the picture the next «ввод» shows is found and made
// ready (onIdle), so that neither this tap's frame nor the one that shows it
// waits for it. Where there is no requestIdleCallback (WebKit, every browser
// on an iPhone) a timeout stands in; it passes no deadline of its own, and a
// bound function must get every argument it takes, so it is given one to
// pass on: none (null).
void prepareNextPictureWhenIdle()
{
    const val window = val::global("window");
    const val whenIdle = val::module_property("onIdle");
    if (!window["requestIdleCallback"].isUndefined())
        window.call<void>("requestIdleCallback", whenIdle);
    else
        window.call<void>("setTimeout", whenIdle, 100, val::null());
}

void onClick(int control, const val & /*event*/)
{
    if (wired->click(static_cast<Control>(control)))
        prepareNextPictureWhenIdle();
}

// The idle callback's deadline, or null from the timeout that stands in for it.
void onIdle(const val & /*deadline*/) { wired->prepareNextPicture(); }

// An option the browser selected without a click (an arrow key in its group).
void onChange(int control, const val & /*event*/)
{
    wired->session().select(static_cast<Control>(control));
}

// Space on the level already chosen chooses it again, as on the desktop:
// some browsers click a checked radio button on Space, others do not.
void onLevelKey(int control, const val &event)
{
    if (event["key"].as<std::string>() != " ")
        return;
    const auto level = static_cast<Control>(control);
    if (!wired->session().state()[level].selected)
        return;
    wired->dom().elements(level).input.call<void>("click");
    event.call<void>("preventDefault"); // the browser's own click, where it makes one
}

// On a small screen an answer's text selects its letter, as the text of an
// HTML label does: the whole row is one target for a finger.
void onAnswerText(int letter, const val & /*event*/)
{
    if (!wired->onSmallScreen())
        return;
    const Control option = answerOption(static_cast<AnswerLetter>(letter));
    if (wired->session().state().isUsable(option))
        wired->dom().elements(option).input.call<void>("click");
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

// Every button and option the page holds, to the session.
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
    wired->arrange();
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
    const std::vector<Control> stops = wired->session().tabStops();
    if (stops.empty() || stops.back() != wired->focusedControl())
        return EM_FALSE;
    wired->dom().elements(stops.front()).input.call<void>("focus");
    return EM_TRUE;
}

} // namespace

void wireEvents(WebWindow &window)
{
    wired = &window;
    wireControls(window.dom());
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onTab);
}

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

} // namespace quiz::web
