// SPDX-License-Identifier: GPL-3.0-or-later
// One operation a handler carried out on a control, as the session records
// it for a shell to carry out on its own widgets or elements.
#pragma once

#include "controls/controls.h"

#include <cstdint>
#include <string>

namespace quiz::window {

// One operation a handler carried out on a control, for a shell to carry
// out on its own.
struct Change {
    enum class Property : std::uint8_t { Visible, Enabled, Caption, BackColor };
    Control control;
    Property property;
    bool flag = false; // Visible, Enabled
    std::string caption;
    Color color = 0;

    void applyTo(ControlView &view) const;
};

} // namespace quiz::window
