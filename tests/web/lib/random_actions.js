// SPDX-License-Identifier: GPL-3.0-or-later
// Random student actions on the page, checked after every action against
// the window model: how the page carries each action out and is read, for a
// browser that puppeteer drives or, through `openPage`, another. The
// actions, their seeded generator and the shortening of a failure are the
// model's (tests/support/model/student_actions.h), shared with the Qt window's
// random_clicks_test.
'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { openPage, settle } = require('./browser');
const { WindowModel, comparable, ActionGenerator, parseSequence, describeSequence, shortenSequence } = require('./model');
const { kScreen } = require('./roles');
const { readStudentView } = require('./student_view');
const { kDesktop, kPhone, kPhoneSideways, zoomed } = require('./viewports');

const kSeed = Number(process.env.RANDOM_SEED ?? 20261213);
const kActions = Number(process.env.RANDOM_ACTIONS ?? 1000);
// A fresh page every so many actions: short sequences shorten quickly.
const kSequenceLength = 300;
// Replays spent on shortening a failure, at most.
const kShorteningReplays = 60;

// The page's own arrangement: the window at scale 1 where the viewport
// holds it, else the small-screen grid.
const onGrid = ({ width, height }) => width < kDesktop.width || height < kDesktop.height;

// A desktop worked with the mouse, now and then resized (640 × 480 puts it
// on the grid) or zoomed; a phone worked with a finger, turned in the hand.
// Both with a keyboard too. Resizes, turns and the zoom are actions of the
// model's vocabulary, which the page carries out; the Qt window takes no zoom.
const kArrangements = [
    { name: 'a desktop by mouse and keyboard', pointer: 'click', screens: [kDesktop, { width: 1024, height: 768 }, { width: 640, height: 480 }, zoomed(1366, 768, 200)] },
    { name: 'a phone by touch and keyboard', pointer: 'tap', screens: [kPhone, kPhoneSideways] },
];

// What an arrangement's random actions may be, in the model's words.
const repertoire = ({ pointer, screens }) => [pointer, 'keys',
    ...screens.map((s) => `${s.width}x${s.height}${s.deviceScaleFactor ? `@${Math.round(s.deviceScaleFactor * 100)}` : ''}`)].join(' ');

const kKeyNames = { Space: ' ' };

// Runs in the page: where a pointer aimed at a control's middle (scrolled
// to first, as a student scrolls to it) or at a point of the viewport lands,
// in the visual viewport's pixels, and which control it hits; or, with no
// aim, which control has the focus.
function lookInPage(target) {
    const controlOf = (element) => {
        if (!element) return 'nothing';
        const named = element.closest('[id]');
        if (element === document.body || !named) return 'body';
        return named.id;
    };
    if (!target) return controlOf(document.activeElement);
    const visual = window.visualViewport;
    let x;
    let y;
    window.clicksOfTest = [];
    if (target.id) {
        const element = document.getElementById(target.id);
        if (!element) return { missing: true };
        if (element.getClientRects().length === 0 || getComputedStyle(element).visibility !== 'visible') return null;
        element.scrollIntoView({ block: 'nearest' });
        const box = element.getBoundingClientRect();
        x = box.left + box.width / 2;
        y = box.top + box.height / 2;
    } else {
        x = visual.offsetLeft + target.x * visual.width;
        y = visual.offsetTop + target.y * visual.height;
    }
    return { x: (x - visual.offsetLeft) * visual.scale, y: (y - visual.offsetTop) * visual.scale,
        hit: controlOf(document.elementFromPoint(x, y)) };
}

