// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of every level, played three ways: by real pointer clicks at
// the middle of each control on a desktop-sized page; by taps of a finger on
// a phone held upright and turned on its side partway; and by keyboard
// alone (Tab and Shift+Tab, arrows in a radio group, Space and Enter). After
// every step the page must show what the window model shows.
//
// The mouse plays every shared row, so every boundary of the marks is
// crossed; what the marks are does not depend on the input, so touch and
// keyboard play two rows per level, enough for a second run on the same
// page (the level chosen again, the last answer still selected).
'use strict';

const assert = require('node:assert/strict');
const { before, after } = require('node:test');
const { launchBrowser } = require('./lib/browser');
const { kInputMethods } = require('./lib/input_methods');
const { failOnPageErrors } = require('./lib/page_errors');
const { kDesktop, kPhone, kPhoneSideways } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');
const { describeWholeRuns } = require('./lib/whole_run');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

describeWholeRuns(data, kInputMethods.mouse, kDesktop, () => browser);

// How the phone's page is arranged is the arrangement test's to say; here
// every tap must land where the student sees its control, and the phone is
// turned on its side halfway through a run and upright again in the next.
describeWholeRuns(data, kInputMethods.touch, kPhone, () => browser,
    { runsPerLevel: 2, turns: [kPhoneSideways, kPhone] });

// After every step by keyboard the focus must be on a control that can
// still be used, or the student is left with nowhere to type.
function focusIsUsable(view, step) {
    const state = view.buttons[view.focus] ?? view.options[view.focus];
    assert.ok(state !== undefined && state.startsWith('enabled'),
        `keyboard, ${step}: the focus is on ${view.focus}${state ? ` (${state})` : ''}, not on a control that can be used`);
}

describeWholeRuns(data, kInputMethods.keyboard, kDesktop, () => browser, {
    runsPerLevel: 2,
    afterStep: (view, step) => {
        if (!step.endsWith('at the start of the run')) focusIsUsable(view, step);
    },
});
