// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "controls/roles.h"
#include "speech/descriptions.h"

#include <QAccessible>
#include <QWidget>

namespace quiz::ui {

namespace {

QString fromUtf8(std::string_view text)
{
    // Passing the size reads exactly the view's bytes, since a string_view need not end in a null
    // character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void describePicture(QWidget *picture, int number)
{
    picture->setAccessibleName(fromUtf8(speech::pictureName(number)));
    picture->setAccessibleDescription(fromUtf8(speech::pictureDescription(number)));
}

void rename(QWidget *widget, const speech::NameChange &change)
{
    const QString name = fromUtf8(change.name);
    // Only progress marks get the name as their tooltip; other controls keep whatever tooltip they
    // had.
    if (isProgressMark(change.control))
        widget->setToolTip(name);
    // An unchanged name gets its NameChanged event sent by hand below, so every call still reaches
    // a screen reader.
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    } else {
        QAccessibleEvent renamed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace quiz::ui
