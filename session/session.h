// SPDX-License-Identifier: GPL-3.0-or-later
// One student's window as the core holds it: the run's fields, what every
// control shows, and the handlers. A shell sends it what the student does
// (a click, a selection) and applies what comes back; it never asks its own
// widgets or elements what they show.
#pragma once

#include "engine/quiz_run.h"
#include "speech/click_report.h"
#include "window/change.h"
#include "window/window_state.h"

#include <optional>
#include <string>
#include <vector>

namespace quiz::session {

using window::Change;

// What one event changed, in the order the handler did it, and, where the
// event ran a handler, what a shell must do besides: the news, the focus,
// the picture on top, the accessible names (speech/click_report.h).
struct Update {
    std::vector<Change> changes;
    std::optional<speech::ClickReport> report;

    void applyTo(ControlView &view) const;
};

class Session : private Controls {
public:
    // The window as the control table lays it out, after its load.
    Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ~Session() override = default;

    // What load changed in the window the control table lays out: a shell
    // applies it to the controls it made from the table.
    const Update &loaded() const { return loaded_; }

    // The student selects an option: a click on it, an arrow key in its
    // group, a tap on an answer's text. The rest of its group is cleared,
    // as a radio group does; the shell's own option already shows it.
    void select(Control option);

    // A click on `control` while `focused` had the focus: runs its handler
    // (engine::kClickHandlers) where it has one and can be used now, and
    // reports it. An option is selected first, as the click selects it.
    Update click(Control control, std::optional<Control> focused);

    const window::WindowState &state() const { return state_; }
    const engine::RunFields &fields() const { return run_.fields(); }

    // The picture a click on «ввод» (or «начать») would put on top now: the
    // next question's, or the end picture; nothing where it cannot be
    // pressed. A shell gets it ready while the student reads.
    std::optional<Control> pictureAfterEnter() const;

    // Where Tab stops, in reading order: every push button that can be used
    // now, and each option group once (its selected option, or its first
    // usable one).
    std::vector<Control> tabStops() const;

private:
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, std::string_view caption) override;
    void setBackColor(Control control, Color color) override;
    bool value(Control option) const override { return state_[option].selected; }

    window::WindowState state_;
    std::vector<Change> changes_; // the event's, so far
    engine::QuizRun run_{*this};
    Update loaded_;
};

} // namespace quiz::session
