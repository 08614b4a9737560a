// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements, made from the control table when the page starts.
#pragma once

#include "speech/click_report.h"
#include "web/dom_controls.h"

namespace quiz::web {

// Makes an element for every control of the table inside the stage element
// `Form1`, each at its place with its caption, face and colours, in reading
// order and stacked as the table stacks them, and registers them with
// `controls`.
void createControls(DomControls &controls);

// Gives a control the accessible name of `change`; a progress mark's name is
// its tooltip too.
void rename(const DomControls &controls, const speech::NameChange &change);

// The picture a screen reader is shown: the one on top; the others are
// hidden from it.
void exposePictureOnTop(const DomControls &controls, Control top);

} // namespace quiz::web
