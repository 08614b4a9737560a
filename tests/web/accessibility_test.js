// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the page: every picture's alt, the news
// region, no violation axe-core knows of through the spoken runs, the
// reading and focus orders in both arrangements. The news, the focus and
// every control's role, name and state after each click of the spoken runs
// are checked on the page and the desktop window alike by
// conformance_test.js.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, before, after, test } = require('node:test');
const { isChromium, launchBrowser, openPage } = require('./lib/browser');
const { accessibleControls } = require('./lib/ax_tree');
const { kInputMethods } = require('./lib/input_methods');
const { failOnPageErrors } = require('./lib/page_errors');
const { playSpokenRun } = require('./lib/spoken_runs');
const { kScreen, answerOption, levelOption } = require('./lib/roles');
const { kDesktop } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
const names = data.controls.map((c) => c.name);

// Chromium gives its accessibility tree over the DevTools protocol; Firefox
// driven over WebDriver BiDi has no such command.
const chromiumOnly = isChromium() ? {} : { skip: 'Firefox gives no accessibility tree over WebDriver BiDi' };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

// Every spoken run by mouse, each on a page of its own, with `check` after
// every click (and at the start, with step null).
async function playWithCheck(check) {
    for (const run of data.spokenRuns) {
        const page = await openPage(browser, kDesktop);
        await playSpokenRun(page, data, run, kInputMethods.mouse, (view, step, where) => check(page, view, step, where, run));
        await page.close();
    }
}

describe('screen readers', () => {
    test('every picture\'s alt is its description', async () => {
        const page = await openPage(browser, kDesktop);
        const alts = await page.evaluate((count) => Array.from({ length: count }, (_, i) => {
            const picture = document.getElementById(`Image${i + 1}`);
            return [`Image${i + 1}`, picture ? picture.getAttribute('alt') : 'no such element'];
        }), Object.keys(data.pictures).length);
        assert.deepEqual(Object.fromEntries(alts),
            Object.fromEntries(Object.values(data.pictures).map((p) => [p.name, p.alt])));
        await page.close();
    });

    test('the news region is polite and hidden from sight only', async () => {
        const page = await openPage(browser, kDesktop);
        const region = await page.evaluate(() => {
            const element = document.getElementById('ScreenReaderNews');
            if (!element) return null;
            const box = element.getBoundingClientRect();
            return { live: element.getAttribute('aria-live'), hidden: element.hidden,
                ariaHidden: element.getAttribute('aria-hidden'), display: getComputedStyle(element).display,
                area: box.width * box.height };
        });
        assert.ok(region, 'the page has no element with id "ScreenReaderNews"');
        assert.equal(region.live, 'polite');
        assert.ok(!region.hidden && region.ariaHidden !== 'true' && region.display !== 'none',
            'a screen reader must be able to read the region');
        assert.ok(region.area <= 1, `the region must not be seen; it takes ${region.area} square pixels`);
        await page.close();
    });
});

// axe-core runs inside the page. The page's Content-Security-Policy forbids
// every script but its own, so the rules are evaluated as a DevTools
// expression, which the policy does not govern.
const kAxeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// The group boxes' titles are the window's dark red on its dark blue, as on
// the desktop: 3:1, where text of their size needs 4.5:1. That pair is the
// window's design, kept the same in every shell, so it alone is left out of
// the contrast rule; every other text must meet it.
const kDesignedContrast = kScreen.groups.map((group) => `#${group} > legend`);
// The moments axe-core looks at, once per run of the rows: the start, the
// first level chosen, the first question, the end of the first run and its
// mark.
const kAxeMoments = [
    ['at the start', (step) => step === null],
    ['a level chosen', (step) => ['простой', 'средний', 'сложный'].includes(step?.click)],
    ['a question on view', (step) => step?.click === 'начать'],
    ['the end', (step) => step?.click === 'ввод' && step.focus === kScreen.gradeButton],
    ['graded', (step) => step?.click === 'оценка'],
];

test('axe-core finds no violations at the start, with a level chosen, on a question, at the end and after grading', async () => {
    const violations = [];
    const checked = [];
    let seen = new Set();
    await playWithCheck(async (page, _view, step, where) => {
        if (step === null) seen = new Set();
        const moment = kAxeMoments.find(([name, at]) => !seen.has(name) && at(step));
        if (!moment) return;
        seen.add(moment[0]);
        checked.push(moment[0]);
        if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(kAxeSource);
        const found = await page.evaluate(async (designed) => {
            const everyRule = await window.axe.run(document, {
                resultTypes: ['violations'], rules: { 'color-contrast': { enabled: false } } });
            const contrast = await window.axe.run({ include: [['html']], exclude: designed.map((s) => [s]) },
                { resultTypes: ['violations'], runOnly: { type: 'rule', values: ['color-contrast'] } });
            const result = { violations: [...everyRule.violations, ...contrast.violations] };
            // Where a check measured something (a contrast), what it found.
            const detail = (node) => {
                const data = (node.any[0] || node.all[0] || {}).data;
                return data && data.contrastRatio
                    ? ` (${data.fgColor} on ${data.bgColor}, ${data.fontSize} ${data.fontWeight}: ${data.contrastRatio}:1, needs ${data.expectedContrastRatio})`
                    : '';
            };
            return result.violations.map((v) => `${v.id} (${v.impact}): ${v.help}; at ${v.nodes
                .map((n) => n.target.join(' ') + detail(n)).join(', ')}`);
        }, kDesignedContrast);
        violations.push(...found.map((v) => `${where}: ${v}`));
    });
    assert.equal(checked.length, kAxeMoments.length * data.spokenRuns.length, `axe ran at every moment it was meant to: ${checked.join(', ')}`);
    assert.deepEqual(violations, []);
});

