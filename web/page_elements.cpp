// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_elements.h"

#include "controls/roles.h"
#include "layout/control_table.h"
#include "speech/news.h"

#include <string>

namespace quiz::web {

namespace {

using emscripten::val;
using layout::ControlKind;
using layout::ControlPlace;

val document() { return val::global("document"); }

void setAttribute(const val &element, const char *name, const std::string &value)
{
    element.call<void>("setAttribute", std::string(name), value);
}

val byId(const std::string &id) { return document().call<val>("getElementById", id); }

// The elements page_markup.cpp wrote for one control.
ControlElements adopt(const ControlPlace &place)
{
    ControlElements found;
    // Each control's outer element carries the control's name as its id, as page_markup.cpp prints
    // it.
    found.box = byId(controlName(place.control));
    switch (place.kind) {
    case ControlKind::GroupBox:
        // A group box is its own fieldset, and its title is the legend inside it.
        found.input = found.box;
        found.text = found.box.call<val>("querySelector", std::string("legend"));
        break;
    case ControlKind::OptionButton:
        // An option's box is the label; the radio input and the visible caption span sit inside
        // it.
        found.input = found.box.call<val>("querySelector", std::string("input"));
        found.text = found.box.call<val>("querySelector", std::string("span"));
        break;
    case ControlKind::PushButton:
        // A button is one element that serves as box, input and caption at once.
        found.input = found.box;
        found.text = found.box;
        break;
    case ControlKind::BoxedLabel:
    case ControlKind::CreditLine:
        // Labels and credit lines take no input, so only their text is set.
        found.text = found.box;
        break;
    // A picture hidden at load has no alt in the page's HTML, so its description is given here.
    case ControlKind::Picture:
        // The page's HTML describes only the pictures shown at load.
        if (!found.box.call<bool>("hasAttribute", std::string("alt")))
            setAttribute(found.box, "alt", speech::pictureNews(pictureNumber(place.control)));
        break;
    }
    return found;
}

} // namespace

void adoptControls(DomControls &controls)
{
    // The window comes first, with its box alone: its undefined input keeps focusedControl from
    // ever matching it.
    controls.add(kWindow, {byId(controlName(kWindow)), val::undefined(), val::undefined()});
    for (const ControlPlace &place : layout::controlPlaces())
        controls.add(place.control, adopt(place));
}

} // namespace quiz::web
