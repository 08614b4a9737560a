// SPDX-License-Identifier: GPL-3.0-or-later
// The page in WebKit, the engine of every browser on iPhones and iPads:
// Debian's WebKitGTK over WebDriver. The arrangement at every size and
// step, and whole runs on an upright phone turned on its side partway,
// played by mouse (WebKitGTK's WebDriver has no touch); the picture the
// next «ввод» shows made ready by the page's way for a browser without
// requestIdleCallback. Any error the page reports fails the case, and a
// page's every kind of report, from its start on, is shown to reach the
// test.
'use strict';

const { before, after } = require('node:test');
const { describeArrangementAtEverySize } = require('./lib/arrangement');
const { kInputMethods } = require('./lib/input_methods');
const { describeNextPicture } = require('./lib/next_picture');
const { describePageErrorReports, failOnPageErrors } = require('./lib/page_errors');
const { kSizes, kPhone, kPhoneSideways } = require('./lib/viewports');
const { launchWebKit, openWebKitPage } = require('./lib/webkit');
const { loadTestData } = require('./lib/test_data');
const { describeWholeRuns } = require('./lib/whole_run');

const data = loadTestData();
let browser;
before(async () => { browser = await launchWebKit(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

// The shared suites, with WebKit's launcher. The zoomed sizes stand for a
// desktop browser's zoom, which this driver cannot set: only the sizes a
// device has are tried.
describeArrangementAtEverySize(data, () => browser,
    { sizes: kSizes.filter((s) => !s.deviceScaleFactor), openPage: openWebKitPage });

describeWholeRuns(data, kInputMethods.mouse, kPhone, () => browser,
    { runsPerLevel: 2, turns: [kPhoneSideways, kPhone], openPage: openWebKitPage });

describeNextPicture(data, () => browser, {
    input: kInputMethods.mouse,
    viewport: kPhone,
    setups: [{ name: 'without requestIdleCallback, as WebKit is', idleCallback: false }],
    open: (b, viewport) => openWebKitPage(b, viewport),
});

// In a WebKit of its own, which serves the faulty page as it serves the
// real one.
describePageErrorReports(async (file) => {
    const faultyBrowser = await launchWebKit({ page: file });
    try {
        const page = await faultyBrowser.newPage();
        await page.goto();
        return { page, takePageErrors: () => faultyBrowser.takePageErrors(), close: () => faultyBrowser.close() };
    } catch (error) {
        await faultyBrowser.close();
        throw error;
    }
});
