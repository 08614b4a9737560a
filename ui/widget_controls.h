// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controls.h"

#include <QWidget>

#include <array>

namespace quiz::ui {

// The control operations of the logic, carried out on real widgets.
class WidgetControls : public Controls {
public:
    void add(Control control, QWidget *widget) { widgets_[static_cast<int>(control)] = widget; }
    QWidget *widget(Control control) const { return widgets_[static_cast<int>(control)]; }

    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setCaption(Control control, std::string_view caption) override;
    void setBackColor(Control control, Color color) override;
    bool value(Control option) const override;

private:
    std::array<QWidget *, kControlCount> widgets_{};
};

} // namespace quiz::ui
