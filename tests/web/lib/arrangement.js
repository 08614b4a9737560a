// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the page's arrangement on any screen, made in the page: which
// arrangement is shown, sideways scrolling, the face sizes as drawn, the
// size and overlap of what a finger taps, and the reading order against
// the order the eye meets the controls in.
'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { openPage } = require('./browser');
const { click } = require('./page_click');
const { overflowingTexts } = require('./measure');
const { kScreen, answerOption, levelOption } = require('./roles');

const { loadTestData } = require('./test_data');
const { kSizes } = require('./viewports');

const kMinTarget = loadTestData().smallestTarget;

// Runs in the page. `faces` is control → its face size in CSS pixels,
// `screen` lib/roles.js's kScreen.
function arrangementFaultsInPage({ faces, window: wantWindow, minTarget, legibleSide, screen }) {
    const faults = [];
    const byId = (id) => document.getElementById(id);
    const shown = (element) => element && element.getClientRects().length > 0;
    const stage = byId(screen.window);
    const want = wantWindow ? 'window' : 'small-screen';
    const arrangement = stage.getAttribute('data-arrangement');
    if (arrangement !== want) faults.push(`arranged as ${arrangement}, not as ${want}`);

    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth) {
        faults.push(`the page scrolls sideways: ${root.scrollWidth} px wide in a ${root.clientWidth} px viewport`);
    }

    // Drawn at scale 1, no text smaller than its face.
    const drawn = stage.getBoundingClientRect().width / stage.offsetWidth;
    if (Math.abs(drawn - 1) > 0.001) faults.push(`the controls are drawn at scale ${drawn.toFixed(3)}`);
    for (const [id, size] of Object.entries(faces)) {
        const control = byId(id);
        if (!shown(control)) continue;
        const holder = screen.groups.includes(id) ? control.querySelector('legend')
            : control.querySelector('span') || control;
        const got = parseFloat(getComputedStyle(holder).fontSize);
        if (got < size - 0.01) faults.push(`${id}: text at ${got} px, its face is ${size.toFixed(2)} px`);
    }

    // The eye's order, top to bottom and left to right along one row, is the
    // order a screen reader reads: among the window's own children and
    // among each group box's, as far as a screen reader is shown them.
    const readable = (element) => shown(element) && !element.closest('[aria-hidden="true"]')
        && element.id !== 'ScreenReaderNews' && element.tagName !== 'LEGEND';
    for (const container of [stage, ...screen.groups.map(byId)]) {
        const read = [...container.children].filter(readable);
        for (let i = 1; i < read.length; i++) {
            const a = read[i - 1].getBoundingClientRect();
            const b = read[i].getBoundingClientRect();
            const sameRow = Math.abs(a.top - b.top) <= 0.5;
            if (b.top < a.top - 0.5 || (sameRow && b.left < a.left - 0.5)) {
                faults.push(`${read[i].id} is read after ${read[i - 1].id} but stands before it `
                    + `(${Math.round(b.left)}, ${Math.round(b.top)} against ${Math.round(a.left)}, ${Math.round(a.top)})`);
            }
        }
    }
    if (wantWindow) return faults;

    // What a finger taps: the buttons, the level options, and each answer's
    // whole row, its letter and its text.
    const targets = [];
    const add = (id, ...elements) => {
        const boxes = elements.filter(shown).map((e) => e.getBoundingClientRect());
        if (boxes.length === 0) return;
        targets.push({ id, left: Math.min(...boxes.map((r) => r.left)), top: Math.min(...boxes.map((r) => r.top)),
            right: Math.max(...boxes.map((r) => r.right)), bottom: Math.max(...boxes.map((r) => r.bottom)) });
    };
    for (const id of screen.buttons) add(id, byId(id));
    for (const id of screen.levelOptions) add(id, byId(id));
    screen.answerOptions.forEach((id, k) => add(id, byId(id), byId(screen.answerLabels[k])));
    for (const t of targets) {
        const width = t.right - t.left;
        const height = t.bottom - t.top;
        if (width < minTarget - 0.01 || height < minTarget - 0.01) {
            faults.push(`${t.id}: a ${width.toFixed(1)} × ${height.toFixed(1)} target, smaller than ${minTarget} × ${minTarget}`);
        }
    }
    // A question picture never below the side its data can be read at.
    for (const id of screen.questionPictures) {
        const picture = byId(id);
        if (!shown(picture)) continue;
        const box = picture.getBoundingClientRect();
        if (Math.min(box.width, box.height) < legibleSide - 0.5) {
            faults.push(`${id}: drawn ${box.width.toFixed(1)} × ${box.height.toFixed(1)}, below its legible side of ${legibleSide} px`);
        }
    }
    // A progress mark holds its number and its sign.
    for (const id of screen.progressMarks) {
        const mark = byId(id);
        if (!shown(mark)) continue;
        const width = mark.getBoundingClientRect().width;
        if (width < minTarget - 0.01) faults.push(`${id}: a progress mark ${width.toFixed(1)} px wide, narrower than ${minTarget}`);
    }
    for (let i = 0; i < targets.length; i++) {
        for (let j = 0; j < i; j++) {
            const a = targets[i];
            const b = targets[j];
            if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
                && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5) {
                faults.push(`the targets ${b.id} and ${a.id} overlap`);
            }
        }
    }
    // An answer's text selects its letter: the row is one target.
    // Brought into view for the moment of asking, as only what is in view
    // can be hit.
    const answer = byId(screen.answerLabels[1]);
    if (shown(answer)) {
        const [x, y] = [scrollX, scrollY];
        answer.scrollIntoView({ block: 'center' });
        const box = answer.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        scrollTo(x, y);
        if (hit !== answer && !answer.contains(hit)) faults.push(`the middle of ${answer.id} is covered by ${hit ? hit.id || hit.tagName : 'nothing'}`);
    }
    return faults;
}

