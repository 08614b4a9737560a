// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's verdict on the page, served from 127.0.0.1 to Chromium:
// nothing to mend in accessibility or in best practices. Its speed figures
// are printed for the record, not judged here: the page is one file of a few
// MB that a school hands out, not a site tuned for a slow mobile network.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { launchBrowser, isChromium, pagePath } = require('./lib/browser');
const { startPageServer } = require('./lib/page_server');

const kJudged = ['accessibility', 'best-practices'];

let browser;
let server;
before(async () => {
    if (!isChromium()) return;
    browser = await launchBrowser();
    server = await startPageServer(pagePath());
});
after(async () => {
    await server?.close();
    await browser?.close();
});

test('Lighthouse finds nothing to mend in accessibility and best practices', { skip: !isChromium() && 'Lighthouse drives Chromium only' }, async () => {
    const { default: lighthouse } = await import('lighthouse');
    const port = Number(new URL(browser.wsEndpoint()).port);
    const result = await lighthouse(server.url, {
        port,
        logLevel: 'error',
        output: 'json',
        onlyCategories: [...kJudged, 'performance'],
        formFactor: 'desktop',
        screenEmulation: { mobile: false, width: 1280, height: 800, deviceScaleFactor: 1, disabled: false },
        throttlingMethod: 'provided',
    });
    const { categories, audits } = result.lhr;
    const speed = ['first-contentful-paint', 'interactive', 'total-blocking-time']
        .map((id) => `${id} ${audits[id].displayValue}`).join(', ');
    console.log(`Lighthouse: performance ${categories.performance.score}; ${speed}`);
    const failing = kJudged.flatMap((name) => categories[name].auditRefs
        .map((ref) => audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 &&
            !['informative', 'notApplicable', 'manual'].includes(audit.scoreDisplayMode))
        .map((audit) => `${name}: ${audit.id} (${audit.title})`));
    assert.deepEqual(failing, []);
    for (const name of kJudged) assert.equal(categories[name].score, 1, `${name} score`);
});
