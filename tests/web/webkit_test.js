// SPDX-License-Identifier: GPL-3.0-or-later
// The page in WebKit, the engine of every browser on iPhones and iPads:
// Debian's WebKitGTK over WebDriver. The arrangement at every size and
// step, and whole runs on an upright phone turned on its side partway,
// played by mouse (WebKitGTK's WebDriver has no touch).
'use strict';

const { before, after } = require('node:test');
const { describeArrangementAtEverySize } = require('./lib/arrangement');
const { kInputMethods } = require('./lib/input_methods');
const { kSizes, kPhone, kPhoneSideways } = require('./lib/viewports');
const { launchWebKit, openWebKitPage } = require('./lib/webkit');
const { loadTestData } = require('./lib/test_data');
const { describeWholeRuns } = require('./lib/whole_run');

const data = loadTestData();
let browser;
before(async () => { browser = await launchWebKit(); });
after(async () => { await browser?.close(); });

// The shared suites, with WebKit's launcher. The zoomed sizes stand for a
// desktop browser's zoom, which this driver cannot set: only the sizes a
// device has are tried.
describeArrangementAtEverySize(data, () => browser,
    { sizes: kSizes.filter((s) => !s.deviceScaleFactor), openPage: openWebKitPage });

describeWholeRuns(data, kInputMethods.mouse, kPhone, () => browser,
    { runsPerLevel: 2, turns: [kPhoneSideways, kPhone], openPage: openWebKitPage });
