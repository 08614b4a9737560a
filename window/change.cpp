// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/change.h"

namespace quiz::window {

void Change::applyTo(ControlView &view) const
{
    // Only the field matching property is read: flag for Visible and Enabled, caption for Caption,
    // color for BackColor; any other value does nothing.
    switch (property) {
    case Property::Visible:
        view.setVisible(control, flag);
        return;
    case Property::Enabled:
        view.setEnabled(control, flag);
        return;
    case Property::Caption:
        view.setCaption(control, caption);
        return;
    case Property::BackColor:
        view.setBackColor(control, color);
        return;
    }
}

} // namespace quiz::window