// Runs in the page: which of these elements lie wholly inside the viewport.
function outOfViewInPage(ids) {
    return ids.filter((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return box.top < -0.5 || box.bottom > innerHeight + 0.5 || box.left < -0.5 || box.right > innerWidth + 0.5;
    });
}

// Every control's face size in CSS pixels, from the control table.
function faceSizes(data) {
    return Object.fromEntries(data.controls.filter((c) => c.pointSize > 0)
        .map((c) => [c.name, (c.pointSize * 96) / 72]));
}

async function arrangementFaults(page, data, size, where) {
    const faults = await page.evaluate(arrangementFaultsInPage,
        { faces: faceSizes(data), window: size.window, minTarget: kMinTarget, legibleSide: data.legiblePictureSide, screen: kScreen });
    return faults.map((f) => `${size.name}, ${where}: ${f}`);
}

async function outOfView(page, ids) {
    return page.evaluate(outOfViewInPage, ids);
}

// On an upright phone with its browser bars, and on a phone sideways, the
// question, its four answers and «ввод» are seen together, with the picture
// as large as they leave room for: within two gaps of the bottom, unless it
// fills its column. Legibility comes first: where the picture at its
// legible side leaves no room for all of them, what does not fit is below
// the bottom of the screen, the question at the top.
async function seenTogether(page, where, legibleSide) {
    const room = await page.evaluate((screen) => {
        const shownQuestionPicture = screen.questionPictures.map((id) => document.getElementById(id))
            .find((picture) => picture.getClientRects().length > 0);
        const picture = shownQuestionPicture.getBoundingClientRect();
        const stage = document.getElementById(screen.window);
        return { id: shownQuestionPicture.id, side: picture.width, column: stage.clientWidth - 16,
            left: innerHeight - document.getElementById(screen.enterButton).getBoundingClientRect().bottom };
    }, kScreen);
    const wanted = [kScreen.questionLabel, room.id, ...kScreen.answerLabels, kScreen.enterButton];
    const atLegibleSide = room.side <= legibleSide + 0.5;
    const faults = [];
    for (const id of await outOfView(page, wanted)) {
        const below = await page.evaluate((controlId) => document.getElementById(controlId)
            .getBoundingClientRect().bottom > innerHeight + 0.5, id);
        if (!atLegibleSide || !below || id === kScreen.questionLabel) faults.push(`${where}: ${id} is not in view with the question`);
    }
    if (room.left > 17 && room.side < room.column - 1) {
        // Only where the picture stands above the answers does height left
        // below «ввод» belong to it.
        const beside = await page.evaluate((id, answers) => {
            const picture = document.getElementById(id).getBoundingClientRect();
            return picture.right < document.getElementById(answers).getBoundingClientRect().left + 0.5;
        }, room.id, kScreen.answerGroup);
        if (!beside) faults.push(`${where}: the picture is ${room.side} px though ${room.left} px are left below «ввод»`);
    }
    return faults;
}

// Every fault of the arrangement on a screen of `size`, at the start and at
// every step of a run of each level.
async function faultsAtEveryStep(page, data, size) {
    const problems = [];
    const check = async (where) => {
        problems.push(...await arrangementFaults(page, data, size, where));
        problems.push(...await overflowingTexts(page, `${size.name}, ${where}`));
    };
    await check('at the start');
    for (const level of [1, 2, 3]) {
        await click(page, kScreen.okButton);
        await click(page, levelOption(level));
        await check(`level ${level} chosen`);
        for (let question = 1; question <= 10; question++) {
            await click(page, kScreen.enterButton);
            const where = `level ${level}, question ${question}`;
            await check(where);
            if (!size.window) {
                problems.push(...(await outOfView(page, [kScreen.questionLabel]))
                    .map(() => `${size.name}, ${where}: the new question is not in view after «ввод»`));
            }
            if ((size.width === 390 && size.height === 664) || (size.width === 844 && size.height === 390)) {
                problems.push(...await seenTogether(page, where, data.legiblePictureSide));
            }
            await click(page, answerOption('B'));
        }
        await click(page, kScreen.enterButton);
        await check(`level ${level}, the end`);
        await click(page, kScreen.gradeButton);
        await check(`level ${level}, graded`);
    }
    return problems;
}

// The suite of every size: at each, the arrangement it must have at every
// step of every level. `browser()` gives the file's browser,
// `options.openPage` opens a page in it where the browser is not
// puppeteer's, `options.sizes` the sizes it can show.
function describeArrangementAtEverySize(data, browser, { sizes = kSizes, openPage: open = openPage } = {}) {
    describe('the arrangement at every size', () => {
        for (const size of sizes) {
            test(`${size.name}: ${size.window ? 'the window at scale 1' : 'the small-screen grid'} at every step of every level`, async () => {
                const page = await open(browser(), size);
                assert.deepEqual(await faultsAtEveryStep(page, data, size), []);
                await page.close();
            });
        }
    });
}

module.exports = { arrangementFaults, outOfView, faultsAtEveryStep, click, kMinTarget, describeArrangementAtEverySize };
