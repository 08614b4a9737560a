// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window: its elements, the session they show, the news a screen
// reader is told and the arrangement the browser shows. What the student and
// the browser do reaches it through event_wiring.cpp; main.cpp holds it.
#pragma once

#include "layout/small_screen.h"
#include "session/session.h"
#include "web/dom_controls.h"
#include "web/screen_reader_news.h"

#include <optional>

namespace quiz::web {

class WebWindow {
public:
    // Adopts the elements the page's HTML holds, arranges them and puts the
    // focus where a screen reader starts.
    WebWindow();
    WebWindow(const WebWindow &) = delete;
    WebWindow &operator=(const WebWindow &) = delete;

    // Tells the session of a click and carries out what it says: the
    // changed controls, and where a handler ran, its report. Returns
    // whether a handler ran.
    bool click(Control control);

    // Makes ready the picture the next «ввод» shows, so that showing it only
    // draws it.
    void prepareNextPicture();

    // The arrangement the browser shows for the viewport's size in CSS
    // pixels, asked once: a rotation, a resize and the browser's zoom all
    // change it.
    void arrange();

    bool onSmallScreen() const { return arrangement_ != layout::Arrangement::WholeWindow; }

    const DomControls &dom() const { return dom_; }
    DomControls &dom() { return dom_; }
    session::Session &session() { return session_; }

    // The control whose element has the focus; nothing where none has.
    std::optional<Control> focusedControl() const;

private:
    DomControls dom_;
    ScreenReaderNews news_{dom_};
    session::Session session_;
    layout::Size viewport_{};
    layout::Arrangement arrangement_ = layout::Arrangement::WholeWindow;
};

} // namespace quiz::web
