// SPDX-License-Identifier: GPL-3.0-or-later
// The web site the web build writes beside the page (build-web/site/), what
// its service worker keeps, and a later build's site, made by the same tool
// from the same arguments with a changed page.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pagePath } = require('./browser');

// SITE names the folder; without it, it is looked for where the web build
// puts it: <build>/site beside <build>/web/thermal-quiz.html.
function siteFolder() {
    const folder = process.env.SITE ?? path.join(path.dirname(path.dirname(pagePath())), 'site');
    if (!fs.existsSync(path.join(folder, 'index.html'))) {
        throw new Error(`no site at ${folder}: build the web page (its build writes the site), or set SITE`);
    }
    return folder;
}

// The build's version and the files the worker keeps, as make_site.py wrote
// them into it: { version, files: { name: { type, sha256 } } }.
function workerFiles(folder) {
    const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
    const version = /^const kVersion = '([0-9a-f]+)';$/m.exec(worker)?.[1];
    const files = /^const kFiles = (\{[\s\S]*?^\});$/m.exec(worker)?.[1];
    if (!version || !files) throw new Error(`${folder}/service-worker.js names no version or files`);
    return { version, files: JSON.parse(files) };
}

// The name of the cache the worker of the site at `scope` keeps `version` in.
const cacheName = (scope, version) => `thermal-quiz ${scope} ${version}`;

// A later build: the page with `marker` in a comment before its end, made
// into a site by web/make_site.py with the arguments the build gave it
// (site.args beside the page). Gives the new site's folder; `remove()`
// deletes it.
function makeLaterSite(marker) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-later-site-'));
    const page = fs.readFileSync(pagePath(), 'utf8');
    if (!page.includes('</body>')) throw new Error(`${pagePath()} has no </body>`);
    const laterPage = path.join(folder, 'thermal-quiz.html');
    fs.writeFileSync(laterPage, page.replace('</body>', `<!-- ${marker} -->\n</body>`));
    const site = path.join(folder, 'site');
    execFileSync('python3', [path.join(__dirname, '..', '..', '..', 'web', 'make_site.py'),
        `@${path.join(path.dirname(pagePath()), 'site.args')}`, '--page', laterPage, '--output', site],
    { stdio: 'pipe' });
    return { folder: site, remove: () => fs.rmSync(folder, { recursive: true, force: true }) };
}

module.exports = { siteFolder, workerFiles, cacheName, makeLaterSite };
