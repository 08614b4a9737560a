#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays levels 1 and 2 by keyboard under Orca and checks what Orca speaks.

Started by screen_reader_test.sh inside a private D-Bus session on a private
X server:  walk_level.py PROGRAM PROGRAM_FACTS ORCA_CUSTOMIZATIONS

Keys go in through the X server as a student's would (xdotool). After every
key the test first waits until the program has taken it, read through the
accessibility bus, and only then waits for the speech the key must bring,
then for Orca to fall silent; every wait ends on what it waits for or on a
long timeout, never on a guess. A key the program did not take within a long
wait is sent again after its window is given the focus again, and an Orca
that gave up starting is started again. Three times the whole window is read
with Orca's flat review, as a blind student checks it. The second level
holds the answers a speech engine is most apt to misread, the segments of
a graph ("AB"), which must be heard as the program names them.

What is expected comes from the program's own tables (program_facts, the
same program the browser tests read as web_test_data), so the test holds
whatever the wording of the pictures' descriptions; the answer key is the
written one.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import pyatspi

PROGRAM, FACTS, CUSTOMIZATIONS = sys.argv[1:4]
PRIVATE_ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "private_orca.py")
WORK = os.environ["WORK"]
LEVEL_NAMES = ["простой", "средний", "сложный"]
# The levels played, one after the other, each with the questions answered
# wrongly on purpose, so that both verdicts are heard; on level 2 the
# segment question (6) is answered wrongly, so that the focus passes over
# more than one segment's name.
LEVELS = ((1, {2, 5}), (2, {6}))

SPEECH_TIMEOUT = 20.0  # seconds for Orca to speak what a key brought
STATE_TIMEOUT = 15.0  # seconds for the program to take a key before it is sent again
QUIET = 1.0  # seconds without speech that end a step

facts = json.loads(subprocess.check_output([FACTS]))
pictures = facts["pictures"]  # index 0 is Image1
marks = facts["marks"]
questions = {(q["level"], q["number"]): q for q in facts["questions"]}

children = []
program_window = None
speech_log = os.path.join(WORK, "speech.log")
orca_debug = os.path.join(WORK, "orca-debug.txt")
failures = []


class Failure(Exception):
    pass


def start(args, **kwargs):
    process = subprocess.Popen(args, stdin=subprocess.DEVNULL, **kwargs)
    children.append(process)
    return process


def stop_all():
    # The speech server detaches itself; its pid file names it.
    pid_file = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "speech-dispatcher", "pid",
                            "speech-dispatcher.pid")
    for process in reversed(children):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    try:
        with open(pid_file) as f:
            pid = int(f.read().strip())
        os.kill(pid, signal.SIGTERM)
        for _ in range(50):
            time.sleep(0.1)
            os.kill(pid, 0)  # raises once it is gone
        os.kill(pid, signal.SIGKILL)
    except (OSError, ValueError):
        pass


def wait_for(what, predicate, timeout):
    end = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


# --- What Orca said ------------------------------------------------------

def utterances():
    """Every utterance so far, as (time, text)."""
    spoken = []
    try:
        with open(speech_log, encoding="utf-8") as log:
            for line in log:
                stamp, _, text = line.rstrip("\n").partition("\t")
                if text.startswith("SPEECH OUTPUT: '"):
                    text = text[len("SPEECH OUTPUT: '"):]
                    text = text[:-1] if text.endswith("'") else text
                spoken.append((float(stamp), text))
    except FileNotFoundError:
        pass
    return spoken


class Step:
    """One key and what Orca says after it."""

    def __init__(self, title):
        self.title = title
        self.first = len(utterances())

    def spoken(self):
        return [text for _, text in utterances()[self.first:]]

    def text(self):
        return " ".join(self.spoken())

    def wait_to_hear(self, *parts):
        wait_for("Orca to say " + " / ".join(repr(p) for p in parts) + " after " + self.title,
                 lambda: all(p in self.text() for p in parts), SPEECH_TIMEOUT)

    def wait_to_hear_in_order(self, *parts):
        """Every part, each after the one before it."""
        def in_order():
            text, start = self.text(), 0
            for part in parts:
                start = text.find(part, start)
                if start < 0:
                    return False
                start += len(part)
            return True
        wait_for("Orca to say in order " + " / ".join(repr(p) for p in parts) + " after "
                 + self.title, in_order, SPEECH_TIMEOUT)

    def wait_until_quiet(self):
        def quiet():
            spoken = utterances()
            last = spoken[-1][0] if spoken else 0.0
            return time.monotonic() - last >= QUIET
        wait_for("Orca to fall silent after " + self.title, quiet, SPEECH_TIMEOUT)

    def must_not_hear(self, what, part):
        if part and part in self.text():
            failures.append("%s: Orca said %s (%r): %s" % (self.title, what, part, self.text()))