// Space and the arrow keys scroll a page smoothly: a pointer aimed before
// the scrolling stops would land beside its target.
function scrollingStopped(page) {
    return page.evaluate(() => new Promise((resolve) => {
        let last = null;
        let still = 0;
        const look = () => {
            const now = `${window.scrollX},${window.scrollY},${visualViewport.offsetLeft},${visualViewport.offsetTop}`;
            still = now === last ? still + 1 : 0;
            last = now;
            if (still >= 2) resolve();
            else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }));
}

// Runs in the page: the control the first click since the aim went to.
function firstClick() {
    const [target] = window.clicksOfTest;
    if (!target) return 'none';
    const named = target.closest('[id]');
    return named ? named.id : 'body';
}

const aim = (page, action) => page.evaluate(lookInPage,
    action.verb === 'pointer' ? { id: action.control } : { x: action.x / 1000, y: action.y / 1000 });
const focusedControl = (page) => page.evaluate(lookInPage, null);

// The first difference between the page's view and the model's, as
// "field: page …, model …", or null.
function difference(actual, expected) {
    const fields = [];
    const walk = (a, e, where) => {
        if (e !== null && typeof e === 'object') {
            for (const key of new Set([...Object.keys(e), ...Object.keys(a ?? {})])) walk(a?.[key], e[key], where ? `${where}.${key}` : key);
        } else if (a !== e) {
            fields.push(`${where}: page ${JSON.stringify(a)}, model ${JSON.stringify(e)}`);
        }
    };
    walk(actual, expected, '');
    return fields[0] ?? null;
}

// A page and a model, driven side by side.
class Session {
    constructor(arrangement, browser, open) {
        this.arrangement = arrangement;
        this.browser = browser;
        this.open = open;
        this.page = null;
        this.model = null;
    }

    // A new page, not one reloaded, which would keep its scroll position.
    // It notes the first click each action makes, where a pointer really
    // lands being the browser's to say.
    async start(data) {
        await this.close();
        this.model = new WindowModel(data);
        this.screen = this.arrangement.screens[0];
        this.page = await this.open(this.browser(), this.screen);
        await this.page.evaluate(() => {
            window.clicksOfTest = [];
            document.addEventListener('click', (event) => { window.clicksOfTest.push(event.target); }, true);
        });
        return this.check();
    }

    async close() {
        this.model?.close();
        this.model = null;
        await this.page?.close();
        this.page = null;
    }

    // What a pointer landing on `hit` does in the model: a button or an
    // option is clicked; on the grid an answer's text clicks its letter.
    pointerOn(hit) {
        const answerText = /^Label([2-5])$/.exec(hit);
        if (answerText && onGrid(this.screen)) this.model.activate(`Option${Number(answerText[1]) + 2}`);
        else if (/^(Command[1-3]|Option[1-7])$/.test(hit)) this.model.activate(hit);
    }

    async pointAt(spot) {
        if (this.arrangement.pointer === 'tap') await this.page.touchscreen.tap(spot.x, spot.y);
        else await this.page.mouse.click(spot.x, spot.y);
    }

    // Carries out the action on both; the first difference after it, if any.
    async apply(action) {
        const { page, model } = this;
        this.lastWasKey = action.verb === 'key';
        if (action.verb === 'key') {
            const focus = await focusedControl(page);
            if (action.key === 'Shift+Tab') {
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
            } else {
                await page.keyboard.press(kKeyNames[action.key] ?? action.key);
            }
            model.pressKey(action.key, focus);
        } else if (action.verb === 'resize') {
            this.screen = { ...this.screen, width: action.width, height: action.height, deviceScaleFactor: action.zoom / 100 };
            await page.setViewport(this.screen);
        } else {
            const spot = await aim(page, action);
            const id = action.verb === 'pointer' ? action.control : null;
            if (spot?.missing) return `the page has no element with id "${id}"`;
            // Only what is drawn can be clicked.
            if (spot) {
                // A control the student can use must take a pointer at its middle.
                if (id && model.takesClicks(id) && spot.hit !== id) {
                    return `${id}: its middle is covered by ${spot.hit}`;
                }
                await this.pointAt(spot);
                await settle(page);
                const landed = await page.evaluate(firstClick);
                if (id && model.takesClicks(id) && landed !== id) {
                    return `${id}: a ${action.pointer} at its middle clicks ${landed}`;
                }
                this.pointerOn(landed);
            }
            return this.check();
        }
        await settle(page);
        await scrollingStopped(page);
        return this.check();
    }

    async check() {
        const { page, model } = this;
        // The picture on top is asked for at the picture box's middle, which
        // must be in view: the student scrolls to the picture to see it (the
        // title picture's box is every picture's).
        const pageHasKeyboard = await page.evaluate((picture) => {
            const box = document.getElementById(picture).getBoundingClientRect();
            const y = box.top + box.height / 2;
            const x = box.left + box.width / 2;
            if (y < 0 || y >= window.innerHeight || x < 0 || x >= window.innerWidth) {
                document.getElementById(picture).scrollIntoView({ block: 'center' });
            }
            return document.hasFocus();
        }, kScreen.titlePicture);
        const view = await readStudentView(page);
        const found = difference(comparable(view), model.expected());
        if (found) return found;
        // The focus stays off the page or on a control that can be used.
        const focused = view.focus;
        if (focused !== 'body' && !model.expected().buttons[focused]?.startsWith('enabled')
            && !model.expected().options[focused]?.startsWith('enabled')) {
            return `focus: on ${focused}, which cannot be used`;
        }
        // Tab or Shift+Tab past the page's last or first control takes the
        // keyboard to the browser's own controls, and headless Firefox gives
        // it back to no click: the student is done with this page.
        this.keyboardLeft = this.lastWasKey && !pageHasKeyboard;
        return null;
    }
}

// Replays a sequence on the page loaded afresh: the first difference, if any.
async function replay(session, data, actions) {
    let found = await session.start(data);
    for (let i = 0; !found && !session.keyboardLeft && i < actions.length; i++) found = await session.apply(actions[i]);
    return found;
}

// One printed sequence, played again action by action.
async function replayPrinted(t, text, data, arrangements, browser, open) {
    const actions = parseSequence(data, text);
    const pointer = actions.find((a) => a.verb === 'pointer' || a.verb === 'point')?.pointer ?? 'click';
    const arrangement = arrangements.find((a) => a.pointer === pointer);
    const session = new Session(arrangement, browser, open);
    let found = await session.start(data);
    for (const action of actions) {
        if (found || session.keyboardLeft) break;
        const focus = await focusedControl(session.page);
        found = await session.apply(action);
        const view = await readStudentView(session.page);
        t.diagnostic(`${action.text} (focus was on ${focus}): ${JSON.stringify({ ...comparable(view), focus: view.focus })}`);
    }
    await session.close();
    assert.equal(found, null);
}

// The tests of a file: every arrangement's random actions, or with
// RANDOM_REPLAY the one printed sequence. `browser()` gives the file's
// browser, `options.openPage` opens a page in it where the browser is not
// puppeteer's.
function describeRandomActions(data, browser, { arrangements = kArrangements, openPage: open = openPage } = {}) {
    if (process.env.RANDOM_REPLAY) {
        test('a printed sequence, replayed',
            (t) => replayPrinted(t, process.env.RANDOM_REPLAY, data, arrangements, browser, open));
        return;
    }
    describe(`random actions against the window model (seed ${kSeed})`, () => {
        arrangements.forEach((arrangement, index) => {
            test(`${arrangement.name}: ${kActions} actions`, async (t) => {
                // Each arrangement its own sequence, from the one seed.
                const generator = new ActionGenerator(data, kSeed + index, repertoire(arrangement));
                const session = new Session(arrangement, browser, open);
                let gradings = 0;
                let done = 0;
                let sequence = 0;
                for (; done < kActions; sequence++) {
                    const actions = [];
                    let found = await session.start(data);
                    for (let i = 0; !found && !session.keyboardLeft && i < kSequenceLength && done < kActions; i++, done++) {
                        const action = generator.next(session.model, onGrid(session.screen));
                        actions.push(action);
                        const grading = session.model.takesClicks(kScreen.gradeButton);
                        found = await session.apply(action);
                        if (grading && !session.model.takesClicks(kScreen.gradeButton)) gradings += 1;
                    }
                    if (found) {
                        const shortest = await shortenSequence(data, actions, found, kShorteningReplays,
                            (shorter) => replay(session, data, shorter));
                        assert.fail(`seed ${kSeed}, ${arrangement.name}, sequence ${sequence}, action ${actions.length - 1}: ${found}\n`
                            + `shortened: ${describeSequence(shortest)}`);
                    }
                }
                const summary = `${done} actions in ${sequence} pages, ${gradings} runs graded (seed ${kSeed})`;
                t.diagnostic(summary);
                await session.close();
                generator.close();
                // Random actions that never finish a run would leave the grading untested.
                assert.ok(gradings > 0, summary);
            });
        });
    });
}

module.exports = { describeRandomActions, kArrangements };
