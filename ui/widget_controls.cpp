// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget_controls.h"

#include "ui/accessibility.h"
#include "ui/colors.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace quiz::ui {

void WidgetControls::setVisible(Control control, bool visible)
{
    widget(control)->setVisible(visible);
}

void WidgetControls::setEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

void WidgetControls::setCaption(Control control, std::string_view caption)
{
    const QString text = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    QWidget *target = widget(control);
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(target))
        box->setTitle(text);
    else
        target->setWindowTitle(text);

    // An answer option is read out with the answer beside it.
    if (control >= Control::Label2 && control <= Control::Label5) {
        const int letter = static_cast<int>(control) - static_cast<int>(Control::Label2);
        describeAnswerOption(widget(option(4 + letter)), char('A' + letter), caption);
    }
}

void WidgetControls::setBackColor(Control control, Color color)
{
    QWidget *target = widget(control);
    QPalette palette = target->palette();
    palette.setColor(target->backgroundRole(), toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    target->setPalette(palette);

    // A progress mark says in words what its colour says.
    if (control >= Control::Label6 && control <= Control::Label15)
        describeProgressMark(target, static_cast<int>(control) - static_cast<int>(Control::Label5),
                             color);
}

bool WidgetControls::value(Control option) const
{
    auto *button = qobject_cast<QAbstractButton *>(widget(option));
    return button && button->isChecked();
}

} // namespace quiz::ui
