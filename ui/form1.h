// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"
#include "ui/accessible_window.h"
#include "ui/widget_controls.h"

#include <QWidget>

namespace quiz::ui {

// The one window of the program: all controls at fixed places; what the
// student does goes to the session, and what the session says changed
// comes back to the widgets and to a screen reader.
class Form1 : public QWidget {
public:
    explicit Form1(QWidget *parent = nullptr);

    QWidget *control(Control control) const { return controls_.widget(control); }
    const engine::RunFields &fields() const { return session_.fields(); }
    // What a screen reader was last told after a click.
    QString screenReaderNews() const { return news_.lastNews(); }

private:
    void createControls();
    void describeControls();
    void connectControls();
    void apply(const session::Update &update);

    WidgetControls controls_;
    session::Session session_;
    ScreenReaderNews news_{this, controls_};
};

} // namespace quiz::ui