// What a blind student met on the page beside the questions, mended.
describe('reading the page through', () => {
    test('the caption beside each radio button is hidden, as the button\'s name carries it', async () => {
        const page = await openPage(browser, kDesktop);
        const wrong = await page.evaluate((screen) => screen.options.map((id) => {
            const option = document.getElementById(id);
            const caption = option.querySelector('span');
            const name = option.querySelector('input').getAttribute('aria-label') || '';
            return caption.getAttribute('aria-hidden') === 'true' && name.startsWith(caption.textContent)
                ? null : `${id}: caption «${caption.textContent}» read beside the name «${name}»`;
        }).filter(Boolean), kScreen);
        assert.deepEqual(wrong, []);
        await page.close();
    });

    test('the news of the last click comes after everything else on the page', async () => {
        const page = await openPage(browser, kDesktop);
        const last = await page.evaluate(() => {
            const all = [...document.body.querySelectorAll('*')].filter((e) => e.getClientRects().length > 0
                && !e.closest('[aria-hidden="true"]'));
            return all[all.length - 1].closest('[id]').id;
        });
        assert.equal(last, 'ScreenReaderNews');
        await page.close();
    });

    test('at the start the focus is on «Ok» and the empty, locked answer group is not read', async () => {
        const page = await openPage(browser, kDesktop);
        const start = await page.evaluate((screen) => ({ focus: document.activeElement.id,
            answers: document.getElementById(screen.answerGroup).getAttribute('aria-hidden') }), kScreen);
        assert.deepEqual(start, { focus: kScreen.okButton, answers: 'true' });
        await page.close();
    });

    test('Tab from «Ok», alone usable at the start, keeps the focus on it', async () => {
        const page = await openPage(browser, kDesktop);
        await page.focus(`#${kScreen.okButton}`);
        for (let i = 1; i <= 2; i++) {
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), kScreen.okButton, `after Tab ${i}`);
        }
        await page.close();
    });

    test('Tab from «ввод» goes round to the answers; Shift+Tab from them leaves the page', async () => {
        const page = await openPage(browser, kDesktop);
        for (const id of [kScreen.okButton, levelOption(1), kScreen.enterButton, kScreen.enterButton]) {
            await page.evaluate((c) => (document.querySelector(`#${c} > input`) || document.getElementById(c)).click(), id);
        }
        await page.focus(`#${kScreen.enterButton}`);
        const focused = () => page.evaluate((screen) => {
            const element = document.activeElement;
            return element && element.closest(`#${screen.window}`) ? element.closest('[id]').id : 'outside the page';
        }, kScreen);
        await page.keyboard.press('Tab');
        assert.equal(await focused(), answerOption('A'), 'after Tab from «ввод»');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(), 'outside the page', 'after Shift+Tab from the first answer');
        await page.close();
    });
});

// The small-screen grid moves nothing in the document: a screen reader and
// the keyboard meet the same page in both arrangements.
describe('both arrangements', () => {
    // The controls Tab stops at, from «Ok»'s place onwards, round once.
    async function tabStops(page) {
        await page.focus(`#${kScreen.enterButton}`);
        const stops = [];
        for (let i = 0; i < 6; i++) {
            await page.keyboard.press('Tab');
            stops.push(await page.evaluate(() => document.activeElement.closest('[id]')?.id ?? 'none'));
        }
        return stops;
    }

    async function toPhoneSize(page) {
        await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
        await page.waitForFunction((screen) => document.getElementById(screen.window).dataset.arrangement === 'small-screen',
            { timeout: 5000 }, kScreen);
    }

    async function onAQuestion(page) {
        for (const id of [kScreen.okButton, levelOption(2), kScreen.enterButton, answerOption('B'), kScreen.enterButton]) {
            await page.evaluate((c) => (document.querySelector(`#${c} > input`) || document.getElementById(c)).click(), id);
        }
    }

    test('the same accessibility tree in the window and on the grid', chromiumOnly, async () => {
        const page = await openPage(browser, kDesktop);
        await onAQuestion(page);
        const window = await accessibleControls(page, names);
        await toPhoneSize(page);
        assert.deepEqual(await accessibleControls(page, names), window);
        await page.close();
    });

    test('the same focus order in the window and on the grid', async () => {
        const page = await openPage(browser, kDesktop);
        await onAQuestion(page);
        const window = await tabStops(page);
        await toPhoneSize(page);
        assert.deepEqual(await tabStops(page), window);
        assert.deepEqual(window, Array(3).fill([answerOption('B'), kScreen.enterButton]).flat(),
            'Tab goes from the chosen answer to «ввод» and round again');
        await page.close();
    });
});
