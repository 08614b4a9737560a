// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include "controls/roles.h"
#include "layout/control_table.h"

#include <utility>

namespace quiz::session {

using layout::ControlKind;

// Changes are applied in the order the handler made them, so a later change to the same property
// of a control overrides an earlier one.
void Update::applyTo(ControlView &view) const
{
    for (const Change &change : changes)
        change.applyTo(view);
}

namespace {

// A copy of the window the handlers can run on without touching the real one.
class TrialWindow : public Controls {
public:
    // TrialWindow holds its own copy of the state and records no changes, so handlers run on it
    // leave the session untouched.
    explicit TrialWindow(const window::WindowState &state) : state_(state) {}
    const window::WindowState &state() const { return state_; }

    void setVisible(Control control, bool visible) override { state_[control].visible = visible; }
    void setEnabled(Control control, bool enabled) override { state_[control].enabled = enabled; }
    void setCaption(Control control, std::string_view caption) override
    {
        state_[control].caption = caption;
    }
    void setBackColor(Control control, Color color) override { state_[control].backColor = color; }
    bool value(Control option) const override { return state_[option].selected; }

private:
    window::WindowState state_;
};

} // namespace

// run_ is declared after state_ and changes_, so onLoad's calls land in members that already
// exist. Moving the changes into loaded_ leaves changes_ empty, so the first click's update does
// not repeat them.
Session::Session()
{
    run_.onLoad();
    loaded_.changes = std::exchange(changes_, {});
}

void Session::select(Control chosen) { state_.select(chosen); }

Update Session::click(Control control, std::optional<Control> focused)
{
    Update update;
    // If the control cannot be used, the update is returned with no changes and no report.
    if (!state_.isUsable(control))
        return update;
    select(control);
    for (const engine::ClickHandler &handler : engine::kClickHandlers) {
        if (handler.control != control)
            continue;
        // The state before the handler runs is kept so that reportClick can compare it with the
        // state after.
        const window::WindowState before = state_;
        (run_.*handler.run)();
        update.changes = std::exchange(changes_, {});
        update.report = speech::reportClick(before, state_, focused);
    }
    return update;
}

std::optional<Control> Session::pictureAfterEnter() const
{
    if (!state_.isUsable(kEnterButton))
        return std::nullopt;
    TrialWindow trial(state_);
    engine::QuizRun(trial, run_.fields()).onEnterClick();
    return trial.state().pictureOnTop();
}

// Labels are skipped without resetting lastGroup, so the answer texts between the answer letters
// do not split Frame3's group. For example, if Option1 is usable and Option2 is selected, the
// level group's single stop becomes Option2.
std::vector<Control> Session::tabStops() const
{
    std::vector<Control> stops;
    std::optional<Control> lastGroup; // the option group of the last stop
    for (Control control : layout::readingOrder()) {
        const ControlKind kind = layout::placeOf(control).kind;
        if ((kind != ControlKind::OptionButton && kind != ControlKind::PushButton) ||
            !state_.isUsable(control))
            continue;
        std::optional<Control> group;
        if (kind == ControlKind::OptionButton)
            group = layout::placeOf(control).container;
        if (group && group == lastGroup) {
            if (state_[control].selected)
                stops.back() = control;
            continue;
        }
        stops.push_back(control);
        lastGroup = group;
    }
    return stops;
}

// Each setter writes state_ before recording the change, so a handler's later value() calls read
// what it has just set.
void Session::setVisible(Control control, bool visible)
{
    state_[control].visible = visible;
    changes_.push_back({control, Change::Property::Visible, visible, {}, 0});
}

void Session::setEnabled(Control control, bool enabled)
{
    state_[control].enabled = enabled;
    changes_.push_back({control, Change::Property::Enabled, enabled, {}, 0});
}

void Session::setCaption(Control control, std::string_view caption)
{
    state_[control].caption = caption;
    // The caption is copied into a std::string, because the string_view passed in need not outlive
    // the call.
    changes_.push_back({control, Change::Property::Caption, false, std::string(caption), 0});
}

void Session::setBackColor(Control control, Color color)
{
    state_[control].backColor = color;
    changes_.push_back({control, Change::Property::BackColor, false, {}, color});
}

} // namespace quiz::session
