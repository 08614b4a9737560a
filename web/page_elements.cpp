// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_elements.h"

#include "controls/roles.h"
#include "layout/control_table.h"
#include "speech/descriptions.h"
#include "speech/news.h"

#include <string>

namespace quiz::web {

namespace {

using emscripten::val;
using layout::ControlKind;
using layout::ControlPlace;

val document() { return val::global("document"); }

val create(const char *tag) { return document().call<val>("createElement", std::string(tag)); }

void setAttribute(const val &element, const char *name, const std::string &value)
{
    element.call<void>("setAttribute", std::string(name), value);
}

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

ControlElements createElements(const ControlPlace &place, const std::string &name)
{
    ControlElements made;
    switch (place.kind) {
    case ControlKind::GroupBox:
        made.box = create("fieldset");
        made.input = made.box;
        made.text = create("legend");
        made.box.call<void>("appendChild", made.text);
        break;
    case ControlKind::OptionButton:
        made.box = create("label");
        made.input = create("input");
        made.input.set("type", std::string("radio"));
        made.input.set("name",
                       std::string(place.container == Control::Frame1 ? "level" : "answer"));
        made.text = create("span");
        made.box.call<void>("appendChild", made.input);
        made.box.call<void>("appendChild", made.text);
        break;
    case ControlKind::PushButton:
        made.box = create("button");
        made.box.set("type", std::string("button"));
        made.input = made.box;
        made.text = made.box;
        break;
    case ControlKind::BoxedLabel:
    case ControlKind::CreditLine:
        made.box = create("div");
        made.text = made.box;
        break;
    case ControlKind::Picture:
        // Its picture is loaded when it is first shown (DomControls).
        made.box = create("img");
        made.box.set("alt", speech::pictureNews(pictureNumber(place.control)));
        made.box.set("draggable", false);
        break;
    }
    made.box.set("id", name);
    made.box["classList"].call<void>(
        "add", std::string(place.kind == ControlKind::GroupBox       ? "group"
                           : place.kind == ControlKind::OptionButton ? "option"
                           : place.kind == ControlKind::PushButton   ? "command"
                           : place.kind == ControlKind::BoxedLabel   ? "boxed"
                           : place.kind == ControlKind::CreditLine   ? "credit"
                                                                     : "picture"));
    return made;
}

void applyLook(const ControlElements &made, const ControlPlace &place, int stackingIndex)
{
    val style = made.box["style"];
    style.set("left", px(place.geometry.x));
    style.set("top", px(place.geometry.y));
    style.set("width", px(place.geometry.width));
    style.set("height", px(place.geometry.height));
    style.set("zIndex", stackingIndex);
    if (place.pointSize > 0)
        style.set("fontSize", std::to_string(place.pointSize) + "pt");
    if (place.kind != ControlKind::GroupBox && place.kind != ControlKind::Picture &&
        place.kind != ControlKind::CreditLine)
        style.set("backgroundColor", cssColor(place.backColor));
    if (place.foreColor != layout::kPlatformColor)
        style.set("color", cssColor(place.foreColor));
    if (val text = made.text; !text.isUndefined())
        text.set("textContent", std::string(place.caption));
}

// What a screen reader finds besides the captions: the marks are read as
// their verdicts and the answer letters with their answers (rename); the
// answer texts are read only with their letters.
void describe(const ControlElements &made, Control control)
{
    if (isProgressMark(control)) {
        setAttribute(made.box, "role", "img");
    } else if (isAnswerLabel(control)) {
        setAttribute(made.box, "aria-hidden", "true");
    } else if (isLevelOption(control)) {
        setAttribute(made.input, "aria-label", layout::placeOf(control).caption);
    }
    // The caption beside a radio button is in the button's name already;
    // read again as text, a letter or a level would be heard twice.
    if (layout::placeOf(control).kind == ControlKind::OptionButton)
        setAttribute(made.text, "aria-hidden", "true");
}

// The colours the page's style takes from the table (page.css).
void setTableColors(const val &stage)
{
    val style = stage["style"];
    const auto color = [&style](const char *name, Color bgr) {
        style.call<void>("setProperty", std::string(name), cssColor(bgr));
    };
    color("--greyed-title", layout::kGreyedTitleColor);
    color("--greyed-caption", layout::kGreyedCaptionColor);
    color("--picture-border", layout::kPictureBorderColor);
    color("--platform-highlight", layout::kPageHighlightColor);
    color("--platform-button-text", layout::kPageButtonTextColor);
    color("--platform-disabled-button-text", layout::kPageDisabledButtonTextColor);
}

} // namespace

void createControls(DomControls &controls)
{
    val stage = document().call<val>("getElementById", std::string("Form1"));
    val stageStyle = stage["style"];
    stageStyle.set("width", px(layout::kClientSize.width));
    stageStyle.set("height", px(layout::kClientSize.height));
    stageStyle.set("backgroundColor", cssColor(layout::kFormBackColor));
    controls.add(Control::Form1, {stage, val::undefined(), val::undefined()});
    document().set("title", std::string(layout::kWindowTitle));
    setTableColors(stage);

    // Made in stacking order, so that each knows its place in the stack...
    const auto places = layout::controlPlaces();
    for (size_t row = 0; row < places.size(); ++row) {
        const ControlPlace &place = places[row];
        const ControlElements made = createElements(place, controlName(place.control));
        applyLook(made, place, static_cast<int>(row) + 1);
        describe(made, place.control);
        controls.add(place.control, made);
    }
    // ...and put on the page in reading order, which is also the order the
    // keyboard moves in.
    for (Control control : layout::readingOrder()) {
        const val container = controls.elements(layout::placeOf(control).container).box;
        container.call<void>("appendChild", controls.elements(control).box);
    }
    // The news of the last click comes after everything else: reading the
    // page through starts with the page, not with the news.
    stage.call<void>("appendChild",
                     document().call<val>("getElementById", std::string("ScreenReaderNews")));
}

void rename(const DomControls &controls, const speech::NameChange &change)
{
    const ControlElements &made = controls.elements(change.control);
    if (isProgressMark(change.control)) {
        setAttribute(made.box, "aria-label", change.name);
        val(made.box).set("title", change.name);
    } else {
        setAttribute(made.input, "aria-label", change.name);
    }
}

void exposePictureOnTop(const DomControls &controls, Control top)
{
    for (int n = 1; n <= kPictureCount; ++n) {
        const val picture = controls.elements(image(n)).box;
        if (image(n) == top)
            picture.call<void>("removeAttribute", std::string("aria-hidden"));
        else
            setAttribute(picture, "aria-hidden", "true");
    }
}

} // namespace quiz::web
