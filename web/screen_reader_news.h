// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a click, on the page's elements: the
// report of the click (speech/click_report.h) carried out, as the desktop's
// ScreenReaderNews carries it out on the window.
#pragma once

#include "speech/click_report.h"
#include "web/dom_controls.h"

namespace quiz::web {

class ScreenReaderNews {
public:
    explicit ScreenReaderNews(const DomControls &controls) : controls_(controls) {}

    // Renames what the click renamed (a progress mark's name is its
    // tooltip too), shows a screen reader the picture now on top and hides
    // the others, hides the answer group while it holds no answers, gives
    // the focus a control that can take it where the handler hid or locked
    // the focused one, and puts the news in the page's live region.
    void tell(const speech::ClickReport &report) const;

private:
    void rename(const speech::NameChange &change) const;
    void exposePictureOnTop(Control top) const;
    void exposeAnswers(bool shown) const;

    const DomControls &controls_;
};

} // namespace quiz::web
