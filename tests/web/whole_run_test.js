// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of every level, each shared row played three ways: by real
// pointer clicks at the middle of each control on a desktop-sized page; by
// taps of a finger on a phone held upright, where the window is shrunk to
// fit; and by keyboard alone (Tab and Shift+Tab, arrows in a radio group,
// Space and Enter). After every step the page must show what the window
// model shows.
'use strict';

const assert = require('node:assert/strict');
const { before, after } = require('node:test');
const { launchBrowser } = require('./lib/browser');
const { kInputMethods } = require('./lib/input_methods');
const { kDesktop, kPhone } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');
const { describeWholeRuns } = require('./lib/whole_run');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

describeWholeRuns(data, kInputMethods.mouse, kDesktop, () => browser);

// The layout test checks that the phone's page is shrunk to fit; here the
// taps only have to work wherever the controls are.
describeWholeRuns(data, kInputMethods.touch, kPhone, () => browser);

// After every step by keyboard the focus must be on a control that can
// still be used, or the student is left with nowhere to type.
function focusIsUsable(view, step) {
    const state = view.buttons[view.focus] ?? view.options[view.focus];
    assert.ok(state !== undefined && state.startsWith('enabled'),
        `keyboard, ${step}: the focus is on ${view.focus}${state ? ` (${state})` : ''}, not on a control that can be used`);
}

describeWholeRuns(data, kInputMethods.keyboard, kDesktop, () => browser, {
    afterStep: (view, step) => {
        if (!step.endsWith('at the start of the run')) focusIsUsable(view, step);
    },
});
