// SPDX-License-Identifier: GPL-3.0-or-later
// The window model of the desktop's tests, built for Node.js, so that the
// browser tests check the page against the very same model. A few C
// functions, called through ccall, exchange text:
//
//   model_create() -> handle        model_destroy(handle)
//   model_act(handle, action) -> "" or what was wrong with the action
//   model_view(handle) -> every control's state as JSON
//
// An action is one line: "activate Command2" (a click, tap, or Space or
// Enter with the focus, on a control as a whole), "arrow Option5 1" (an
// arrow key on a radio button with the focus: 1 the next, -1 the previous),
// "click 120,431" (a click at a point of the window).
#include "tests/support/bank_texts.h"
#include "tests/support/window_model.h"
#include "tests/web/json_text.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using quiz::test::quoted;

const char *kindName(model::Kind kind)
{
    switch (kind) {
    case model::Kind::Frame:
        return "Frame";
    case model::Kind::Option:
        return "Option";
    case model::Kind::Command:
        return "Command";
    case model::Kind::Label:
        return "Label";
    case model::Kind::Image:
        break;
    }
    return "Image";
}

std::string json(const model::WindowModel &m)
{
    std::ostringstream out;
    out << "{\"controls\": [";
    const char *separator = "";
    for (const model::ControlState &c : m.controls()) {
        char back[8];
        std::snprintf(back, sizeof back, "#%06X", static_cast<unsigned>(c.back));
        out << separator << "\n {\"name\": " << quoted(c.name) << ", \"kind\": \""
            << kindName(c.kind) << "\", \"container\": " << quoted(c.container)
            << ", \"x\": " << c.rect.x << ", \"y\": " << c.rect.y << ", \"width\": " << c.rect.width
            << ", \"height\": " << c.rect.height << ", \"visible\": " << std::boolalpha << c.visible
            << ", \"enabled\": " << c.enabled << ", \"caption\": " << quoted(c.caption)
            << ", \"back\": \"" << back << "\", \"selected\": " << c.selected
            << ", \"takesClicks\": " << m.takesClicks(c.name) << "}";
        separator = ",";
    }
    out << "],\n\"pictureOnTop\": " << quoted(m.pictureOnTop()) << ",\n\"counters\": ["
        << m.counters()[0] << ", " << m.counters()[1] << ", " << m.counters()[2]
        << "],\n\"scores\": [" << m.scores()[0] << ", " << m.scores()[1] << ", " << m.scores()[2]
        << "]}\n";
    return out.str();
}

std::map<int, std::unique_ptr<model::WindowModel>> &models()
{
    static std::map<int, std::unique_ptr<model::WindowModel>> all;
    return all;
}

model::WindowModel *find(int handle)
{
    const auto found = models().find(handle);
    return found == models().end() ? nullptr : found->second.get();
}

// The answer of the last call, kept until the next one.
std::string &answer()
{
    static std::string text;
    return text;
}

std::string act(model::WindowModel &m, const std::string &action)
{
    std::istringstream words(action);
    std::string verb;
    std::string what;
    words >> verb >> what;
    if (verb == "activate" || verb == "arrow") {
        if (!m.has(what))
            return "no control named '" + what + "'";
        if (verb == "activate") {
            m.activate(what);
            return {};
        }
        int step = 0;
        if (!(words >> step) || (step != 1 && step != -1))
            return "an arrow goes 1 or -1, in '" + action + "'";
        if (m.control(what).kind != model::Kind::Option)
            return "an arrow key works in a radio group, not on " + what;
        m.moveInGroup(what, step);
        return {};
    }
    if (verb == "click") {
        model::Point point;
        char comma = 0;
        std::istringstream at(what);
        if (!(at >> point.x >> comma >> point.y) || comma != ',')
            return "a click is at x,y, not '" + what + "'";
        m.clickAt(point);
        return {};
    }
    return "no action '" + action + "'";
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int model_create()
{
    static int next = 0;
    models().emplace(++next, std::make_unique<model::WindowModel>(quiz::test::bankQuestionTexts));
    return next;
}

EMSCRIPTEN_KEEPALIVE void model_destroy(int handle) { models().erase(handle); }

EMSCRIPTEN_KEEPALIVE const char *model_act(int handle, const char *action)
{
    model::WindowModel *m = find(handle);
    answer() = m ? act(*m, action) : "no model " + std::to_string(handle);
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char *model_view(int handle)
{
    const model::WindowModel *m = find(handle);
    answer() = m ? json(*m) : "";
    return answer().c_str();
}

} // extern "C"