# --- The program as the accessibility bus shows it ----------------------

def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def window():
    app = application()
    return app[0] if app is not None and app.childCount else None


def descendants(obj):
    for child in obj:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(obj):
    states = obj.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def focused():
    frame = window()
    if frame is None:
        return None
    for obj in descendants(frame):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
    return None


def focused_name():
    obj = focused()
    return obj.name if obj is not None else None


def checked(role_name_prefix_list):
    frame = window()
    for obj in descendants(frame):
        if obj.getRole() == pyatspi.ROLE_RADIO_BUTTON and \
                obj.getState().contains(pyatspi.STATE_CHECKED) and \
                any(obj.name.startswith(p) for p in role_name_prefix_list):
            return obj.name
    return None


def check_exposure(title, top):
    """The window as a screen reader finds it: one picture, the one on top."""
    frame = window()
    images = [o for o in descendants(frame) if o.getRole() == pyatspi.ROLE_IMAGE and showing(o)]
    if len(images) != 1:
        failures.append("%s: %d pictures showing to a screen reader: %s"
                        % (title, len(images), [o.name for o in images]))
        return
    expected = pictures[top - 1]
    if (images[0].name != expected["accessibleName"]
            or images[0].description != expected["description"]):
        failures.append("%s: the picture object reads %r / %r, the picture on top is Image%d"
                        % (title, images[0].name, images[0].description, top))


# --- Keys -----------------------------------------------------------------

def press(keys, title, taken, what):
    """Sends `keys`; returns the step once the program has taken them.

    The X server does not lose keys, but a key reaches only the window that
    has the input focus: if the program has not taken a key in a long wait,
    the test gives its window the focus again and sends the key once more.
    """
    step = Step(title)
    for attempt in range(2):
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        try:
            wait_for(what, taken, STATE_TIMEOUT)
            return step
        except Failure:
            if attempt == 1:
                raise
            subprocess.run(["xdotool", "windowfocus", "--sync", program_window], check=True)
    return step


def move_focus(keys, title, taken, what):
    """Sends a key that moves the focus and waits until Orca has named the
    control it moved to, as a student waits before the next key."""
    step = press(keys, title, taken, what)
    step.wait_to_hear(focused_name())
    return step


def flat_review():
    """Reads the whole window line by line with Orca's flat review, from the
    top line to the credit line at the bottom; returns the lines heard."""
    bottom = facts["credit"]
    step = Step("flat review")
    subprocess.run(["xdotool", "key", "KP_Subtract"], check=True)
    step.wait_to_hear("Entering flat review")
    step.wait_until_quiet()
    subprocess.run(["xdotool", "key", "Insert+KP_Home"], check=True)
    step.wait_until_quiet()
    for _ in range(30):
        if bottom in step.text():
            break
        heard = len(step.spoken())
        subprocess.run(["xdotool", "key", "KP_Page_Up"], check=True)
        wait_for("Orca to read the next line", lambda: len(step.spoken()) > heard, SPEECH_TIMEOUT)
        step.wait_until_quiet()
    lines = step.spoken()
    subprocess.run(["xdotool", "key", "KP_Subtract"], check=True)
    Step("leaving flat review").wait_until_quiet()
    return lines


def check_flat_review(title, top, wrong, judged, buttons):
    """Flat review reads the window as it is drawn: the picture on top and no
    other, the marks shown with their verdicts and no hidden one, and of the
    buttons only those shown."""
    lines = flat_review()
    text = "\n".join(lines)
    for name in set(p["accessibleName"] for p in pictures):
        heard = any(re.search(re.escape(name) + r"(?!\d)", line) for line in lines)
        if heard != (name == pictures[top - 1]["accessibleName"]):
            failures.append("flat review %s: the picture %r %s: %s" % (
                title, name, "heard" if heard else "not heard", lines))

    shown = [marks[str(n)]["wrong" if n in wrong else "right"] for n in range(1, judged + 1)]
    if 0 < judged < 10:
        shown.append(marks[str(judged + 1)]["pending"])
    heard = [h.strip() for h in re.findall(r"Вопрос \d+: .*?(?= Вопрос \d|\n|$)", text)]
    if heard != shown:
        failures.append("flat review %s: marks %s, expected %s" % (title, heard, shown))

    button_words = {"оценка", "ввод", "начать", "Ok"}
    # The first lines are the key, the mode and where the focus is.
    rows = lines[lines.index("Entering flat review.") + 2:]
    heard = [row for row in rows if row and set(row.split()) <= button_words]
    if heard != buttons:
        failures.append("flat review %s: buttons %s, expected %s: %s"
                        % (title, heard, buttons, lines))


