// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/dom_controls.h"

#include "controls/roles.h"
#include "layout/small_screen.h"
#include "web/css_color.h"

#include <string>

namespace quiz::web {

using emscripten::val;

namespace {

// Gives a picture its SVG, which the page carries as a data block of its own
// ("Image5-data"), the first time it is shown or is about to be: the page
// starts without drawing the 38 pictures no one sees yet (the one shown at
// load is in its HTML).
void loadPicture(val picture)
{
    if (!picture["src"].as<std::string>().empty())
        return;
    val block = val::global("document")
                    .call<val>("getElementById", picture["id"].as<std::string>() + "-data");
    picture.set("src",
                val("data:image/svg+xml,")
                    .call<val>("concat", val::global("encodeURIComponent")(block["textContent"])));
    block.call<void>("remove");
}

} // namespace

void DomControls::setVisible(Control control, bool visible)
{
    val box = elements(control).box;
    box.set("hidden", !visible);
    if (visible && isPicture(control))
        loadPicture(box);
}

void DomControls::preparePicture(Control picture) const { loadPicture(elements(picture).box); }

void DomControls::setEnabled(Control control, bool enabled)
{
    // A label has nothing to press; its look does not change when locked.
    val target = elements(control).input;
    if (!target.isUndefined())
        target.set("disabled", val(!enabled));
}

void DomControls::setCaption(Control control, std::string_view caption)
{
    const std::string text(caption);
    if (control == Control::Form1)
        val::global("document").set("title", text);
    else
        val(elements(control).text).set("textContent", text);
}

void DomControls::setBackColor(Control control, Color color)
{
    val box = elements(control).box;
    box["style"].set("backgroundColor", cssColor(color));

    // On a small screen a judged mark shows its verdict's sign as well.
    if (isProgressMark(control)) {
        if (color == MarkColorCorrect || color == MarkColorWrong)
            box.call<void>(
                "setAttribute", std::string("data-sign"),
                std::string(color == MarkColorCorrect ? layout::kRightSign : layout::kWrongSign));
        else
            box.call<void>("removeAttribute", std::string("data-sign"));
    }
}

} // namespace quiz::web
