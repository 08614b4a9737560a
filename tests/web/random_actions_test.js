// SPDX-License-Identifier: GPL-3.0-or-later
// Random student actions on the page, checked after every action against
// the desktop's window model: clicks and taps on any control (hidden and
// locked ones too), at random points, Tab and Shift+Tab, Space and Enter,
// the arrow keys in a radio group, resizes and turns of the phone. In the
// window on a desktop and on the small-screen grid of a phone. Seeded and
// reproducible; a failure prints its seed and the actions shortened to those
// that still make it fail.
//
//   RANDOM_SEED=S RANDOM_ACTIONS=N node --test random_actions_test.js
//   RANDOM_REPLAY='tap Command3; key Tab; …' node --test random_actions_test.js
//
// RANDOM_SEED replays the sequences of a printed seed; RANDOM_ACTIONS is the
// number of actions per arrangement; RANDOM_REPLAY replays one printed
// sequence in the arrangement it names (by its pointer, "click" or "tap"),
// printing what the page shows after each action.
'use strict';

const { after, before } = require('node:test');
const { launchBrowser } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
const { describeRandomActions } = require('./lib/random_actions');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

describeRandomActions(data, () => browser);
