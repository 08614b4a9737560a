// SPDX-License-Identifier: GPL-3.0-or-later
// Every control where the window's table puts it, at scale 1 on a desktop,
// centred on a larger screen; the stacking order; and every text inside its box,
// at the start, at each of the 30 questions, at the end and after grading.
'use strict';

const assert = require('node:assert/strict');
const { describe, before, after, test } = require('node:test');
const { launchBrowser, openPage } = require('./lib/browser');
const { misplacedControls, overflowingTexts, wronglyStacked } = require('./lib/measure');
const { failOnPageErrors } = require('./lib/page_errors');
const { kScreen, answerOption, levelOption } = require('./lib/roles');
const { kDesktop, kLaptop } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

describe('places', () => {
    for (const [screen, viewport] of [['a desktop at scale 1', kDesktop],
        ['a larger screen, centred at scale 1', kLaptop]]) {
        test(`every control at its place on ${screen}`, async () => {
            const page = await openPage(browser, viewport);
            assert.deepEqual(await misplacedControls(page, data.controls, viewport), []);
            await page.close();
        });
    }

    // The table's rows run from the bottom of each container's stack to its
    // top: of two overlapping controls the later one must be seen.
    test('overlapping controls are stacked in the table\'s order', async () => {
        const page = await openPage(browser, kDesktop);
        assert.deepEqual(await wronglyStacked(page, data.controls), []);
        await page.close();
    });
});

// Clicks through a whole run with the page's own click(), quickly: how the
// clicks are made is the whole-run tests' business, here only the texts
// shown at each step matter.
async function click(page, id) {
    await page.evaluate((controlId) => {
        const element = document.getElementById(controlId);
        (element.querySelector('input') || element).click();
    }, id);
}

test('every text fits its box at every step of every level', async () => {
    const page = await openPage(browser, kDesktop);
    const problems = [...await overflowingTexts(page, 'at the start')];
    for (const level of [1, 2, 3]) {
        await click(page, kScreen.okButton);
        await click(page, levelOption(level));
        problems.push(...await overflowingTexts(page, `level ${level} chosen`));
        for (let question = 1; question <= 10; question++) {
            await click(page, kScreen.enterButton);
            const texts = await page.evaluate((id) => document.getElementById(id).textContent.trim(), kScreen.questionLabel);
            assert.notEqual(texts, '', `level ${level}, question ${question}: no question text to measure`);
            problems.push(...await overflowingTexts(page, `level ${level}, question ${question}`));
            await click(page, answerOption('A'));
        }
        await click(page, kScreen.enterButton);
        problems.push(...await overflowingTexts(page, `level ${level}, the end`));
        await click(page, kScreen.gradeButton);
        problems.push(...await overflowingTexts(page, `level ${level}, graded`));
    }
    assert.deepEqual(problems, []);
    await page.close();
});
