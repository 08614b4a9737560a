// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window and the page, played through one driver (lib/shells.js)
// on the same rows: a level by keyboard, and the spoken runs
// (tests/support/requirements/spoken_runs.h) with what a student sees
// compared between the shells, and the news, the focus and every control a
// screen reader reaches after every click on each shell. The whole runs are
// each shell's own: the real window's in tests/ui/window_test.cpp, the
// page's in whole_run_test.js, so that the desktop window plays them once. The desktop is the real window in Qt's
// offscreen platform (WINDOW_DRIVER); the shells differ only where
// lib/shell_differences.js says so.
'use strict';

const assert = require('node:assert/strict');
const { describe, before, after, test } = require('node:test');
const { isChromium, launchBrowser } = require('./lib/browser');
const { DesktopShell } = require('./lib/desktop_shell');
const { failOnPageErrors } = require('./lib/page_errors');
const { PageShell } = require('./lib/page_shell');
const { kScreen, levelOption } = require('./lib/roles');
const { reachedControls } = require('./lib/shells');
const { controlCaptioned } = require('./lib/spoken_runs');
const { expectedOn } = require('./lib/shell_differences');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
const names = data.controls.map((c) => c.name);

// The controls read in an order the window's reading order allows.
function assertReadingOrder(reading, where) {
    const positions = reading.map((control) => data.readingOrder.indexOf(control));
    const unknown = reading.filter((_, i) => positions[i] < 0);
    assert.deepEqual(unknown, [], `${where}: read, though not in the reading order`);
    const outOfOrder = reading.filter((_, i) => i > 0 && positions[i] < positions[i - 1]);
    assert.deepEqual(outOfOrder, [], `${where}: read too late in ${reading.join(', ')}`);
}

let browser;
let shells;
before(async () => {
    // The desktop first: a missing driver fails here, naming what to build.
    const desktop = new DesktopShell();
    browser = await launchBrowser();
    shells = [desktop, new PageShell(browser, names)];
});
after(async () => {
    for (const shell of shells ?? []) await shell.close();
    await browser?.close();
});
failOnPageErrors(() => browser);

const onBoth = (act) => Promise.all(shells.map(act));

// What a student sees on both shells, which must be the same.
async function seenAlike(where) {
    const [desktop, page] = await onBoth((shell) => shell.seen());
    assert.deepEqual(desktop, page, `${where}: the desktop window (actual) and the page (expected) show other things`);
    return page;
}

// A level played by the keyboard alone, where the focus must be after each
// key: «Ok» hides, so the focus goes on to the level choice; Space selects
// the focused level and an arrow the next one; ten answers by Space on
// «ввод», the last of which locks it, so the focus goes on to «оценка»;
// that hides, so on to «Ok», and from there to the level chosen last.
const kKeyboardLevel = [
    ['Space', levelOption(1)], ['Space', levelOption(1)], ['Right', levelOption(2)], ['Tab', kScreen.enterButton],
    ...Array.from({ length: 10 }, () => ['Space', kScreen.enterButton]),
    ['Space', kScreen.gradeButton], ['Space', kScreen.okButton], ['Space', levelOption(2)],
];

describe('the desktop window and the page play the same rows', () => {
    test('a level by keyboard: where the focus goes when its control hides or locks', async () => {
        await onBoth((shell) => shell.restart());
        for (const [i, [key, focus]] of kKeyboardLevel.entries()) {
            const where = `key ${i + 1}, ${key}`;
            await onBoth((shell) => shell.key(key));
            await seenAlike(where);
            for (const shell of shells) {
                assert.equal((await shell.heard()).focus, focus, `${where}: the focus on the ${shell.name}`);
            }
        }
    });

    // Firefox driven over WebDriver BiDi gives no accessibility tree: there
    // the page's tree is left to the Chromium run, the desktop's is read.
    for (const run of data.spokenRuns) {
        test(`spoken run «${run.name}»: the news, the focus and what a screen reader reaches after every click`,
            async (t) => {
                await onBoth((shell) => shell.restart());
                let news = '';
                const compared = { desktop: 0, page: 0 };
                const check = async (step, where) => {
                    const reached = step ? step.reached : run.atStart;
                    const row = { news, reached: reached === null ? null : reachedControls(reached) };
                    const seen = await seenAlike(where);
                    for (const shell of shells) {
                        const heard = await shell.heard();
                        const expected = expectedOn(shell.name, row, seen);
                        assert.equal(heard.news, expected.news, `${where}: the news on the ${shell.name}`);
                        assert.equal(heard.focus, step ? step.focus : kScreen.okButton, `${where}: the focus on the ${shell.name}`);
                        if (expected.reached && heard.reached) {
                            assert.deepEqual(heard.reached, expected.reached, `${where}: what a screen reader reaches on the ${shell.name}`);
                            compared[shell.name] += 1;
                        }
                    }
                    const page = shells[1];
                    const view = await page.studentView();
                    assert.deepEqual(view.picturesNotAriaHidden, [view.top], `${where}: the page's pictures shown and not aria-hidden`);
                    if (isChromium()) assertReadingOrder((await page.accessibleControls()).reading, where);
                };
                await check(null, `${run.name}, at the start`);
                for (const [i, step] of run.steps.entries()) {
                    const where = `${run.name}, step ${i + 1}, «${step.click}»`;
                    const control = controlCaptioned(data, step.click);
                    if (control === kScreen.enterButton) {
                        const { enterCaption } = await seenAlike(`${where}, before the click`);
                        assert.equal(enterCaption, step.click, `${where}: the button's caption before the click`);
                    }
                    await onBoth((shell) => shell.click(control));
                    if (step.news) news = step.news;
                    await check(step, where);
                }
                assert.ok(compared.desktop > 0, 'no step compared what a screen reader reaches on the desktop');
                if (isChromium()) assert.ok(compared.page > 0, 'no step compared what a screen reader reaches on the page');
                else t.diagnostic('the page\'s accessibility tree is read in Chromium only');
            });
    }
});
