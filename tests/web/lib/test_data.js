// SPDX-License-Identifier: GPL-3.0-or-later
// The one place the web tests take their facts from: every control's place
// and caption, the questions, each picture's name and description, the
// answer key, the whole-run rows (whose marks the engine test checks), the
// spoken runs and the control of each role. The web build's
// `web_test_data.js` prints them, as JSON, from the same sources the page is
// built from.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// WEB_TEST_DATA names the program; without it, it is looked for where the
// web build puts it beside the page: <build>/web/thermal-quiz.html and
// <build>/tests/web/web_test_data.js.
function findDataProgram(pagePath) {
    if (process.env.WEB_TEST_DATA) return process.env.WEB_TEST_DATA;
    if (!pagePath) throw new Error('PAGE must name the thermal-quiz.html to test (or WEB_TEST_DATA its data program)');
    const pageDir = path.dirname(path.resolve(pagePath));
    const candidates = [pageDir, path.dirname(pageDir), path.join(path.dirname(pageDir), 'tests', 'web')]
        .map((dir) => path.join(dir, 'web_test_data.js'));
    const found = candidates.find((candidate) => fs.existsSync(candidate));
    if (!found) {
        throw new Error(`no web_test_data.js: set WEB_TEST_DATA, or build it beside the page (looked at ${candidates.join(', ')})`);
    }
    return found;
}

function need(raw, field, origin) {
    if (raw[field] === undefined) throw new Error(`${origin} prints no "${field}"`);
    return raw[field];
}

function readData(program) {
    const raw = JSON.parse(execFileSync(process.execPath, [program], { encoding: 'utf8' }));
    const data = {
        origin: program,
        title: need(raw, 'title', program),
        // The window's client area in CSS pixels: the page shows it at scale 1
        // where the viewport holds it.
        windowSize: need(raw, 'clientSize', program),
        // The smallest box a finger can be sure to hit, in CSS pixels.
        smallestTarget: need(raw, 'smallestTarget', program),
        // The least side of a question picture on the grid (layout/small_screen.h):
        // the one at which its smallest data text is still legible.
        legiblePictureSide: need(raw, 'legiblePictureSide', program),
        // The greys of a locked control's caption, as computed colours.
        greyed: need(raw, 'greyed', program),
        // The colours the desktop takes from its platform, as the page draws them.
        platform: need(raw, 'platform', program),
        controls: need(raw, 'controls', program),
        focusOrder: need(raw, 'focusOrder', program),
        readingOrder: need(raw, 'readingOrder', program),
        key: need(raw, 'key', program),
        runs: need(raw, 'wholeRuns', program),
        // What a student hears, click by click (tests/support/requirements/spoken_runs.h).
        spokenRuns: need(raw, 'spokenRuns', program),
        // Per picture: the name a screen reader gives it and its whole
        // description, the `alt` of its element.
        pictures: Object.fromEntries(need(raw, 'pictures', program).map((p) => [p.name, p])),
        // The control of each role of controls/roles.h, by its name
        // (lib/roles.js reads the screen in these words).
        roles: need(raw, 'roles', program),
    };
    // Question n of level l is questions[l][n - 1].
    data.questions = { 1: [], 2: [], 3: [] };
    for (const q of need(raw, 'questions', program)) data.questions[q.level][q.number - 1] = q;
    return data;
}

let cached = null;

function loadTestData(pagePath = process.env.PAGE) {
    if (!cached) cached = readData(findDataProgram(pagePath));
    return cached;
}

module.exports = { loadTestData };