def picture_news(n):
    picture = pictures[n - 1]
    return picture["description"]


def question_news(level, k):
    """How question k of the level is announced when it comes up: as it is
    heard, its units in words."""
    return "Вопрос %d: %s" % (k, questions[(level, k)]["heard"])


def play_level(level, wrong, flat_reviews):
    """From Ok to the mark: the level chosen, its ten questions answered by
    keyboard (those in `wrong` with the letter after the right one), the
    mark; with `flat_reviews`, the window read by flat review on the way."""
    # "Ok": the button hides and the focus goes to the level choice.
    step = press("space", "Ok", lambda: focused_name() in LEVEL_NAMES,
                 "the focus on the level choice")
    step.wait_to_hear(focused_name())
    step.wait_until_quiet()
    step.must_not_hear("the hidden button", "Ok")

    # The level: arrow keys go along the levels and select the one they
    # reach; Space picks the focused one if it is not selected yet.
    level_name = LEVEL_NAMES[level - 1]
    step = None
    while focused_name() != level_name:
        here = focused_name()
        arrow = "Right" if LEVEL_NAMES.index(here) < level - 1 else "Left"
        step = move_focus(arrow, arrow, lambda: focused_name() != here,
                          "the focus to move along the levels")
    if checked([level_name]) != level_name:
        step = press("space", "Space on " + level_name,
                     lambda: checked([level_name]) == level_name, level_name + " selected")
    elif step is None:
        raise Failure(level_name + " was selected before the test chose it")
    step.wait_to_hear(picture_news(1 + level))
    step.wait_until_quiet()
    check_exposure(step.title, 1 + level)

    # To "начать" and press it: the caption becomes "ввод", question 1 shows.
    while focused_name() != "начать":
        name = focused_name()
        move_focus("Tab", "Tab", lambda: focused_name() != name, "the focus to move")
    step = press("space", "начать", lambda: focused_name() == "ввод", "the caption ввод")
    first_picture = 4 + 10 * (level - 1) + 1
    step.wait_to_hear_in_order(question_news(level, 1), "Рисунок", picture_news(first_picture))
    step.wait_until_quiet()
    check_exposure(step.title, first_picture)

    key = facts["key"][level - 1]
    right = 0
    for k in range(1, 11):
        correct = key[k - 1]
        letter = chr(ord("A") + (ord(correct) - ord("A") + 1) % 4) if k in wrong else correct
        right += letter == correct

        # Back to the answers: the focus lands on the selected one, if any.
        move_focus("shift+Tab", "Shift+Tab", lambda: (focused_name() or "")[:2] in
                   ("A:", "B:", "C:", "D:"), "the focus on the answers")
        while not focused_name().startswith(letter + ":"):
            here = focused_name()
            arrow = "Down" if here < letter else "Up"
            move_focus(arrow, arrow, lambda: focused_name() != here,
                       "the focus to move along the answers")
        # Orca said the option's name as it reached it; that name must be
        # the one the program gives it, units and segments in words.
        option_name = questions[(level, k)]["optionNames"][ord(letter) - ord("A")]
        if focused_name() != option_name:
            failures.append("level %d, question %d: the option is named %r, not %r"
                            % (level, k, focused_name(), option_name))
        if checked([letter + ":"]) is None:
            press("space", "Space on " + letter, lambda: checked([letter + ":"]) is not None,
                  letter + " selected")
        move_focus("Tab", "Tab", lambda: focused_name() == "ввод", "the focus on ввод")

        verdict = marks[str(k)]["right" if letter == correct else "wrong"]
        title = "level %d: ввод on question %d (%s)" % (level, k, letter)
        if k < 10:
            step = press("space", title,
                         lambda: any(o.name == marks[str(k + 1)]["pending"] and showing(o)
                                     for o in descendants(window())),
                         "question %d" % (k + 1))
            top = first_picture + k
        else:
            step = press("space", title, lambda: focused_name() == "оценка",
                         "the focus on оценка")
            top = 39
        if k < 10:
            step.wait_to_hear_in_order(verdict, question_news(level, k + 1), "Рисунок",
                                       picture_news(top))
        else:
            step.wait_to_hear_in_order(verdict, picture_news(top))
        step.wait_until_quiet()
        check_exposure(step.title, top)
        for n in range(2, 39):
            if n != top:
                step.must_not_hear("a covered picture Image%d" % n, pictures[n - 1]["description"])
        step.must_not_hear("the title picture", pictures[0]["description"])
        step.must_not_hear("the hidden button", "начать")
        step.must_not_hear("the hidden button", "Ok push button")
        if k < 10:
            step.must_not_hear("a hidden mark", marks[str(k + 2)]["pending"] if k < 9 else "")
        if flat_reviews and k in (2, 10):
            check_flat_review("after question %d" % k, top, wrong, k, buttons=["оценка ввод"])

    # "оценка": everything but the title and the mark hides; the focus goes to Ok.
    grade = facts["grades"][str(level)][right]
    step = press("space", "оценка", lambda: focused_name() == "Ok", "the focus on Ok")
    step.wait_to_hear("Ok", picture_news(grade))
    step.wait_until_quiet()
    check_exposure(step.title, grade)
    for n in range(2, 40):
        if n != grade:
            step.must_not_hear("a hidden picture Image%d" % n, pictures[n - 1]["description"])
    step.must_not_hear("a hidden mark", "Вопрос")
    step.must_not_hear("a hidden button", "оценка push button")
    step.must_not_hear("a hidden button", "ввод")
    if flat_reviews:
        check_flat_review("after grading", grade, wrong, 0, buttons=["Ok"])


