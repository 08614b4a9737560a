// SPDX-License-Identifier: GPL-3.0-or-later
// While the student reads a question, the page makes the picture the next
// «ввод» shows ready: once the page is idle (requestIdleCallback), or after
// a timeout where the browser has no such call (WebKit, the engine of every
// browser on an iPhone). Either way the picture's img gets its source after
// a tap that leads to a question, and the page reports no error; which way
// the page went is told by whether the browser has the call.
'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { WindowModel } = require('./model');
const { kScreen, levelOption } = require('./roles');

// The picture on top after `actions` (control ids activated in turn) in a
// window model of its own.
function pictureAfter(data, actions) {
    const model = new WindowModel(data);
    try {
        for (const id of actions) model.activate(id);
        return model.state().pictureOnTop;
    } finally {
        model.close();
    }
}

// The taps that lead to a question, after «Ok» and the first level chosen:
// «начать» to the first, «ввод» with no answer to the second.
const kTapsToQuestions = [
    { name: '«начать»', control: kScreen.enterButton },
    { name: '«ввод» on the first question', control: kScreen.enterButton },
];

const hasSource = (id) => Boolean(document.getElementById(id).getAttribute('src'));

// `setups`: { name, idleCallback: whether the page has requestIdleCallback,
// and whatever `open(browser, viewport, setup)` needs to open the page so }.
function describeNextPicture(data, browser, { input, viewport, setups, open }) {
    describe(`the picture the next «ввод» shows, made ready after a tap (${input.name})`, () => {
        for (const setup of setups) {
            test(setup.name, async () => {
                const page = await open(browser(), viewport, setup);
                assert.equal(await page.evaluate(() => typeof window.requestIdleCallback === 'function'),
                    setup.idleCallback, `the page has requestIdleCallback: ${!setup.idleCallback}`);
                const actions = [kScreen.okButton, levelOption(1)];
                for (const id of actions) await input.press(page, id);
                for (const tap of kTapsToQuestions) {
                    const next = pictureAfter(data, [...actions, tap.control, kScreen.enterButton]);
                    assert.equal(await page.evaluate(hasSource, next), false,
                        `before ${tap.name}, ${next} (the picture of the «ввод» after it) has no source yet`);
                    await input.press(page, tap.control);
                    actions.push(tap.control);
                    try {
                        await page.waitForFunction(hasSource, { timeout: 20000 }, next);
                    } catch (error) {
                        const reports = await browser().takePageErrors();
                        throw new Error(`after ${tap.name}, ${next} got no source; the page reported: ${
                            reports.length ? reports.join('\n') : 'nothing'}`, { cause: error });
                    }
                }
                await page.close();
            });
        }
    });
}

module.exports = { describeNextPicture };
