// SPDX-License-Identifier: GPL-3.0-or-later
// How the window is laid out for a screen reader: the objects it finds, in
// the order a sighted student reads the window, and what it is told after
// each click.
//
// Screen readers keep what they first learnt about an object, so the window
// shows them a fixed set of objects whose names and descriptions change:
// one picture object that always describes the picture on top (the views it
// covers, and hidden ones, are not shown to them at all), and the controls
// in reading order. The news of a click (a verdict, the picture that came on
// top, the mark) is told as the description of the control the focus moves
// to, or, where the focus stays, by a notification: both are spoken at once.
#pragma once

#include "speech/click_report.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quiz::ui {

// Installs the accessible objects for the window's controls. Safe to call
// more than once.
void exposeWindowToScreenReaders();

// Which accessible object a control gets depends on its name; one made for
// it before it was named, by a screen reader asking early, is dropped.
void forgetEarlierAccessibleObjects(QWidget *window);

class WidgetControls;

// Keeps a screen reader up to date: carries out the report of each click on
// the window.
class ScreenReaderNews {
public:
    ScreenReaderNews(QWidget *window, const WidgetControls &widgets);
    ~ScreenReaderNews();
    ScreenReaderNews(const ScreenReaderNews &) = delete;
    ScreenReaderNews &operator=(const ScreenReaderNews &) = delete;

    // The names and the picture on top of the window as it starts.
    void start(const window::WindowState &state);
    // Renames what the click renamed, shows the picture object the picture
    // now on top, gives the focus a visible, enabled control where the
    // handler hid or disabled the focused one, and announces what changed.
    void tell(const speech::ClickReport &report);

    // What was last announced.
    QString lastNews() const { return news_; }

private:
    void showPicture(Control top);
    void moveFocusOrNotify(std::optional<Control> target);

    QWidget *window_;
    const WidgetControls &widgets_;
    QPointer<QWidget> announcedOn_;
    QObject newsObject_;
    QString news_;
};

} // namespace quiz::ui
