// SPDX-License-Identifier: GPL-3.0-or-later
// The test as a web page: the controls are the page's own elements, made
// from the control table, and a click runs the same handlers as the desktop
// window's.
#include "engine/test_run.h"
#include "layout/control_table.h"
#include "speech/news.h"
#include "speech/window_state.h"
#include "web/dom_controls.h"
#include "web/page_elements.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace quiz::web {

namespace {

using emscripten::val;

class WebWindow {
public:
    WebWindow()
    {
        createControls(dom_);
        run_.onLoad();
        dom_.loadShownPictures();
        exposePictureOnTop(dom_, tracked_.state().pictureOnTop());
        fitToViewport();
    }

    // Runs one handler, then tells a screen reader what changed and gives
    // the focus a control that can take it where the handler hid or locked
    // the focused one.
    void click(void (TestRun::*handler)())
    {
        const speech::WindowState before = tracked_.state();
        (run_.*handler)();
        const speech::WindowState &after = tracked_.state();

        if (after.pictureOnTop() != before.pictureOnTop())
            exposePictureOnTop(dom_, after.pictureOnTop());
        if (const auto target = speech::focusAfterClick(after, focusedControl(), tracked_))
            dom_.elements(*target).input.call<void>("focus");
        const std::string news = speech::newsAfterClick(before, after);
        if (!news.empty()) {
            val region = val::global("document")
                             .call<val>("getElementById", std::string("ScreenReaderNews"));
            region.set("textContent", news);
        }
    }

    // The stage keeps its proportions and fills as much of the viewport as
    // it can, centred.
    void fitToViewport()
    {
        const val window = val::global("window");
        const double width = window["innerWidth"].as<double>();
        const double height = window["innerHeight"].as<double>();
        const double scale =
            std::min(width / layout::kClientSize.width, height / layout::kClientSize.height);
        const double left = std::max(0.0, (width - scale * layout::kClientSize.width) / 2);
        const double top = std::max(0.0, (height - scale * layout::kClientSize.height) / 2);
        dom_.elements(Control::Form1)
            .box["style"]
            .set("transform", "translate(" + std::to_string(left) + "px, " + std::to_string(top) +
                                  "px) scale(" + std::to_string(scale) + ")");
    }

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
    TestRun run_{tracked_};
};

struct Handler {
    const char *target; // the element clicked
    void (TestRun::*run)();
};

// The six clicks that have a handler; the answer options only select.
constexpr Handler kHandlers[] = {
    {"#Command3", &TestRun::onCommand3Click},       {"#Option1 > input", &TestRun::onOption1Click},
    {"#Option2 > input", &TestRun::onOption2Click}, {"#Option3 > input", &TestRun::onOption3Click},
    {"#Command2", &TestRun::onCommand2Click},       {"#Command1", &TestRun::onCommand1Click},
};

WebWindow &theWindow()
{
    static WebWindow window;
    return window;
}

EM_BOOL onClick(int, const EmscriptenMouseEvent *, void *handler)
{
    theWindow().click(static_cast<const Handler *>(handler)->run);
    return EM_FALSE;
}

// Space on the level already chosen chooses it again, as on the desktop:
// some browsers click a checked radio button on Space, others do not.
EM_BOOL onLevelKey(int, const EmscriptenKeyboardEvent *event, void *handler)
{
    if (std::string_view(event->key) != " ")
        return EM_FALSE;
    val input =
        val::global("document")
            .call<val>("querySelector", std::string(static_cast<const Handler *>(handler)->target));
    if (!input["checked"].as<bool>())
        return EM_FALSE;
    input.call<void>("click");
    return EM_TRUE; // the browser's own click, where it makes one, is not made
}

EM_BOOL onResize(int, const EmscriptenUiEvent *, void *)
{
    theWindow().fitToViewport();
    return EM_FALSE;
}

} // namespace

} // namespace quiz::web

// The page is built without exceptions: a failure aborts where it happens.
int main() // NOLINT(bugprone-exception-escape)
{
    using namespace quiz::web;
    theWindow();
    for (const Handler &handler : kHandlers) {
        auto *data = const_cast<Handler *>(&handler);
        emscripten_set_click_callback(handler.target, data, EM_FALSE, onClick);
        if (std::string_view(handler.target).starts_with("#Option"))
            emscripten_set_keydown_callback(handler.target, data, EM_FALSE, onLevelKey);
    }
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    return 0;
}
