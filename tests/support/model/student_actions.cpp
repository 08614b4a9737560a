// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model/student_actions.h"

#include <cstdio>
#include <sstream>

namespace quiz::test::model {

namespace {

// The chances of each kind of random action, out of their sum among those
// the repertoire has.
constexpr int kUsable = 40;
// These weights are taken together with kUsable. With both keys and resizing in the repertoire
// they sum to 100, so a key press comes 32 times in 100; a kind the repertoire lacks drops out of
// the sum.
constexpr int kAnyControl = 15;
constexpr int kPoint = 10;
constexpr int kKey = 32;
constexpr int kResize = 3;

// Writes a value in thousandths as a decimal with three places: 118 gives "0.118" and 1000 gives
// "1.000". text() uses it for Point actions.
std::string thousandths(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%03d", value / 1000, value % 1000);
    return text;
}

// "0.118" as 118: a fraction of at most three decimals from 0 to 1.
std::optional<int> parseThousandths(const std::string &text)
{
    // Anything not of the form "0." followed by one to three digits is rejected, except the four
    // spellings of one, which all give 1000.
    if (text.size() < 3 || text.size() > 5 || text.compare(0, 2, "0.") != 0) {
        if (text == "1" || text == "1.0" || text == "1.00" || text == "1.000")
            return 1000;
        return std::nullopt;
    }
    int value = 0;
    int digits = 0;
    for (std::size_t i = 2; i < text.size(); ++i, ++digits) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // Short fractions are scaled up to thousandths: "0.5" reads as 5, then becomes 50, then 500.
    for (; digits < 3; ++digits)
        value *= 10;
    return value;
}

// Both pointer words take the same forms; the word itself is kept in the action so that text() can
// write it back.
bool isPointer(const std::string &word) { return word == "click" || word == "tap"; }

} // namespace

std::string Action::text() const
{
    switch (verb) {
    case Verb::Pointer:
        // Each form written here is one that parse() reads back. A resize at 100% zoom leaves the
        // zoom out.
        return pointer + " " + control;
    case Verb::Point:
        return pointer + " at " + thousandths(x) + "," + thousandths(y);
    case Verb::Key:
        return "key " + key;
    case Verb::Resize:
        return "resize " + std::to_string(width) + "x" + std::to_string(height) +
               (zoom == 100 ? "" : " at " + std::to_string(zoom) + "%");
    }
    return {};
}

std::optional<Action> Action::parse(const std::string &text)
{
    // The first two words are the verb and its object; rest holds everything after them, with
    // leading whitespace dropped, and decides between the forms.
    std::istringstream words(text);
    std::string verb;
    std::string what;
    std::string rest;
    words >> verb >> what;
    std::getline(words >> std::ws, rest);
    Action action;
    if (what.empty())
        return std::nullopt;
    // For "click at 0.250,0.750", both coordinates must parse as fractions from 0 to 1 in
    // thousandths.
    if (isPointer(verb) && what == "at") {
        action.verb = Verb::Point;
        action.pointer = verb;
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos)
            return std::nullopt;
        const auto x = parseThousandths(rest.substr(0, comma));
        const auto y = parseThousandths(rest.substr(comma + 1));
        if (!x || !y)
            return std::nullopt;
        action.x = *x;
        action.y = *y;
        return action;
    }
    // For "tap Command2", a pointer verb on a control must have nothing after the control's name.
    if (isPointer(verb) && rest.empty()) {
        action.pointer = verb;
        action.control = what;
        return action;
    }
    if (verb == "key" && rest.empty()) {
        action.verb = Verb::Key;
        action.key = what;
        return action;
    }
    // For "resize 800x600" or "resize 800x600 at 150%", width, height and zoom must all be
    // positive; the zoom part is optional.
    if (verb == "resize") {
        action.verb = Verb::Resize;
        char by = 0;
        std::istringstream size(what);
        if (!(size >> action.width >> by >> action.height) || by != 'x' || action.width <= 0 ||
            action.height <= 0)
            return std::nullopt;
        if (!rest.empty()) {
            char percent = 0;
            std::istringstream zoom(rest);
            std::string at;
            if (!(zoom >> at >> action.zoom >> percent) || at != "at" || percent != '%' ||
                action.zoom <= 0)
                return std::nullopt;
        }
        return action;
    }
    return std::nullopt;
}

// Joins the actions' texts with "; ", the separator that parseSequence splits on.
std::string describe(const Sequence &actions)
{
    std::string text;
    for (const Action &action : actions)
        text.append(text.empty() ? "" : "; ").append(action.text());
    return text;
}

