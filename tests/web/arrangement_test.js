// SPDX-License-Identifier: GPL-3.0-or-later
// The page on every screen it is tried on: the window at scale 1 where it
// fits, otherwise the small-screen grid; no sideways scroll, no text below
// its face size or outside its box, every target and progress mark as wide
// as a finger needs and no target overlapping another, the eye's order the
// reading order, the new question in view
// after «ввод»; at every step of every level. The browser's zoom enlarges
// the text; a rotation, a resize or a zoom keeps the run, the selection and
// the focus.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { launchBrowser, openPage, settle } = require('./lib/browser');
const { describeArrangementAtEverySize, click } = require('./lib/arrangement');
const { failOnPageErrors } = require('./lib/page_errors');
const { kScreen, answerOption, levelOption } = require('./lib/roles');
const { readStudentView } = require('./lib/student_view');
const { kLaptop, kPhone, kPhoneSideways, zoomed } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

describeArrangementAtEverySize(data, () => browser);

// Runs in the page: the height of every shown text's first line in device
// pixels: the question, an answer's text, a mark, the credit line, two
// buttons, two options and a group's title.
function lineHeightsInPage(screen) {
    const heights = {};
    const ids = [screen.questionLabel, screen.answerLabels[0], screen.progressMarks[0], screen.creditLine,
        screen.gradeButton, screen.enterButton, screen.levelOptions[0], screen.answerOptions[0], screen.questionGroup];
    for (const id of ids) {
        const control = document.getElementById(id);
        const holder = screen.groups.includes(id) ? control.querySelector('legend')
            : control.querySelector('span') || control;
        const range = document.createRange();
        range.selectNodeContents(holder);
        const first = [...range.getClientRects()].find((r) => r.height > 0);
        if (first) heights[id] = first.height * devicePixelRatio;
    }
    return heights;
}

async function lineHeightsOnAQuestion(viewport) {
    const page = await openPage(browser, viewport);
    for (const id of [kScreen.okButton, levelOption(1), kScreen.enterButton]) await click(page, id);
    const heights = await page.evaluate(lineHeightsInPage, kScreen);
    await page.close();
    return heights;
}

test('on a 1366 × 768 laptop the zoom enlarges every text: twice at 200 %, four times at 400 %', async () => {
    const plain = await lineHeightsOnAQuestion(kLaptop);
    assert.equal(Object.keys(plain).length, 9, `texts measured at 100 %: ${Object.keys(plain).join(', ')}`);
    for (const percent of [200, 400]) {
        const zoomedHeights = await lineHeightsOnAQuestion(zoomed(kLaptop.width, kLaptop.height, percent));
        const wrong = Object.entries(plain).filter(([id, height]) =>
            Math.abs(zoomedHeights[id] / height - percent / 100) > 0.03)
            .map(([id, height]) => `${id}: ${height.toFixed(1)} device px at 100 %, ${zoomedHeights[id]?.toFixed(1)} at ${percent} %`);
        assert.deepEqual(wrong, []);
    }
});

// What must survive a change of screen: the view of the run, the selected
// answer and the control with the focus. The marks' signs belong to the
// arrangement (the whole runs check them in each).
async function runState(page) {
    const view = await readStudentView(page);
    const { atPictureCentre, markSigns, ...rest } = view;
    return { ...rest, arrangement: await page.evaluate((window) => document.getElementById(window).dataset.arrangement, kScreen.window),
        atPictureCentreIsTop: atPictureCentre === view.top };
}

test('turning the phone, resizing and zooming switch the arrangement and keep the run, the selection and the focus', async () => {
    const page = await openPage(browser, kPhone);
    const steps = [kScreen.okButton, levelOption(2), kScreen.enterButton, answerOption('A'), kScreen.enterButton, answerOption('B')];
    for (const id of steps) await click(page, id);
    await page.focus(`#${answerOption('B')} > input`);
    const before = await runState(page);
    assert.equal(before.arrangement, 'small-screen');
    const screens = [['sideways', kPhoneSideways, 'small-screen'], ['a laptop', kLaptop, 'window'],
        ['the laptop at 200 %', zoomed(kLaptop.width, kLaptop.height, 200), 'small-screen'],
        ['upright again', kPhone, 'small-screen']];
    for (const [name, viewport, arrangement] of screens) {
        // The same touch screen throughout: a change of touch or mobile makes the
        // browser load the page afresh.
        await page.setViewport({ deviceScaleFactor: 1, ...viewport, hasTouch: true, isMobile: true });
        await page.waitForFunction((window, want) => document.getElementById(window).dataset.arrangement === want,
            { timeout: 5000 }, kScreen.window, arrangement).catch(() => {});
        await settle(page);
        assert.deepEqual(await runState(page), { ...before, arrangement }, `after the change to ${name}`);
    }
    await page.close();
});
