// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop window and the page differ on purpose, said once: the
// rows (tests/support/requirements/spoken_runs.h) are written as the page gives them,
// and this turns a row into what the desktop must give instead. Any other
// difference between the shells is a fault.
'use strict';

const { kLetters, kScreen, answerOption, isProgressMark } = require('./roles');

// The page tells a renamed button itself, before the rest of the news;
// screen readers on the desktop tell it from the button's new name.
const kRenamedButtonNews = /^(Кнопка «[^»]*» теперь «[^»]*»\. )+/;

// While the answer group holds no answers the page hides it and its options
// from screen readers; the desktop shows them locked, each option named by
// its letter alone and selected as the student sees it (a screen reader
// keeps what it first learnt of an object, so the window's objects never
// come and go).
function emptyAnswerGroup(options) {
    const group = { [kScreen.answerGroup]: 'group «варианты ответов»' };
    kLetters.forEach((letter) => {
        const option = answerOption(letter);
        group[option] = `radio «${letter}»${options[option].endsWith(', selected') ? ', selected' : ''}, disabled`;
    });
    return group;
}

// The desktop gives a progress mark as a text named by its verdict; the
// page, as an image.
const desktopMark = (line) => line.replace(/^image /, 'text ');

const differences = {
    page: {
        news: (news) => news,
        reached: (reached) => reached,
    },
    desktop: {
        news: (news) => news.replace(kRenamedButtonNews, ''),
        reached(reached, seen) {
            const desktop = {};
            for (const [control, line] of Object.entries(reached)) {
                desktop[control] = isProgressMark(control) ? desktopMark(line) : line;
            }
            if (!(kScreen.answerGroup in reached) && kScreen.questionGroup in reached) Object.assign(desktop, emptyAnswerGroup(seen.options));
            return desktop;
        },
    },
};

// What `shell` must give where a row says `news` and `reached` (the row's
// lines as control → line), the student seeing `seen` (lib/shells.js).
function expectedOn(shell, { news, reached }, seen) {
    const of = differences[shell];
    return { news: of.news(news), reached: reached && of.reached(reached, seen) };
}

module.exports = { expectedOn };
