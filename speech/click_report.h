// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a shell must do after a click besides what the handler's
// operations did: what a screen reader is told, where the focus goes, which
// picture a screen reader is shown and which accessible names change. The
// session makes the report from the window's state before and after the
// click and hands it over with the click's changes; both shells carry it
// out. The control operations never reach speech.
#pragma once

#include "controls/roles.h"
#include "window/window_state.h"

#include <optional>
#include <string>
#include <vector>

namespace quiz::speech {

using window::WindowState;

// A control whose accessible name is now `name`: an answer option read with
// its new answer, a progress mark with its new verdict or one that showed or
// hid (a screen reader reads a hidden mark as nothing). A mark's name is its
// tooltip too.
struct NameChange {
    Control control;
    std::string name;

    bool operator==(const NameChange &) const = default;
};

struct ClickReport {
    // The news of the click (newsAfterClick); empty when nothing a student
    // must hear has changed.
    std::string news;
    // The buttons renamed under the focus (renamedButtonNews), for a shell
    // whose screen readers do not tell it themselves: told before the news.
    std::string renamedButtons;
    // Where the focus must go (focusAfterClick); nothing where it stays.
    std::optional<Control> focus;
    // The picture a student sees, which is the one picture a screen reader
    // is shown, and whether the click changed it.
    Control pictureOnTop = kTitlePicture;
    bool pictureChanged = false;
    std::vector<NameChange> names;
    // Whether the answer group holds answers: while it holds none it has
    // nothing to read.
    bool answersShown = false;
    // Whether another question came up, or the run ended and took the last
    // one away: a shell that scrolls brings the question group into view.
    bool questionChanged = false;
};

// The report of a click that took the window from `before` to `after`
// while `focused` had the focus (nothing: no control had it).
ClickReport reportClick(const WindowState &before, const WindowState &after,
                        std::optional<Control> focused);

// The accessible names of the controls whose name follows the window's state
// (the answer options and the progress marks), as `state` has them: what a
// shell gives them before the first click.
std::vector<NameChange> namesOf(const WindowState &state);

} // namespace quiz::speech
