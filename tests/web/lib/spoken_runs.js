// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the spoken runs (tests/support/requirements/spoken_runs.h, in the web test data)
// on the page: each click by the control bearing its caption, and after it
// what a student sees, for the checks of what a student hears.
'use strict';

const assert = require('node:assert/strict');
const { kScreen, isOption } = require('./roles');
const { readStudentView } = require('./student_view');

// The control a click names by caption. «начать» and «ввод» are the captions
// of one button, which the control table gives only as «начать».
function controlCaptioned(data, caption) {
    if (caption === 'ввод') return kScreen.enterButton;
    const found = data.controls.find((c) => c.caption === caption
        && (c.kind === 'PushButton' || c.kind === 'OptionButton'));
    if (!found) throw new Error(`a spoken run clicks «${caption}», which no button or option bears`);
    return found.name;
}

// Plays `run` on `page`, just opened, with `input` (lib/input_methods.js).
// `check(view, step, where)` is called at the start with step null, then
// after every click.
async function playSpokenRun(page, data, run, input, check) {
    await check(await readStudentView(page), null, `${run.name}, at the start`);
    for (const [i, step] of run.steps.entries()) {
        const where = `${run.name}, step ${i + 1}, «${step.click}»`;
        const id = controlCaptioned(data, step.click);
        if (id === kScreen.enterButton) {
            const { enterCaption } = await readStudentView(page);
            assert.equal(enterCaption, step.click, `${where}: the button's caption before the click`);
        }
        if (isOption(id)) await input.choose(page, id);
        else await input.press(page, id);
        await check(await readStudentView(page), step, where);
    }
}

module.exports = { controlCaptioned, playSpokenRun };
