// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controls.h"

#include <QWidget>

#include <array>
#include <optional>

namespace quiz::ui {

// The control operations the session reports, carried out on real widgets.
// What a screen reader is told of them is the shell's, after the click.
class WidgetControls : public ControlView {
public:
    void add(Control control, QWidget *widget) { widgets_[static_cast<int>(control)] = widget; }
    QWidget *widget(Control control) const { return widgets_[static_cast<int>(control)]; }
    // The control `widget` stands for; nothing for a widget that is none.
    std::optional<Control> controlOf(const QWidget *widget) const;

    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, std::string_view caption) override;
    void setBackColor(Control control, Color color) override;

private:
    std::array<QWidget *, kControlCount> widgets_{};
};

} // namespace quiz::ui
