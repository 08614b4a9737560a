// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a small web site (build-web/site/): a teacher copies the folder
// to a static host and gives out its link; a phone installs it and starts it
// without a network, and a new build on the host reaches it.
//
// The files as the build writes them: the manifest with every field a phone
// needs, the icons of the sizes they claim, index.html the page itself with
// only the manifest, the icon and the worker's registration added, the
// worker keeping every other file by its hash. Then the site served from a
// folder of a local host that lets browsers keep its files for ten minutes,
// as free static hosts do, in one browser: the worker asked for once and in
// charge after a reload, which then asks the host for nothing but the
// worker; a whole level-1 run with the network cut (Chromium: the DevTools
// protocol's offline emulation; Firefox, whose WebDriver BiDi has none: the
// host stopped). Chromium also finds no installability error and takes a
// later build: the next opening with a network fetches it, the one after
// shows it, and the old build's cache is gone. From file:// the page asks
// for no worker and reports nothing.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { before, after, test } = require('node:test');
const { isChromium, launchBrowser, openPage, pagePath, waitForPage } = require('./lib/browser');
const { kInputMethods } = require('./lib/input_methods');
const { failOnPageErrors } = require('./lib/page_errors');
const { parsePolicy, readPage } = require('./lib/page_source');
const { decodePng } = require('./lib/png');
const { cacheName, makeLaterSite, siteFolder, workerFiles } = require('./lib/site');
const { startSiteServer } = require('./lib/site_server');
const { kNothingStored, storedInPage } = require('./lib/stored');
const { loadTestData } = require('./lib/test_data');
const { kDesktop } = require('./lib/viewports');
const { RunSession } = require('./lib/whole_run');

const data = loadTestData();
const site = siteFolder();
const built = workerFiles(site);
const readJson = (name) => JSON.parse(fs.readFileSync(path.join(site, name), 'utf8'));

let browser;
let server;
before(async () => {
    browser = await launchBrowser();
    server = await startSiteServer(site);
});
after(async () => {
    await server?.close();
    await browser?.close();
});
failOnPageErrors(() => browser);

// Any address the site names must stay inside its folder, wherever that is.
const isRelative = (address) => !/^([a-z][a-z0-9+.-]*:|\/)/i.test(address);

