// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways a student works the page: a mouse, a finger, the keyboard.
// Each can press a button and choose an option; they differ in nothing else.
'use strict';

const { byId, settle } = require('./browser');
const { kScreen, answerLabelOf, isAnswerOption } = require('./roles');

// The middle of a control in viewport pixels, after checking that the
// student can see it there and that a click there lands on the control
// itself and not on something drawn over it. Input events land in the
// visual viewport, which a phone may have scrolled or zoomed. A control
// below the fold is scrolled to first, as a student scrolls to it.
async function centreOf(page, id) {
    await byId(page, id);
    const spot = await page.evaluate((controlId) => {
        const element = document.getElementById(controlId);
        element.scrollIntoView({ block: 'nearest' });
        const box = element.getBoundingClientRect();
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        const hit = document.elementFromPoint(x, y);
        const visual = window.visualViewport;
        const seen = { x: (x - visual.offsetLeft) * visual.scale, y: (y - visual.offsetTop) * visual.scale };
        return { ...seen, view: { width: visual.width * visual.scale, height: visual.height * visual.scale },
            onTop: hit && (hit === element || element.contains(hit)),
            hit: hit ? hit.id || hit.tagName.toLowerCase() : 'nothing', size: box.width * box.height };
    }, id);
    const r = (v) => Math.round(v);
    if (spot.size === 0) throw new Error(`#${id} is not shown, so it cannot be clicked`);
    if (spot.x < 0 || spot.y < 0 || spot.x > spot.view.width || spot.y > spot.view.height) {
        throw new Error(`the middle of #${id} (${r(spot.x)}, ${r(spot.y)}) lies outside the visible ${r(spot.view.width)} × ${r(spot.view.height)} of the page`);
    }
    if (!spot.onTop) throw new Error(`the middle of #${id} is covered by ${spot.hit}`);
    return spot;
}

// A pointer presses a control and chooses an option alike: at its middle.
const pointer = (name, pressAt) => ({
    name,
    async press(page, id) {
        const { x, y } = await centreOf(page, id);
        await pressAt(page, x, y);
    },
    async choose(page, id) {
        await this.press(page, id);
    },
});

const mouse = pointer('mouse', (page, x, y) => page.mouse.click(x, y));
const touch = pointer('touch', (page, x, y) => page.touchscreen.tap(x, y));
// A finger picks an answer by its text, which on a small screen selects its
// letter: the whole row is the target.
touch.choose = async function choose(page, id) {
    await this.press(page, isAnswerOption(id) ? answerLabelOf(id) : id);
};

// The keyboard reaches a control by Tab, or by Shift+Tab when it lies before
// the focus, as a student would; a radio group is entered once and then
// walked with the arrow keys, which select as they go.
const kMaxKeys = 30;

async function focusState(page, id) {
    return page.evaluate((controlId) => {
        const target = document.getElementById(controlId);
        const radio = target.matches('input') ? target : target.querySelector('input[type="radio"]');
        const focusTarget = radio || target;
        const focused = document.activeElement;
        const inGroup = radio && focused && focused.matches('input[type="radio"]')
            && focused.name === radio.name;
        let before = false;
        if (focused && focused !== document.body && focused !== focusTarget) {
            before = Boolean(focusTarget.compareDocumentPosition(focused)
                & Node.DOCUMENT_POSITION_FOLLOWING);
        }
        return { reached: focused === focusTarget || Boolean(inGroup), onTarget: focused === focusTarget,
            checked: radio ? radio.checked : null, targetLiesBefore: before,
            focus: focused ? focused.id || (focused.parentElement && focused.parentElement.id) || focused.tagName : 'none' };
    }, id);
}

async function tabTo(page, id) {
    let state = await focusState(page, id);
    const key = state.targetLiesBefore ? 'Shift+Tab' : 'Tab';
    const trail = [state.focus];
    for (let presses = 0; !state.reached; presses++) {
        if (presses === kMaxKeys) {
            throw new Error(`${key} never reaches #${id}; the focus went ${trail.join(' → ')}`);
        }
        if (key === 'Tab') await page.keyboard.press('Tab');
        else {
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
        }
        state = await focusState(page, id);
        trail.push(state.focus);
    }
    return state;
}

const keyboard = {
    name: 'keyboard',
    // Enter for «Ok» and «оценка», Space for «начать»/«ввод»: both keys work.
    async press(page, id) {
        await byId(page, id);
        await tabTo(page, id);
        await page.keyboard.press(id === kScreen.enterButton ? ' ' : 'Enter');
    },
    // Space picks the radio with the focus (and clicks it again when it is
    // already selected, as choosing the same level again needs); arrows move
    // to the others.
    async choose(page, id) {
        await byId(page, id);
        let state = await tabTo(page, id);
        if (state.onTarget) {
            await page.keyboard.press(' ');
        } else {
            for (let presses = 0; !state.onTarget || !state.checked; presses++) {
                if (presses === 8) throw new Error(`the arrow keys never select #${id}; the focus is on ${state.focus}`);
                await page.keyboard.press('ArrowDown');
                state = await focusState(page, id);
            }
        }
        await settle(page);
        state = await focusState(page, id);
        if (!state.checked) throw new Error(`#${id} is not selected after Space on it`);
    },
};

const kInputMethods = { mouse, touch, keyboard };

module.exports = { kInputMethods, centreOf };
