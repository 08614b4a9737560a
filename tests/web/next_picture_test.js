// SPDX-License-Identifier: GPL-3.0-or-later
// The picture the next «ввод» shows is made ready while the student reads,
// by both of the page's ways: once the page is idle where the browser has
// requestIdleCallback, and by a timeout where it has none, as in WebKit
// (there the call is taken away before the page's script runs). Taps on an
// upright phone. And every report of a page reaches the tests, which fail
// on any (lib/page_errors.js).
'use strict';

const { before, after } = require('node:test');
const { launchBrowser, openPage } = require('./lib/browser');
const { kInputMethods } = require('./lib/input_methods');
const { describeNextPicture } = require('./lib/next_picture');
const { describePageErrorReports, failOnPageErrors } = require('./lib/page_errors');
const { startPageServer } = require('./lib/page_server');
const { kPhone } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

describeNextPicture(data, () => browser, {
    input: kInputMethods.touch,
    viewport: kPhone,
    setups: [
        { name: 'with requestIdleCallback', idleCallback: true },
        { name: 'without requestIdleCallback', idleCallback: false,
            beforeLoad: (page) => page.evaluateOnNewDocument(() => { delete window.requestIdleCallback; }) },
    ],
    open: (b, viewport, { beforeLoad }) => openPage(b, { ...viewport, beforeLoad }),
});

describePageErrorReports(async (file) => {
    const server = await startPageServer(file);
    const page = await browser.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    return {
        page,
        takePageErrors: () => browser.takePageErrors(),
        close: async () => {
            await page.close();
            await server.close();
        },
    };
});
