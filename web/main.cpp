// SPDX-License-Identifier: GPL-3.0-or-later
// The test as a web page: the controls are the page's own elements, made
// from the control table; what the student does goes to the same session
// as the desktop window's, and the page applies what it says changed.
#include "web/web_window.h"

#include "controls/roles.h"
#include "web/arrangement.h"
#include "web/event_wiring.h"
#include "web/page_elements.h"
#include "web/scroller.h"

#include <emscripten/val.h>

#include <string>

namespace quiz::web {

using emscripten::val;

WebWindow::WebWindow()
{
    // The page's HTML shows the window as it stands after load, names and
    // pictures included.
    adoptControls(dom_);
    arrange();
    // The one control that can be used at the start is where a screen
    // reader starts, not the locked level choice above it.
    val options = val::object();
    options.set("preventScroll", true);
    dom_.elements(kOkButton).input.call<void>("focus", options);
}

bool WebWindow::click(Control control)
{
    const session::Update update = session_.click(control, focusedControl());
    update.applyTo(dom_);
    if (!update.report)
        return false;
    news_.tell(*update.report);
    // After the focus has moved, which scrolls to the focus.
    if (onSmallScreen()) {
        fitPicture(dom_, arrangement_, viewport_);
        scrollToNewQuestion(dom_, *update.report);
    }
    return true;
}

void WebWindow::prepareNextPicture()
{
    if (const std::optional<Control> next = session_.pictureAfterEnter())
        dom_.preparePicture(*next);
}

void WebWindow::arrange()
{
    const val window = val::global("window");
    viewport_ = {window["innerWidth"].as<int>(), window["innerHeight"].as<int>()};
    arrangement_ = shownArrangement();
    web::arrange(dom_, arrangement_, viewport_);
}

std::optional<Control> WebWindow::focusedControl() const
{
    const val active = val::global("document")["activeElement"];
    for (int c = 0; c < kControlCount; ++c) {
        const val &input = dom_.elements(static_cast<Control>(c)).input;
        if (!input.isUndefined() && input.strictlyEquals(active))
            return static_cast<Control>(c);
    }
    return std::nullopt;
}

} // namespace quiz::web

// The page is built without exceptions: a failure aborts where it happens.
int main() // NOLINT(bugprone-exception-escape)
{
    using namespace quiz::web;
    static WebWindow window;
    wireEvents(window);
    watchPageArrive(window.dom().pictures());
    carryOutEarlyClicks(window.dom());
    return 0;
}
