// SPDX-License-Identifier: GPL-3.0-or-later
// The page read as a file, and the web site's index.html alike: its
// character set declared where browsers look for it, every inline script
// within ECMAScript 2022, and a Content-Security-Policy that forbids every
// load from elsewhere and lets only the page's own script and style run.
//
// ECMAScript 2022 is the newest edition that both oldest browsers the page
// must run in, Chrome 109 and Firefox 115, implement in full, syntax and
// built-ins alike (class fields and static blocks, top-level await, at(),
// Object.hasOwn, error causes); ES2023's toSorted() and the like came only
// with Chrome 110. es-check checks the syntax and, with --checkFeatures,
// the built-ins a script uses.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { pagePath } = require('./lib/browser');
const { readPage, parsePolicy } = require('./lib/page_source');
const { siteFolder } = require('./lib/site');

const kEcmaScriptVersion = 'es2022';
// es-check's command line, beside its library (its package exports no path
// to it).
const kEsCheck = path.join(path.dirname(require.resolve('es-check')), 'cli', 'index.js');

// What es-check finds in each of `scripts` ({ text, module, what }).
function esCheckFailures(scripts) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-scripts-'));
    const failures = [];
    try {
        for (const [index, script] of scripts.entries()) {
            const file = path.join(folder, `script-${index + 1}.js`);
            fs.writeFileSync(file, script.text);
            const args = [kEsCheck, kEcmaScriptVersion, '--checkFeatures', '--noColor', file];
            if (script.module) args.push('--module');
            try {
                execFileSync(process.execPath, args, { encoding: 'utf8', stdio: 'pipe' });
            } catch (error) {
                failures.push(`${script.what}:\n${error.stdout}${error.stderr}`);
            }
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
    return failures;
}

const sha256 = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The page, and the same page as the web site's index.html, which adds a
// script and allows the site's own files (site_test.js says which).
for (const file of [pagePath(), path.join(siteFolder(), 'index.html')]) {
    const label = path.basename(file);
    const page = readPage(file);

    // A browser looks for the declaration in the first 1024 bytes; opened from
    // a file, with no server to name the encoding, the Russian texts depend on
    // it.
    test(`${label} declares UTF-8 in its first 1024 bytes`, () => {
        const start = fs.readFileSync(file).subarray(0, 1024).toString('latin1');
        assert.match(start, /<meta\s+charset\s*=\s*["']?utf-8["']?\s*\/?>/i);
    });

    test(`${label} runs no script from a file of its own`, () => {
        assert.deepEqual(page.scripts.filter((s) => s.src !== undefined).map((s) => s.src), []);
        assert.ok(page.scripts.length > 0, 'the page has no inline script');
    });

    test(`every inline script of ${label} is ${kEcmaScriptVersion} that Chrome 109 and Firefox 115 run`, () => {
        assert.deepEqual(esCheckFailures(page.scripts.map((script, index) =>
            ({ ...script, what: `inline script ${index + 1} of ${label}` }))), []);
    });

    test(`the Content-Security-Policy of ${label} forbids every load from elsewhere`, async (t) => {
        assert.equal(page.policies.length, 1, 'the page must have one Content-Security-Policy meta element');
        const [policy] = page.policies;
        const directives = parsePolicy(policy.content);

        await t.test('it comes before the first script, so that it governs them all', () => {
            assert.ok(policy.at < Math.min(...page.scripts.map((s) => s.at)));
        });
        await t.test('default-src is \'none\'', () => {
            assert.deepEqual(directives['default-src'], ["'none'"]);
        });
        // A host, a wildcard or a network scheme would let the page load
        // something from elsewhere.
        await t.test('no directive names a host or a network scheme', () => {
            const network = Object.entries(directives).flatMap(([name, sources]) => sources
                .filter((s) => s === '*' || /^(https?|wss?|ftp):/i.test(s) || (!s.startsWith("'") && !/^(data|blob):$/i.test(s)))
                .map((s) => `${name} ${s}`));
            assert.deepEqual(network, []);
        });
        await t.test('only the page\'s own scripts and styles may run, each by its hash', () => {
            const scriptSources = directives['script-src'] ?? [];
            const styleSources = directives['style-src'] ?? [];
            assert.ok(!scriptSources.includes("'unsafe-inline'") && !scriptSources.includes("'unsafe-eval'"),
                `script-src ${scriptSources.join(' ')}`);
            const missing = [
                ...page.scripts.map((s, i) => [`inline script ${i + 1}`, sha256(s.text), scriptSources]),
                ...page.styles.map((s, i) => [`inline style ${i + 1}`, sha256(s), styleSources]),
            ].filter(([, hash, sources]) => !sources.includes(hash)).map(([what, hash]) => `${what}: ${hash}`);
            assert.deepEqual(missing, [], 'inline code the policy does not allow by its hash');
        });
    });
}

test(`the web site's service worker is ${kEcmaScriptVersion} that Chrome 109 and Firefox 115 run`, () => {
    const text = fs.readFileSync(path.join(siteFolder(), 'service-worker.js'), 'utf8');
    assert.deepEqual(esCheckFailures([{ text, what: 'service-worker.js' }]), []);
});

// Every face the page draws letters from, as a font or as the outlines in its
// pictures, is named in the page's notices with its licence's text.
test('the page carries the licence of every face it draws letters from', () => {
    const text = fs.readFileSync(pagePath(), 'utf8');
    const missing = ['Liberation Sans Bold', 'SIL OPEN FONT LICENSE Version 1.1',
        'DejaVu Sans, DejaVu Sans Condensed and DejaVu Serif', 'Bitstream Vera',
        'C059 and Z003', 'GNU AFFERO GENERAL PUBLIC LICENSE']
        .filter((needed) => !text.includes(needed));
    assert.deepEqual(missing, []);
});