std::optional<Sequence> parseSequence(const std::string &text)
{
    Sequence actions;
    std::istringstream parts(text);
    // Blank parts, such as the one after a trailing ';', are skipped, and a single part that fails
    // to parse fails the whole sequence. An empty text gives an empty sequence.
    for (std::string part; std::getline(parts, part, ';');) {
        if (part.find_first_not_of(" \t\n") == std::string::npos)
            continue;
        const std::optional<Action> action = Action::parse(part);
        if (!action)
            return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

const std::vector<std::string> &randomKeys()
{
    // Tab and Space appear twice, so each is drawn twice as often as any other key.
    static const std::vector<std::string> keys = {"Tab",       "Tab",       "Shift+Tab", "Space",
                                                  "Space",     "Enter",     "ArrowDown", "ArrowUp",
                                                  "ArrowLeft", "ArrowRight"};
    return keys;
}

std::uint32_t Random::next()
{
    // Each call advances the state by a fixed step and then mixes it, so the same seed always
    // gives the same series.
    state_ += 0x6D2B79F5U;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1U);
    t ^= t + (t ^ (t >> 7)) * (t | 61U);
    return t ^ (t >> 14);
}

// n must be positive for a result from 0 to n - 1. For example, next() = 2^31 with n = 10 gives 5.
int Random::below(int n)
{
    // The top bits, scaled: next() / 2^32 * n without floating point.
    return int((std::uint64_t(next()) * std::uint64_t(n)) >> 32);
}

Action ActionGenerator::next(const WindowModel &model, bool answerTextsTakeClicks)
{
    const Repertoire &r = repertoire_;
    const bool canResize = !r.screens.empty() || r.anySize;
    // The roll picks a kind by falling into consecutive ranges. A kind the repertoire lacks adds
    // no weight and has an empty range: without keys, keyEnd equals pointEnd, and without resizing
    // no roll reaches the last branch.
    const int total =
        kUsable + kAnyControl + kPoint + (r.keys ? kKey : 0) + (canResize ? kResize : 0);
    const int usableEnd = kUsable;
    const int anyControlEnd = usableEnd + kAnyControl;
    const int pointEnd = anyControlEnd + kPoint;
    const int keyEnd = pointEnd + (r.keys ? kKey : 0);
    const int roll = random_.below(total);
    Action action;
    action.pointer = r.pointer;
    if (roll < usableEnd) {
        std::vector<std::string> usable = model.clickable();
        // When answer texts take clicks, half the time the answer options are clicked through
        // their labels instead.
        if (answerTextsTakeClicks && random_.below(2) == 0) {
            for (std::string &name : usable) {
                // Option4 to Option7 are the letters of Label2 to Label5.
                if (name.size() == 7 && name.compare(0, 6, "Option") == 0 && name[6] >= '4')
                    name = "Label" + std::to_string(name[6] - '0' - 2);
            }
        }
        // With nothing clickable, Command3 is clicked.
        action.control = usable.empty() ? std::string("Command3")
                                        : usable[std::size_t(random_.below(int(usable.size())))];
    } else if (roll < anyControlEnd) {
        const auto &all = model.controls();
        action.control = all[std::size_t(random_.below(int(all.size())))].name;
    } else if (roll < pointEnd) {
        action.verb = Action::Verb::Point;
        // A point is a fraction of the window in thousandths, from 0 to 999 on each axis.
        action.x = random_.below(1000);
        action.y = random_.below(1000);
    } else if (roll < keyEnd) {
        action.verb = Action::Verb::Key;
        const auto &keys = randomKeys();
        action.key = keys[std::size_t(random_.below(int(keys.size())))];
    } else {
        action.verb = Action::Verb::Resize;
        Size size;
        // When both listed screens and any size are allowed, a listed screen is chosen one time in
        // four. Otherwise the size is drawn evenly between smallest and largest, both ends
        // included.
        if (!r.screens.empty() && (!r.anySize || random_.below(4) == 0)) {
            size = r.screens[std::size_t(random_.below(int(r.screens.size())))];
        } else {
            size.width = r.smallest.width + random_.below(r.largest.width - r.smallest.width + 1);
            size.height =
                r.smallest.height + random_.below(r.largest.height - r.smallest.height + 1);
        }
        action.width = size.width;
        action.height = size.height;
        action.zoom = size.zoom;
    }
    return action;
}

// Two findings are alike when both are non-empty and agree up to their first ':', or in full when
// there is no ':'.
bool alike(const std::string &difference, const std::string &other)
{
    return !difference.empty() && !other.empty() &&
           difference.substr(0, difference.find(':')) == other.substr(0, other.find(':'));
}

// Starts by trying to drop the first half of the actions.
Shortener::Shortener(Sequence actions, std::string difference, int budget)
    : actions_(std::move(actions)), difference_(std::move(difference)), budget_(budget),
      chunk_(actions_.size() / 2)
{
    propose();
}

void Shortener::propose()
{
    // A sequence of no actions is not tried: it shows only the start.
    while (chunk_ >= 1 && (start_ + chunk_ > actions_.size() || chunk_ == actions_.size())) {
        chunk_ /= 2;
        start_ = 0;
    }
    // The search ends when the chunk reaches 0 or once budget_ replays are spent; a budget of 0 or
    // less means no limit. An empty candidate marks the end.
    if (chunk_ == 0 || (budget_ > 0 && replays_ >= budget_)) {
        done_ = true;
        candidate_.clear();
        return;
    }
    candidate_ = actions_;
    candidate_.erase(candidate_.begin() + std::ptrdiff_t(start_),
                     candidate_.begin() + std::ptrdiff_t(start_ + chunk_));
}

void Shortener::tell(const std::string &found)
{
    if (done_)
        return;
    ++replays_;
    // If the shortened sequence still shows a like difference, it is kept and start_ stays put,
    // because the following actions have moved into the removed place. Otherwise the chunk is kept
    // and the next chunk is tried.
    if (alike(found, difference_))
        actions_ = candidate_;
    else
        start_ += chunk_;
    propose();
}

} // namespace quiz::test::model
