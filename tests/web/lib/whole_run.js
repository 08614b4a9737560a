// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole test runs with one input method and checks, after every step,
// what the student sees against the window model.
'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { openPage, settle, waitForPage } = require('./browser');
const { readStudentView } = require('./student_view');
const { WindowModel, comparable } = require('./model');
const { isOption } = require('./roles');
const { playWholeRun } = require('./run_player');

// On a small screen a judged mark shows its verdict as a sign too, the same
// as its colour says; in the window, the colour alone.
const kSmallScreenSign = { green: '✓', 'dark red': '✗' };

function checkMarkSigns(view, step) {
    view.marks.forEach((colour, k) => {
        if (colour === 'hidden') return;
        const expected = view.arrangement === 'small-screen' ? kSmallScreenSign[colour] ?? '' : '';
        assert.equal(view.markSigns[k], expected,
            `${step}: mark ${k + 1}, ${colour}, in the ${view.arrangement} arrangement, shows the sign`);
    });
}

// One page, any number of runs in a row on it, as a student plays again and
// again: the model carries the selections over from one run to the next.
class RunSession {
    constructor(page, data, input, { afterStep, turns } = {}) {
        this.page = page;
        this.data = data;
        this.input = input;
        this.model = new WindowModel(data);
        this.afterStep = afterStep; // an extra check after every step
        // Screens the page is turned to in turn, halfway through each run,
        // as a phone is turned in the hand; the run goes on where it was.
        this.turns = turns ?? [];
        this.turnsMade = 0;
    }

    async turn(label) {
        const screen = this.turns[this.turnsMade % this.turns.length];
        this.turnsMade += 1;
        await this.page.setViewport({ deviceScaleFactor: 1, ...screen });
        await settle(this.page);
        await this.check(`${label}, turned to ${screen.width} × ${screen.height}`);
    }

    async check(step) {
        const view = await readStudentView(this.page, this.data);
        assert.deepEqual(comparable(view), this.model.expected(),
            `${this.input.name}, ${step}: the page shows other than it must`);
        checkMarkSigns(view, `${this.input.name}, ${step}`);
        if (this.afterStep) await this.afterStep(view, step);
        return view;
    }

    // A run that failed leaves the page somewhere in between: the next one
    // starts on the page loaded afresh.
    async play(run) {
        if (this.failed) {
            await this.page.reload();
            await waitForPage(this.page);
            this.model.close();
            this.model = new WindowModel(this.data);
        }
        this.failed = true;
        await this.playFromStart(run);
        this.failed = false;
    }

    async playFromStart(run) {
        const { page, input, model } = this;
        const label = `level ${run.level}, answers ${run.answers}`;
        await this.check(`${label}, at the start of the run`);
        await playWholeRun(run, label, {
            act: async (control, what) => {
                if (isOption(control)) await input.choose(page, control);
                else await input.press(page, control);
                model.activate(control);
                return this.check(`${label}, after ${what}`);
            },
            afterQuestion: async (question) => {
                if (question === 5 && this.turns.length > 0) await this.turn(label);
            },
        });
    }
}

// The cases of one input method: per level, one page playing the shared
// rows of that level in turn, all of them or only the first `runsPerLevel`.
// `browser()` gives the browser of the file, `options.openPage` opens a page
// in it where the browser is not puppeteer's.
function describeWholeRuns(data, input, viewport, browser, options = {}) {
    const { runsPerLevel = Infinity, openPage: open = openPage } = options;
    const which = runsPerLevel === Infinity ? 'every run' : `the first ${runsPerLevel} runs`;
    describe(`whole runs by ${input.name}`, () => {
        for (const level of [1, 2, 3]) {
            test(`level ${level}: ${which} of the shared rows, one after another`, async (t) => {
                const page = await open(browser(), viewport);
                const session = new RunSession(page, data, input, options);
                for (const run of data.runs.filter((r) => r.level === level).slice(0, runsPerLevel)) {
                    await t.test(`answers ${run.answers} (${run.verdicts}) earn ${run.markPicture}`,
                        () => session.play(run));
                }
                await page.close();
                session.model.close();
            });
        }
    });
}

module.exports = { RunSession, describeWholeRuns };
