// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a page reports as going wrong — an uncaught error, a promise
// rejected with nobody to handle it, a console error, a load its security
// policy blocks — fails the case it happens in. Each browser's launcher collects the reports of the pages it
// opens from their start on (lib/browser.js for puppeteer's browsers,
// lib/webkit.js for WebKit) and gives them by `takePageErrors()`;
// `failOnPageErrors` asks for them after every case of a test file, and
// `describePageErrorReports` shows that a page's every kind of report, at
// its start and later, reaches the test.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const crypto = require('node:crypto');
const { afterEach, test } = require('node:test');

// After every case of the file, the reports of its pages since the case
// before, which must be none. `browser()` gives the file's browser; where it
// did not start, that failure is reported by the hook that started it.
function failOnPageErrors(browser) {
    afterEach(async () => {
        const reports = (await browser()?.takePageErrors()) ?? [];
        if (reports.length === 0) return;
        const counts = new Map();
        for (const report of reports) counts.set(report, (counts.get(report) ?? 0) + 1);
        assert.fail(`the page reported ${reports.length} error(s):\n${
            [...counts].map(([report, count]) => `${count} × ${report}`).join('\n')}`);
    });
}

// The faults of the faulty page, in the order its script makes them, each
// its own message. A throw ends the script, so it comes last.
const kFaults = [
    // Blocked before any request: the policy allows pictures from data: only.
    { message: 'a-load-the-security-policy-blocks.invalid',
        code: (m) => `new Image().src = 'https://${m}/picture.png';` },
    { message: 'a console error while the page starts', code: (m) => `console.error('${m}');` },
    { message: 'a promise rejected with nobody to handle it', code: (m) => `Promise.reject(new Error('${m}'));` },
    { message: 'an error thrown after the start',
        code: (m) => `setTimeout(() => { document.title = 'started'; throw new Error('${m}'); }, 0);` },
    { message: 'an error thrown while the page starts', code: (m) => `throw new Error('${m}');` },
];

// A page built as the real one is: a security policy that allows its one
// script by its hash, the script last.
function faultyPage() {
    const script = kFaults.map((fault) => fault.code(fault.message)).join('\n');
    const hash = crypto.createHash('sha256').update(script).digest('base64');
    return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'sha256-${hash}'; img-src data:">
<link rel="icon" href="data:,">
<title>faulty</title>
</head>
<body>
<p>${'A page whose script goes wrong in every way a page reports. '.repeat(20)}</p>
<script>${script}</script>
</body>
</html>
`;
}

// `open(file)` opens the page of that file as the launcher opens the real
// one and gives { page, takePageErrors, close }.
function describePageErrorReports(open) {
    const name = 'every uncaught error, unhandled rejection, console error and blocked load of a page, '
        + 'from its start on, reaches the test';
    test(name, async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-faulty-'));
        const file = path.join(folder, 'faulty.html');
        fs.writeFileSync(file, faultyPage());
        const opened = await open(file);
        try {
            await opened.page.waitForFunction(() => document.title === 'started', { timeout: 20000 });
            // A browser may tell its last report after the page has moved
            // on: they are read until every fault is heard from.
            const reports = [];
            for (const until = Date.now() + 20000; reports.length < kFaults.length && Date.now() < until;) {
                reports.push(...await opened.takePageErrors());
                await new Promise((resolve) => { setTimeout(resolve, 50); });
            }
            reports.push(...await opened.takePageErrors());
            for (const { message } of kFaults) {
                assert.equal(reports.filter((report) => report.includes(message)).length, 1,
                    `"${message}" is reported once among:\n${reports.join('\n')}`);
            }
            assert.equal(reports.length, kFaults.length, `only the faults are reported:\n${reports.join('\n')}`);
        } finally {
            await opened.close();
            fs.rmSync(folder, { recursive: true, force: true });
        }
    });
}

module.exports = { failOnPageErrors, describePageErrorReports };
