// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_run.h"
#include "speech/window_state.h"
#include "ui/accessible_window.h"
#include "ui/widget_controls.h"

#include <QWidget>

namespace quiz::ui {

// The one window of the program: all controls at fixed places, wired to the
// handlers of the quiz run.
class Form1 : public QWidget {
public:
    explicit Form1(QWidget *parent = nullptr);

    QWidget *control(Control control) const { return controls_.widget(control); }
    const engine::RunFields &fields() const { return run_.fields(); }
    // What a screen reader was last told after a click.
    QString screenReaderNews() const { return news_.lastNews(); }

private:
    void createControls();
    void describeControls();
    void connectHandlers();

    WidgetControls controls_;
    // The handlers' operations reach the widgets through this, which notes
    // what they show for the screen reader's news.
    speech::StateTrackingControls tracked_{controls_};
    engine::QuizRun run_{tracked_};
    ScreenReaderNews news_{this, controls_};
};

} // namespace quiz::ui
