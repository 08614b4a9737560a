// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/dom_controls.h"

#include "controls/roles.h"
#include "layout/small_screen.h"
#include "web/css_color.h"

#include <string>

namespace quiz::web {

using emscripten::val;

void DomControls::setVisible(Control control, bool visible)
{
    val box = elements(control).box;
    // The hidden property removes the box from view.
    box.set("hidden", !visible);
    // A picture is handed to pictures_ each time it is shown; hiding it leaves pictures_
    // untouched.
    if (visible && isPicture(control))
        pictures_.load(box);
}

void DomControls::preparePicture(Control picture) { pictures_.load(elements(picture).box); }

void DomControls::setEnabled(Control control, bool enabled)
{
    // A label has nothing to press; its look does not change when locked.
    val target = elements(control).input;
    // The input stays undefined for a control added without one, and such a control is left
    // unchanged.
    if (!target.isUndefined())
        target.set("disabled", val(!enabled));
}

void DomControls::setCaption(Control control, std::string_view caption)
{
    const std::string text(caption);
    // The window's caption becomes the document title; any other caption goes to its text
    // element's textContent, which shows it as plain text rather than markup.
    if (control == kWindow)
        val::global("document").set("title", text);
    else
        val(elements(control).text).set("textContent", text);
}

void DomControls::setBackColor(Control control, Color color)
{
    val box = elements(control).box;
    box["style"].set("backgroundColor", cssColor(color));

    // On a small screen a judged mark shows its verdict's sign as well.
    if (!isProgressMark(control))
        return;
    // markVerdict reads the verdict from the colour, for example a right answer's colour gives
    // Right. None removes the attribute, so a mark set back to a plain colour loses its sign.
    switch (markVerdict(color)) {
    case Verdict::Right:
        box.call<void>("setAttribute", std::string("data-sign"), std::string(layout::kRightSign));
        break;
    case Verdict::Wrong:
        box.call<void>("setAttribute", std::string("data-sign"), std::string(layout::kWrongSign));
        break;
    case Verdict::None:
        box.call<void>("removeAttribute", std::string("data-sign"));
        break;
    }
}

} // namespace quiz::web
