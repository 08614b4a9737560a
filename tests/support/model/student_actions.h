// SPDX-License-Identifier: GPL-3.0-or-later
// What a student can do to the window or the page, as the window model's
// tests speak of it: the actions, written as text so that a failing sequence
// can be printed and kept as a test row; a seeded generator of random
// actions; and the shortening of a failing sequence. Each shell (the Qt
// window's test, the browsers' through window_model.js) only carries an
// action out and reads what it shows, so both draw their actions from one
// generator and shorten their failures one way.
#pragma once

#include "tests/support/model/window_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test::model {

// One action:
//   "click Command2", "tap Label3"        a pointer at a control's middle
//   "click at 0.118,0.082"                a pointer at a point of the window
//                                         (the page: of the viewport), in
//                                         thousandths of its width and height
//   "key Tab", "key Shift+Tab", "key Space", "key Enter", "key ArrowDown"…
//   "resize 640x480", "resize 683x384 at 200%"
//                                         a new size of the window (the page:
//                                         of the viewport, a turn of the
//                                         phone), with the browser's zoom
// The pointer is a mouse ("click") or a finger ("tap"). A shell that cannot
// do an action does nothing for it: the Qt window has no zoom and takes a tap
// as a click; its test asks for no keys (see Repertoire).
struct Action {
    enum class Verb { Pointer, Point, Key, Resize };
    Verb verb = Verb::Pointer;
    std::string pointer = "click"; // Pointer and Point
    std::string control;           // Pointer
    int x = 0;                     // Point, in thousandths
    int y = 0;
    std::string key; // Key
    int width = 0;   // Resize
    int height = 0;
    int zoom = 100; // Resize, in per cent

    std::string text() const;
    // The action a text names, or nothing where it names none.
    static std::optional<Action> parse(const std::string &text);
};

using Sequence = std::vector<Action>;

// "a; b; c" and back; nothing where one of them is no action.
std::string describe(const Sequence &actions);
std::optional<Sequence> parseSequence(const std::string &text);

struct Size {
    int width = 0;
    int height = 0;
    int zoom = 100;
};

// What a shell's random actions may be: its pointer, whether it presses
// keys, and the sizes it resizes to: one of `screens`, or, where `anySize`
// is set, now and then one of them and mostly any size from `smallest` to
// `largest`.
struct Repertoire {
    std::string pointer = "click";
    bool keys = false;
    std::vector<Size> screens;
    bool anySize = false;
    Size smallest;
    Size largest;
};

// The keys a random action presses, the commoner ones listed twice.
const std::vector<std::string> &randomKeys();

// A small seeded generator (mulberry32), the same in every build: the same
// seed gives the same numbers on the desktop and in every browser.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next();
    // A whole number from 0 to n - 1.
    int below(int n);

private:
    std::uint32_t state_;
};

// The next random action: mostly what the student can use now, sometimes
// any control (hidden and locked ones too), a random point, a key or a new
// size. `answerTextsTakeClicks`: on the page's small-screen grid an
// answer's text works as its letter, and is aimed at as often as the letter.
class ActionGenerator {
public:
    ActionGenerator(std::uint32_t seed, Repertoire repertoire)
        : random_(seed), repertoire_(std::move(repertoire))
    {
    }
    Action next(const WindowModel &model, bool answerTextsTakeClicks = false);

private:
    Random random_;
    Repertoire repertoire_;
};

// Two differences are alike when they name the same thing that differs: the
// words before the first colon ("Label7 back colour", "focus").
bool alike(const std::string &difference, const std::string &other);

// Shortens a failing sequence: deletes runs of actions, larger runs first,
// for as long as the sequence still fails alike. It proposes a candidate,
// the shell replays it and tells what the replay found; so a shell that
// replays asynchronously (a browser) can use it too. At most `budget`
// replays (0: no limit).
class Shortener {
public:
    Shortener(Sequence actions, std::string difference, int budget = 0);
    bool done() const { return done_; }
    // The sequence to replay next; only while not done().
    const Sequence &candidate() const { return candidate_; }
    // What the replay of the candidate found: its first difference, or ""
    // where it passed.
    void tell(const std::string &found);
    const Sequence &shortest() const { return actions_; }
    int replays() const { return replays_; }

private:
    void propose();

    Sequence actions_;
    std::string difference_;
    int budget_;
    int replays_ = 0;
    std::size_t chunk_;
    std::size_t start_ = 0;
    Sequence candidate_;
    bool done_ = false;
};

} // namespace quiz::test::model
