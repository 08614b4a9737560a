// SPDX-License-Identifier: GPL-3.0-or-later
// The page asks the network for nothing but itself and keeps nothing: after
// a whole run, opened from file:// and from a local web server, no request
// but the page's own, no cookie, nothing in local or session storage,
// IndexedDB or Cache Storage, no service worker.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { launchBrowser, openPage, pagePath, pageUrl } = require('./lib/browser');
const { kInputMethods } = require('./lib/input_methods');
const { failOnPageErrors } = require('./lib/page_errors');
const { startPageServer } = require('./lib/page_server');
const { kNothingStored, storedInPage } = require('./lib/stored');
const { kDesktop } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');
const { RunSession } = require('./lib/whole_run');

const data = loadTestData();
let browser;
let server;
before(async () => {
    browser = await launchBrowser();
    server = await startPageServer(pagePath());
});
after(async () => {
    await server?.close();
    await browser?.close();
});
failOnPageErrors(() => browser);

// data: and blob: addresses are read from the page itself, not fetched.
const isNetwork = (url) => !/^(data|blob):/i.test(url);

for (const [origin, url] of [['file://', () => pageUrl()], ['http://127.0.0.1', () => server.url]]) {
    test(`from ${origin}: a whole run asks for nothing but the page and stores nothing`, async () => {
        const requests = [];
        const page = await openPage(browser, { ...kDesktop, url: url(), beforeLoad: (p) => {
            p.on('request', (request) => requests.push(request.url()));
        } });
        const session = new RunSession(page, data, kInputMethods.mouse);
        await session.play(data.runs[0]);
        const stored = await page.evaluate(storedInPage);
        await page.close();

        // Firefox reports no request for a file:// page; the page itself is
        // all that may be asked for either way.
        assert.deepEqual({ requests: requests.filter(isNetwork).filter((r) => r !== url()), stored },
            { requests: [], stored: kNothingStored }, 'the requests beside the page itself, and what the page left behind');
        if (origin.startsWith('http')) {
            assert.deepEqual(server.requests, [`GET ${new URL(server.url).pathname}`],
                'what the web server was asked for, the browser\'s own asking included');
        }
    });
}
