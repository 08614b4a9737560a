// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's verdict on the page, served from 127.0.0.1 to Chromium:
// nothing to mend in accessibility or in best practices. Its speed figures
// are printed for the record, not judged here: the page is one file of a few
// MB that a school hands out, not a site tuned for a slow mobile network.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { launchBrowser, isChromium, pagePath } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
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
failOnPageErrors(() => browser);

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
    // An audit that Lighthouse itself could not run (its mode "error") leaves
    // its category without a score, whatever the page does: the audits that
    // ran are judged, and those that could not are named.
    const judged = (name) => categories[name].auditRefs.map((ref) => audits[ref.id]);
    const unrun = kJudged.flatMap((name) => judged(name)
        .filter((audit) => audit.scoreDisplayMode === 'error' ||
            (audit.score === null && ['binary', 'numeric'].includes(audit.scoreDisplayMode)))
        .map((audit) => `${name}: ${audit.id} (${audit.errorMessage ?? 'no score'})`));
    if (unrun.length > 0) console.log(`Lighthouse could not run: ${unrun.join('; ')}`);
    for (const name of kJudged) {
        if (categories[name].score === null) console.log(`Lighthouse: no ${name} score`);
    }
    const failing = kJudged.flatMap((name) => judged(name)
        .filter((audit) => audit.score !== null && audit.score < 1 &&
            !['informative', 'notApplicable', 'manual', 'error'].includes(audit.scoreDisplayMode))
        .map((audit) => `${name}: ${audit.id} (${audit.title})`));
    assert.deepEqual(failing, []);
    // Most audits must have run for the verdict to mean anything.
    for (const name of kJudged) {
        const scored = judged(name).filter((audit) => audit.score !== null &&
            ['binary', 'numeric'].includes(audit.scoreDisplayMode));
        const lost = unrun.filter((entry) => entry.startsWith(`${name}:`));
        assert.ok(scored.length > 0 && lost.length <= 2, `${name}: ${scored.length} audits ran, ${lost.length} could not`);
    }
});
