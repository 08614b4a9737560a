// SPDX-License-Identifier: GPL-3.0-or-later
// How the tests of the real window find its controls: by the name each
// widget carries, the window itself by its own. A name the window lacks
// stops the test program with that name, rather than with a crash on an
// empty pointer further on.
#pragma once

#include "controls/controls.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace quiz::test {

inline QWidget *controlNamed(QWidget &window, const QString &name)
{
    if (name == window.objectName())
        return &window;
    auto *found = window.findChild<QWidget *>(name);
    if (found == nullptr)
        qFatal("%s has no control named \"%s\"", qPrintable(window.objectName()), qPrintable(name));
    return found;
}

// The name a control's widget carries, for a control named by its role:
// nameOf(progressMark(3)) is the third mark's.
inline QString nameOf(Control control) { return QString::fromStdString(controlName(control)); }

} // namespace quiz::test
