// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Debian's Chromium or Firefox headless with a throwaway profile and
// opens the page in it, from file:// or from a local http server.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');
const { kScreen } = require('./roles');

// The browsers the suite runs in; BROWSER picks one.
const kBrowsers = {
    chromium: { executable: '/usr/bin/chromium', protocol: 'cdp' },
    firefox: { executable: '/usr/bin/firefox-esr', protocol: 'webDriverBiDi' },
};

function browserName() {
    const name = (process.env.BROWSER || 'chromium').replace(/-esr$/, '');
    if (!kBrowsers[name]) throw new Error(`BROWSER is "${name}"; it must be chromium or firefox`);
    return name;
}

const isChromium = () => browserName() === 'chromium';

function pagePath() {
    const page = process.env.PAGE;
    if (!page) throw new Error('PAGE must name the thermal-quiz.html to test');
    if (!fs.existsSync(page)) throw new Error(`PAGE ${page} does not exist`);
    return path.resolve(page);
}

const pageUrl = () => pathToFileURL(pagePath()).href;

// Chromium's own traffic (updates, sync, field trials) is switched off, so
// that whatever the page asks for stands out, and nothing is kept between
// runs: the profile is a fresh folder, removed with the browser.
const kChromiumArgs = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-dev-shm-usage',
];

// What a page reports as going wrong, as the browser tells puppeteer: an
// uncaught error or a promise rejected with nobody to handle it
// ('pageerror'), and a console error. Listened for before the page loads,
// so its start is heard too.
function collectPageErrors(page, reports) {
    page.on('pageerror', (error) => {
        // Where it was thrown: the message alone may say little ("Error").
        const where = String(error?.stack ?? '').split('\n').slice(1).find((line) => line.trim())?.trim();
        reports.push(`uncaught: ${error?.message ?? error}${where ? ` (${where})` : ''}`);
    });
    page.on('console', (message) => {
        if (message.type() === 'error') reports.push(`console.error: ${message.text()}`);
    });
}

// `javaScript: false` starts a Firefox that runs no page script at all;
// Chromium switches scripts off page by page (setJavaScriptEnabled).
// `takePageErrors()` gives what its pages reported since it was last asked.
async function launchBrowser({ javaScript = true } = {}) {
    const name = browserName();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `thermal-quiz-${name}-`));
    const options = {
        executablePath: kBrowsers[name].executable,
        headless: true,
        userDataDir: profile,
        defaultViewport: null,
        protocol: kBrowsers[name].protocol,
    };
    if (name === 'chromium') {
        options.browser = 'chrome';
        options.args = kChromiumArgs; // the profile goes in as --user-data-dir
    } else {
        options.browser = 'firefox';
        // Firefox asks nothing of the network on its own with these off.
        options.extraPrefsFirefox = {
            'app.update.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
        };
        if (!javaScript) options.extraPrefsFirefox['javascript.enabled'] = false;
    }
    const browser = await puppeteer.launch(options);
    const reports = [];
    const newPage = browser.newPage.bind(browser);
    browser.newPage = async (...args) => {
        const page = await newPage(...args);
        collectPageErrors(page, reports);
        return page;
    };
    browser.takePageErrors = async () => reports.splice(0);
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    return browser;
}

// Resolves once the page has laid itself out: the document and its fonts
// loaded, the program started (the window is no longer busy) and one frame
// drawn.
async function waitForPage(page) {
    await page.waitForFunction(() => document.readyState === 'complete', { timeout: 20000 });
    await page.waitForFunction((id) => {
        const window = document.getElementById(id);
        return window && !window.hasAttribute('aria-busy');
    }, { timeout: 20000 }, kScreen.window);
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
    await settle(page);
}

// Waits for the page to draw what the last input changed.
async function settle(page) {
    await page.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => setTimeout(resolve, 0));
    }));
}

// A new page (tab) in the running browser with the given viewport, at `url`
// (the page's file:// address unless told otherwise).
async function openPage(browser, { width, height, hasTouch = false, isMobile = false,
    deviceScaleFactor = 1, url = pageUrl(), beforeLoad } = {}) {
    // The window's own size unless told: from the tests' data, which only a
    // test of the page has, so asked only then.
    if (width === undefined || height === undefined) ({ width, height } = require('./viewports').kDesktop);
    const page = await browser.newPage();
    await page.setViewport({ width, height, hasTouch, isMobile, deviceScaleFactor });
    if (beforeLoad) await beforeLoad(page);
    await page.goto(url, { waitUntil: 'load' });
    await waitForPage(page);
    return page;
}

// The element of a control by its id; fails naming the id when it is missing.
async function byId(page, id) {
    const handle = await page.$(`[id="${id}"]`);
    if (!handle) throw new Error(`the page has no element with id "${id}"`);
    return handle;
}

module.exports = { browserName, isChromium, pagePath, pageUrl, launchBrowser, openPage, byId, settle,
    waitForPage };
