// SPDX-License-Identifier: GPL-3.0-or-later
// Random student actions on the page, checked after every action against
// the window model: the sessions, the actions and their shortening, for a
// browser that puppeteer drives or, through `openPage`, another.
'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { openPage, settle } = require('./browser');
const { WindowModel, comparable } = require('./model');
const { readStudentView } = require('./student_view');
const { kDesktop, kPhone, kPhoneSideways } = require('./viewports');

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
// on the grid); a phone worked with a finger, turned in the hand. Both with
// a keyboard too.
const kArrangements = [
    { name: 'a desktop by mouse and keyboard', pointer: 'click', screens: [kDesktop, { width: 1024, height: 768 }, { width: 640, height: 480 }] },
    { name: 'a phone by touch and keyboard', pointer: 'tap', screens: [kPhone, kPhoneSideways] },
];

const kKeys = ['Tab', 'Tab', 'Shift+Tab', 'Space', 'Space', 'Enter', 'ArrowDown', 'ArrowUp', 'ArrowLeft', 'ArrowRight'];
const kKeyNames = { Space: ' ' };
const kArrowStep = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };

// A small seeded generator (mulberry32): the same seed, the same actions in
// every browser and on every run.
function randomFrom(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return { below: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)] };
}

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

const aim = (page, action) => page.evaluate(lookInPage, action.id ? { id: action.id } : { x: action.x, y: action.y });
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
            const isButton = /^Command[1-3]$/.test(focus);
            const isOption = /^Option[1-7]$/.test(focus);
            if (action.key === 'Space' && (isButton || isOption)) model.activate(focus);
            if (action.key === 'Enter' && isButton) model.activate(focus);
            if (kArrowStep[action.key] && isOption) model.act(`arrow ${focus} ${kArrowStep[action.key]}`);
        } else if (action.verb === 'resize') {
            this.screen = { ...this.screen, width: action.width, height: action.height };
            await page.setViewport({ deviceScaleFactor: 1, ...this.screen });
        } else {
            const spot = await aim(page, action);
            if (spot?.missing) return `the page has no element with id "${action.id}"`;
            // Only what is drawn can be clicked.
            if (spot) {
                // A control the student can use must take a pointer at its middle.
                if (action.id && model.takesClicks(action.id) && spot.hit !== action.id) {
                    return `${action.id}: its middle is covered by ${spot.hit}`;
                }
                await this.pointAt(spot);
                await settle(page);
                const landed = await page.evaluate(firstClick);
                if (action.id && model.takesClicks(action.id) && landed !== action.id) {
                    return `${action.id}: a ${action.verb} at its middle clicks ${landed}`;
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
        // must be in view: the student scrolls to the picture to see it.
        const pageHasKeyboard = await page.evaluate(() => {
            const box = document.getElementById('Image1').getBoundingClientRect();
            const y = box.top + box.height / 2;
            const x = box.left + box.width / 2;
            if (y < 0 || y >= window.innerHeight || x < 0 || x >= window.innerWidth) {
                document.getElementById('Image1').scrollIntoView({ block: 'center' });
            }
            return document.hasFocus();
        });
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

function describeAction(action) {
    switch (action.verb) {
    case 'key': return `key ${action.key}`;
    case 'resize': return `resize ${action.width}x${action.height}`;
    case 'point': return `${action.pointer} at ${action.x.toFixed(3)},${action.y.toFixed(3)} of the viewport`;
    default: return `${action.verb} ${action.id}`;
    }
}

const describeSequence = (actions) => actions.map(describeAction).join('; ');

// An action back from its description.
function parseAction(text) {
    const [verb, what, at] = text.trim().split(' ');
    if (verb === 'key') return { verb, key: what };
    if (verb === 'resize') {
        const [width, height] = what.split('x').map(Number);
        return { verb, width, height };
    }
    if (what === 'at') {
        const [x, y] = at.split(',').map(Number);
        return { verb: 'point', pointer: verb, x, y };
    }
    return { verb, id: what };
}

// The next random action: mostly what the student can use now, sometimes any
// control (hidden and locked ones too), a random point, a key or a new size.
function randomAction(random, session, data) {
    const { pointer, screens } = session.arrangement;
    const roll = random.below(100);
    if (roll < 40) {
        const usable = session.model.state().controls.filter((c) => c.takesClicks).map((c) => c.name);
        // On the grid an answer is as often tapped by its text as by its letter.
        if (onGrid(session.screen) && random.below(2) === 0) {
            usable.forEach((id, i) => { usable[i] = id.replace(/^Option([4-7])$/, (_, n) => `Label${Number(n) - 2}`); });
        }
        return { verb: pointer, id: usable.length > 0 ? random.pick(usable) : 'Command3' };
    }
    if (roll < 55) return { verb: pointer, id: random.pick(data.controls).name };
    if (roll < 65) return { verb: 'point', pointer, x: random.below(1000) / 1000, y: random.below(1000) / 1000 };
    if (roll < 97) return { verb: 'key', key: random.pick(kKeys) };
    const screen = random.pick(screens);
    return { verb: 'resize', width: screen.width, height: screen.height };
}

// Replays a sequence on the page loaded afresh: the first difference, if any.
async function replay(session, data, actions) {
    let found = await session.start(data);
    for (let i = 0; !found && !session.keyboardLeft && i < actions.length; i++) found = await session.apply(actions[i]);
    return found;
}

// Deletes actions, larger runs first, while the sequence still fails on the
// same field, within a budget of replays.
async function shorten(session, data, actions, found) {
    const kind = found.split(':')[0];
    let replays = 0;
    for (let chunk = Math.floor(actions.length / 2); chunk >= 1; chunk = Math.floor(chunk / 2)) {
        for (let start = 0; start + chunk <= actions.length;) {
            if (replays === kShorteningReplays) return actions;
            const shorter = [...actions.slice(0, start), ...actions.slice(start + chunk)];
            replays += 1;
            const again = await replay(session, data, shorter);
            if (again && again.split(':')[0] === kind) actions = shorter;
            else start += chunk;
        }
    }
    return actions;
}

// One printed sequence, played again action by action.
async function replayPrinted(t, text, data, arrangements, browser, open) {
    const actions = text.split(';').map(parseAction);
    const pointer = actions.find((a) => a.verb === 'click' || a.verb === 'tap' || a.verb === 'point');
    const arrangement = arrangements.find((a) => a.pointer === (pointer?.pointer ?? pointer?.verb ?? 'click'));
    const session = new Session(arrangement, browser, open);
    let found = await session.start(data);
    for (const action of actions) {
        if (found || session.keyboardLeft) break;
        const focus = await focusedControl(session.page);
        found = await session.apply(action);
        const view = await readStudentView(session.page);
        t.diagnostic(`${describeAction(action)} (focus was on ${focus}): ${JSON.stringify({ ...comparable(view), focus: view.focus })}`);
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
                const random = randomFrom(kSeed + index);
                const session = new Session(arrangement, browser, open);
                let gradings = 0;
                let done = 0;
                let sequence = 0;
                for (; done < kActions; sequence++) {
                    const actions = [];
                    let found = await session.start(data);
                    for (let i = 0; !found && !session.keyboardLeft && i < kSequenceLength && done < kActions; i++, done++) {
                        const action = randomAction(random, session, data);
                        actions.push(action);
                        const grading = session.model.takesClicks('Command1');
                        found = await session.apply(action);
                        if (grading && !session.model.takesClicks('Command1')) gradings += 1;
                    }
                    if (found) {
                        const shortest = await shorten(session, data, actions, found);
                        assert.fail(`seed ${kSeed}, ${arrangement.name}, sequence ${sequence}, action ${actions.length - 1}: ${found}\n`
                            + `shortened: ${describeSequence(shortest)}`);
                    }
                }
                const summary = `${done} actions in ${sequence} pages, ${gradings} runs graded (seed ${kSeed})`;
                t.diagnostic(summary);
                await session.close();
                // Random actions that never finish a run would leave the grading untested.
                assert.ok(gradings > 0, summary);
            });
        });
    });
}

module.exports = { describeRandomActions, kArrangements };
