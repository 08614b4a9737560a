// SPDX-License-Identifier: GPL-3.0-or-later
// The window model of the desktop's tests, built for Node.js, so that the
// browser tests check the page against the very same model. A few C
// functions, called through ccall, exchange text:
//
//   model_create() -> handle        model_destroy(handle)
//   model_act(handle, action) -> "" or what was wrong with the action
//   model_view(handle) -> every control's state as JSON
//
// An action on the model is one line: "activate Command2" (a click, tap, or
// Space or Enter with the focus, on a control as a whole), "arrow Option5 1"
// (an arrow key on a radio button with the focus: 1 the next, -1 the
// previous), "key Space Option5" (a key with the focus on a control, or on
// "body"), "click 120,431" (a click at a point of the window).
//
// The student's actions of tests/support/model/student_actions.h, the random
// generator and the shortener, for the page's random actions:
//
//   actions_create(seed, repertoire) -> handle     actions_destroy(handle)
//   actions_next(handle, model, answerTextsTakeClicks) -> an action's text
//   action_parse(text) -> the action as JSON, or "" where it is none
//   shortener_create(actions, difference, budget) -> handle
//   shortener_candidate(handle) -> the actions to replay next, "" when done
//   shortener_tell(handle, found)   shortener_shortest(handle)
//   shortener_destroy(handle)
//
// A repertoire is words: "click" or "tap", "keys" where keys are pressed,
// and the screens a resize picks from, "640x480" or "683x384@200" (zoomed
// to 200 %).
#include "tests/support/facts/json_text.h"
#include "tests/support/model/bank_texts.h"
#include "tests/support/model/student_actions.h"
#include "tests/support/model/window_model.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace model = quiz::test::model;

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

// The objects JavaScript holds, by handle.
template <typename T> std::map<int, std::unique_ptr<T>> &all()
{
    static std::map<int, std::unique_ptr<T>> objects;
    return objects;
}

template <typename T> T *find(int handle)
{
    const auto found = all<T>().find(handle);
    return found == all<T>().end() ? nullptr : found->second.get();
}

template <typename T> int keep(std::unique_ptr<T> object)
{
    static int next = 0;
    all<T>().emplace(++next, std::move(object));
    return next;
}

auto &models() { return all<model::WindowModel>(); }

model::Repertoire parseRepertoire(const std::string &text)
{
    model::Repertoire repertoire;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "click" || word == "tap") {
            repertoire.pointer = word;
        } else if (word == "keys") {
            repertoire.keys = true;
        } else {
            model::Size size;
            char by = 0;
            char at = 0;
            std::istringstream screen(word);
            screen >> size.width >> by >> size.height >> at >> size.zoom;
            repertoire.screens.push_back(size);
        }
    }
    return repertoire;
}

std::string json(const model::Action &action)
{
    static const char *const verbs[] = {"pointer", "point", "key", "resize"};
    std::ostringstream out;
    out << "{\"verb\": \"" << verbs[int(action.verb)] << "\", \"text\": " << quoted(action.text())
        << ", \"pointer\": " << quoted(action.pointer)
        << ", \"control\": " << quoted(action.control) << ", \"x\": " << action.x
        << ", \"y\": " << action.y << ", \"key\": " << quoted(action.key)
        << ", \"width\": " << action.width << ", \"height\": " << action.height
        << ", \"zoom\": " << action.zoom << "}";
    return out.str();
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
    if (verb == "key") {
        std::string focused;
        words >> focused;
        m.pressKey(what, focused);
        return {};
    }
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
    return keep(std::make_unique<model::WindowModel>(quiz::test::model::bankQuestionTexts));
}

EMSCRIPTEN_KEEPALIVE void model_destroy(int handle) { models().erase(handle); }

EMSCRIPTEN_KEEPALIVE const char *model_act(int handle, const char *action)
{
    model::WindowModel *m = find<model::WindowModel>(handle);
    answer() = m ? act(*m, action) : "no model " + std::to_string(handle);
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char *model_view(int handle)
{
    const model::WindowModel *m = find<model::WindowModel>(handle);
    answer() = m ? json(*m) : "";
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int actions_create(unsigned seed, const char *repertoire)
{
    return keep(std::make_unique<model::ActionGenerator>(seed, parseRepertoire(repertoire)));
}

EMSCRIPTEN_KEEPALIVE void actions_destroy(int handle)
{
    all<model::ActionGenerator>().erase(handle);
}

EMSCRIPTEN_KEEPALIVE const char *actions_next(int handle, int modelHandle,
                                              int answerTextsTakeClicks)
{
    model::ActionGenerator *generator = find<model::ActionGenerator>(handle);
    const model::WindowModel *m = find<model::WindowModel>(modelHandle);
    answer() = generator && m ? generator->next(*m, answerTextsTakeClicks != 0).text() : "";
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char *action_parse(const char *text)
{
    const std::optional<model::Action> action = model::Action::parse(text);
    answer() = action ? json(*action) : "";
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int shortener_create(const char *actions, const char *difference, int budget)
{
    const std::optional<model::Sequence> sequence = model::parseSequence(actions);
    if (!sequence)
        return 0;
    return keep(std::make_unique<model::Shortener>(*sequence, difference, budget));
}

EMSCRIPTEN_KEEPALIVE const char *shortener_candidate(int handle)
{
    const model::Shortener *shortener = find<model::Shortener>(handle);
    answer() = shortener && !shortener->done() ? model::describe(shortener->candidate()) : "";
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE void shortener_tell(int handle, const char *found)
{
    if (model::Shortener *shortener = find<model::Shortener>(handle))
        shortener->tell(found);
}

EMSCRIPTEN_KEEPALIVE const char *shortener_shortest(int handle)
{
    const model::Shortener *shortener = find<model::Shortener>(handle);
    answer() = shortener ? model::describe(shortener->shortest()) : "";
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE void shortener_destroy(int handle) { all<model::Shortener>().erase(handle); }

} // extern "C"
