// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget_controls.h"

#include "ui/colors.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace quiz::ui {

void WidgetControls::setVisible(Control control, bool visible)
{
    // The control must have been added; an unregistered one has a null widget here.
    widget(control)->setVisible(visible);
}

void WidgetControls::setEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

void WidgetControls::setCaption(Control control, std::string_view caption)
{
    // The string is built from pointer and length, because a string_view need not end in a NUL.
    const QString text = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    QWidget *target = widget(control);
    // Labels, then any button, then group boxes are tried. Anything else, such as the window,
    // receives the caption as its window title.
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(target))
        box->setTitle(text);
    else
        target->setWindowTitle(text);
}

void WidgetControls::setBackColor(Control control, Color color)
{
    QWidget *target = widget(control);
    QPalette palette = target->palette();
    // Both the widget's own background role and Button are set, because a push button draws its
    // face in the Button colour.
    palette.setColor(target->backgroundRole(), toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    target->setPalette(palette);
}

std::optional<Control> WidgetControls::controlOf(const QWidget *widget) const
{
    // A null widget ends the scan before the first comparison and gives nothing.
    for (int c = 0; widget && c < kControlCount; ++c) {
        if (widgets_[static_cast<size_t>(c)] == widget)
            return static_cast<Control>(c);
    }
    return std::nullopt;
}

} // namespace quiz::ui