test('the manifest has every field a phone needs to install the site', () => {
    const manifest = readJson('manifest.webmanifest');
    assert.equal(manifest.name, data.title, 'the name is the window\'s title');
    assert.ok(manifest.short_name.length > 0 && manifest.short_name.length <= 12,
        `the short name «${manifest.short_name}» fits under a home-screen icon (12 characters)`);
    assert.equal(manifest.lang, 'ru');
    assert.equal(manifest.display, 'standalone');
    for (const field of ['start_url', 'scope']) {
        assert.ok(isRelative(manifest[field]), `${field} "${manifest[field]}" is relative`);
    }
    assert.equal(new URL(manifest.start_url, 'http://host/folder/manifest.webmanifest').href,
        'http://host/folder/index.html', 'start_url is the site\'s index.html');
    assert.equal(new URL(manifest.scope, 'http://host/folder/manifest.webmanifest').href, 'http://host/folder/');
    for (const field of ['theme_color', 'background_color']) {
        assert.match(manifest[field], /^#[0-9a-f]{6}$/, field);
    }
    const purposes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose ?? 'any'}`).sort();
    assert.deepEqual(purposes, ['192x192 any', '512x512 any', '512x512 maskable']);
});

test('every icon is the PNG of the size the manifest claims; the maskable one draws only inside its safe zone', () => {
    for (const icon of readJson('manifest.webmanifest').icons) {
        assert.ok(isRelative(icon.src), `${icon.src} is relative`);
        assert.equal(icon.type, 'image/png');
        const { width, height, data: pixels } = decodePng(fs.readFileSync(path.join(site, icon.src)));
        assert.equal(`${width}x${height}`, icon.sizes, `${icon.src}: its pixels against its sizes`);
        if (icon.purpose !== 'maskable') continue;
        // A launcher cuts it to its own shape: it must be opaque to the
        // edges, and only the middle circle of 80 % of its side is sure to
        // show, so outside it there must be nothing but the ground.
        const at = (x, y) => pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 4).join();
        const ground = at(0, 0);
        const radius = 0.4 * width;
        const outside = [];
        let opaque = true;
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                if (pixels[(y * width + x) * 4 + 3] !== 255) opaque = false;
                const inside = Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) <= radius;
                if (!inside && at(x, y) !== ground) outside.push(`(${x}, ${y})`);
            }
        }
        assert.ok(opaque, `${icon.src} is opaque`);
        assert.deepEqual(outside.slice(0, 5), [], `${icon.src}: drawn outside its safe zone`);
        assert.ok(new Set(Array.from({ length: width }, (_, x) => at(x, height / 2))).size > 1,
            `${icon.src} shows the art, not only its ground`);
    }
});

test('index.html is the page itself with the manifest, the icon and the worker\'s registration, and its policy adds only those, from its own origin', () => {
    const page = readPage(pagePath());
    const index = readPage(path.join(site, 'index.html'));
    const pagePolicy = parsePolicy(page.policies[0].content);
    const indexPolicy = parsePolicy(index.policies[0].content);
    const added = Object.fromEntries(Object.entries(indexPolicy)
        .map(([name, sources]) => [name, sources.filter((s) => !(pagePolicy[name] ?? []).includes(s))])
        .filter(([, sources]) => sources.length > 0));
    const newScripts = index.scripts.filter((s) => !page.scripts.some((p) => p.text === s.text));
    assert.equal(newScripts.length, 1, 'one script added: the worker\'s registration');
    const [registration] = newScripts;
    assert.match(registration.text, /serviceWorker\.register\("service-worker\.js"\)/);
    assert.match(registration.text, /rel:"manifest",href:"manifest\.webmanifest"/);
    assert.deepEqual(added, {
        'script-src': [`'sha256-${crypto.createHash('sha256').update(registration.text).digest('base64')}'`],
        'img-src': ["'self'"],
        'manifest-src': ["'self'"],
        'worker-src': ["'self'"],
    });
    // Taken out again, what was added leaves the page byte for byte.
    const restored = index.html
        .replace(index.policies[0].content, page.policies[0].content)
        .replace('<link rel="apple-touch-icon" href="icon-maskable.png">\n', '')
        .replace(`<script>${registration.text}</script>\n`, '');
    assert.ok(restored === page.html, 'index.html is thermal-quiz.html with the lines above added');
});

test('the worker keeps every other file of the site, each by its hash', () => {
    const onDisk = fs.readdirSync(site).filter((name) => name !== 'service-worker.js').sort();
    assert.deepEqual(Object.keys(built.files).sort(), onDisk);
    for (const [name, { sha256 }] of Object.entries(built.files)) {
        const actual = `sha256-${crypto.createHash('sha256')
            .update(fs.readFileSync(path.join(site, name))).digest('base64')}`;
        assert.equal(sha256, actual, name);
    }
});

// Runs before the page's scripts: counts the page's asking for a worker.
function countRegistrations() {
    window.registrationsAsked = 0;
    const container = window.ServiceWorkerContainer?.prototype;
    if (!container) return;
    const { register } = container;
    container.register = function countedRegister(...args) {
        window.registrationsAsked += 1;
        return register.apply(this, args);
    };
}

// Resolves once the worker of this build is in charge of the site, with its
// copy whole and the only one: activated (its old copies deleted) and its
// cache the site's one cache.
async function waitForBuild(page, version) {
    const name = cacheName(server.url, version);
    await page.waitForFunction(async (expected) => {
        const registration = await navigator.serviceWorker.getRegistration();
        const keys = await caches.keys();
        return registration?.active?.state === 'activated' && keys.length === 1 && keys[0] === expected;
    }, { polling: 100, timeout: 30000 }, name);
}

// What the page's worker is and whether it is in charge of the page.
const workerOf = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return { active: registration?.active?.scriptURL ?? null,
        controller: navigator.serviceWorker.controller?.scriptURL ?? null };
});

// A whole level-1 run, after which the browser holds the site's own files
// and its worker, and nothing of the student's.
async function playLevelOne(page) {
    const session = new RunSession(page, data, kInputMethods.mouse);
    try {
        await session.play(data.runs.find((run) => run.level === 1));
    } finally {
        session.model.close();
    }
    assert.deepEqual(await page.evaluate(storedInPage), {
        ...kNothingStored,
        caches: [{ name: cacheName(server.url, built.version),
            addresses: Object.keys(built.files).map((name) => new URL(name, server.url).href).sort() }],
        serviceWorkers: [server.url],
    }, 'what the browser keeps after the run');
}

test('over HTTP from a folder of a static host: installed, started without a network, updated', async (t) => {
    const page = await openPage(browser, { ...kDesktop, url: server.url, beforeLoad: (p) => p.evaluateOnNewDocument(countRegistrations) });
    const worker = new URL('service-worker.js', server.url).href;

    await t.test('the page asks for its worker once, which keeps this build\'s files', async () => {
        await waitForBuild(page, built.version);
        assert.equal(await page.evaluate(() => window.registrationsAsked), 1);
        assert.equal((await workerOf(page)).active, worker);
        const manifest = readJson('manifest.webmanifest');
        const windowColour = await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).backgroundColor);
        const hex = `#${windowColour.match(/\d+/g).map((c) => Number(c).toString(16).padStart(2, '0')).join('')}`;
        assert.deepEqual([manifest.theme_color, manifest.background_color], [hex, hex],
            `the manifest's colours are the window's, ${windowColour}`);
    });

    if (isChromium()) {
        await t.test('Chromium finds nothing that keeps the site from being installed', async () => {
            const session = await page.createCDPSession();
            const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
            const { url, errors } = await session.send('Page.getAppManifest');
            await session.detach();
            assert.deepEqual({ url, installabilityErrors, manifestErrors: errors },
                { url: new URL('manifest.webmanifest', server.url).href, installabilityErrors: [], manifestErrors: [] });
        });
    }

    await t.test('after a reload the worker is in charge, and the host is asked for nothing but the worker', async () => {
        const asked = server.requests.length;
        await page.reload();
        await waitForPage(page);
        assert.deepEqual(await workerOf(page), { active: worker, controller: worker });
        const workerPath = new URL(worker).pathname;
        assert.deepEqual(server.requests.slice(asked).filter((r) => r !== `GET ${workerPath}`), []);
    });

    await t.test('with the network cut, the page starts again from the worker and a whole level-1 run passes', async () => {
        const startAgain = async () => {
            await page.reload();
            await waitForPage(page);
            assert.equal((await workerOf(page)).controller, worker, 'the worker answered the page');
        };
        if (isChromium()) {
            const session = await page.createCDPSession();
            await session.send('Network.enable');
            await session.send('Network.emulateNetworkConditions',
                { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
            try {
                await startAgain();
                assert.equal(await page.evaluate(() => navigator.onLine), false, 'the browser knows it is offline');
                await playLevelOne(page);
            } finally {
                await session.send('Network.emulateNetworkConditions',
                    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
                await session.detach();
            }
        } else {
            await server.close();
            await startAgain();
            await playLevelOne(page);
        }
    });

    if (isChromium()) {
        await t.test('a later build on the host: the next opening with a network fetches it, the one after shows it, and the old copy is gone', async () => {
            const marker = `a later build than ${built.version}`;
            const later = makeLaterSite(marker);
            try {
                const laterBuild = workerFiles(later.folder);
                assert.notEqual(laterBuild.version, built.version, 'another page is another version');
                server.serve(later.folder);
                await page.reload();
                await waitForPage(page);
                assert.ok(!(await page.content()).includes(marker), 'this opening still shows the copy the phone had');
                await waitForBuild(page, laterBuild.version);
                await page.reload();
                await waitForPage(page);
                assert.ok((await page.content()).includes(marker), 'the next opening shows the later build');
                assert.deepEqual(await workerOf(page), { active: worker, controller: worker });
            } finally {
                server.serve(site);
                later.remove();
            }
        });
    }
    await page.close();
});

test('from file://, index.html asks for no worker and reports nothing', async () => {
    const url = pathToFileURL(path.join(site, 'index.html')).href;
    const page = await openPage(browser, { ...kDesktop, url, beforeLoad: (p) => p.evaluateOnNewDocument(countRegistrations) });
    assert.equal(await page.evaluate(() => window.registrationsAsked), 0);
    await page.close();
});