def main():
    home = os.path.join(WORK, "home")
    runtime = os.path.join(WORK, "runtime")
    os.makedirs(os.path.join(home, ".local", "share", "orca"))
    os.makedirs(runtime, mode=0o700)
    shutil.copy(CUSTOMIZATIONS, os.path.join(home, ".local", "share", "orca"))
    # The speech server speaks into a sound device that takes everything and
    # plays nothing: there is no sound card, and waiting for one would stall
    # the speech server and with it the screen reader.
    speechd = os.path.join(home, ".config", "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", speechd)
    with open(os.path.join(speechd, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\n')
    with open(os.path.join(home, ".asoundrc"), "w") as alsa:
        alsa.write("pcm.!default { type null }\n")
    os.environ.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        "SPEECH_LOG": speech_log,
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}

    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], **quiet)
    wait_for("the accessibility bus", lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], **quiet).returncode == 0, 30)

    # Orca gives up starting when it takes more than ten seconds, which a
    # busy machine can make it take: then it is started again.
    attempts = 5
    for attempt in range(1, attempts + 1):
        orca = start([sys.executable, PRIVATE_ORCA, "--debug-file=" + orca_debug], **quiet)
        wait_for("Orca to start or give up", lambda: any(
            "Screen reader on" in t for _, t in utterances()) or orca.poll() is not None, 120)
        if orca.poll() is None:
            break
        if attempt == attempts:
            raise Failure("Orca gave up starting %d times" % attempts)
        print("Orca gave up starting (attempt %d); starting it again" % attempt)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    opening = Step("the program's start")
    with open(os.path.join(WORK, "program.log"), "w") as program_log:
        start([PROGRAM], env=env, stdout=program_log, stderr=program_log)
    global program_window
    program_window = subprocess.check_output(
        ["xdotool", "search", "--sync", "--name", "^Тепловые явления$"], timeout=60).split()[0]
    wait_for("the program on the accessibility bus", window, 30)
    # No window manager gives the window the focus; the test does.
    subprocess.run(["xdotool", "windowfocus", "--sync", program_window], check=True)
    wait_for("the focus on Ok", lambda: focused_name() == "Ok", 30)
    opening.wait_to_hear("Тепловые явления", "Ok")
    opening.wait_until_quiet()
    check_exposure(opening.title, 1)

    for level, wrong in LEVELS:
        play_level(level, wrong, flat_reviews=level == 1)
    print("Orca said, in order:")
    for _, text in utterances():
        print("  " + text)


if __name__ == "__main__":
    started = time.monotonic()
    try:
        try:
            main()
        except Failure as failure:
            failures.append(str(failure))
    finally:
        stop_all()
    if failures:
        print("Orca said, in order:")
        for _, text in utterances():
            print("  " + text)
        for failure in failures:
            print("FAIL: " + failure)
        if os.path.exists(orca_debug):
            print("--- last lines of Orca's debug log")
            with open(orca_debug, encoding="utf-8", errors="replace") as log:
                print("".join(log.readlines()[-60:]))
        sys.exit(1)
    print("PASS in %.1f s" % (time.monotonic() - started))
