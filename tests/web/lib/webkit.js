// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's WebKitGTK (its MiniBrowser) driven over W3C WebDriver by
// WebKitWebDriver, on an X server and a D-Bus session of its own with a
// throwaway home. The page it opens answers the few calls the shared test
// helpers make of a puppeteer page: evaluate, mouse clicks, the viewport,
// reload and close. WebKitGTK's WebDriver has no touch, so it is played by
// mouse, and no log of the page's console: what the page reports as going
// wrong is collected in the page itself (watchFrame), from before its
// program starts.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { pagePath, waitForPage } = require('./browser');
const { startPageServer } = require('./page_server');
const { endProcessGroup } = require('./process_group');
const { kDesktop } = require('./viewports');

const kDriver = '/usr/bin/WebKitWebDriver';
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.unref();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Starts Xvfb on the first free display it finds itself (-displayfd). Two
// servers starting at one moment can race for a number and one gives up:
// then it is started again.
async function startXvfb(home) {
    for (let attempt = 1; ; attempt++) {
        try {
            return await startXvfbOnce(home);
        } catch (error) {
            if (attempt === 6) throw error;
            await new Promise((resolve) => { setTimeout(resolve, 100 + Math.random() * 800); });
        }
    }
}

function startXvfbOnce(home) {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
            { stdio: ['ignore', 'ignore', 'pipe', 'pipe'], cwd: home });
        const exited = new Promise((ended) => { xvfb.on('exit', ended); });
        // Ends the server and waits until it has.
        const stop = async () => {
            if (xvfb.exitCode === null && xvfb.signalCode === null) xvfb.kill('SIGTERM');
            await exited;
        };
        let number = '';
        xvfb.stdio[3].on('data', (chunk) => {
            number += chunk.toString();
            if (number.includes('\n')) resolve({ stop, display: `:${number.trim()}` });
        });
        xvfb.on('error', reject);
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it named its display`)));
    });
}

// Waits for this run's own driver to answer: one that has ended cannot, and
// whatever answers on its port then is not it.
async function waitForDriver(url, driver) {
    for (let tries = 0; tries < 100; tries++) {
        if (driver.exitCode !== null || driver.signalCode !== null) {
            throw new Error(`WebKitWebDriver ended before it answered at ${url}`);
        }
        try {
            const response = await fetch(`${url}/status`);
            if (response.ok) return;
        } catch {
            // not listening yet
        }
        await new Promise((resolve) => { setTimeout(resolve, 100); });
    }
    throw new Error(`WebKitWebDriver did not answer at ${url}`);
}

class WebDriverError extends Error {}

async function command(base, method, where, body) {
    const response = await fetch(`${base}${where}`, {
        method, headers: { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
        const { error, message } = answer.value || {};
        throw new WebDriverError(`WebDriver ${method} ${where}: ${error}: ${message}`);
    }
    return answer.value;
}

// A function and its argument run in the page, its promise awaited there.
function scriptFor(fn) {
    return `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${fn.toString()})(arguments[0]))
            .then((value) => done({ value: value === undefined ? null : value }),
                (error) => done({ error: String(error && error.stack || error) }));`;
}

// GTK keeps the browser's window at least as wide as its toolbar (447 px
// here), wider than a phone. The page is therefore opened in a frame of the
// viewport's size at the window's top left corner, so that a point in the
// frame is the same point in the window and the pointer lands where the
// page says its controls are. The frame page is served beside the page, so
// that the two share an origin: the frame page can then reach into the
// page's window, and WebKit reports the page's errors to it in full (from
// file:// it tells only «Script error.»).
const kFramePath = '/screen.html';
const kFramePage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>screen</title>
<style>html, body { margin: 0; overflow: hidden; } iframe { position: fixed; left: 0; top: 0; border: 0; }</style>
</head><body></body></html>`;

// Runs in the frame page: a fresh frame for the page at `url`, and, as soon
// as the page's document is there (the server holds its program's script
// back until this has run), a watch on its window. Every uncaught error,
// promise rejected with nobody to handle it, console error and load its
// security policy blocks (which WebKit tells its own console, not
// console.error) is noted in the frame page's list `pageReports`, which
// outlives the frame.
function watchFrame({ url, width, height }) {
    document.getElementById('screen')?.remove();
    const frame = document.createElement('iframe');
    frame.id = 'screen';
    Object.assign(frame.style, { width: `${width}px`, height: `${height}px` });
    document.body.append(frame);
    frame.src = url;
    window.pageReports ??= [];
    const reports = window.pageReports;
    return new Promise((resolve) => {
        const watch = () => {
            if (frame.contentDocument?.URL !== url) {
                setTimeout(watch, 10);
                return;
            }
            const page = frame.contentWindow;
            page.addEventListener('error', (event) => {
                reports.push(`uncaught: ${event.message} (${event.filename}:${event.lineno}:${event.colno})`);
            });
            page.addEventListener('unhandledrejection', (event) => {
                const { reason } = event;
                reports.push(`unhandled rejection: ${reason}${reason?.stack ? ` (${reason.stack})` : ''}`);
            });
            page.addEventListener('securitypolicyviolation', (event) => {
                reports.push(`blocked by the security policy: ${event.blockedURI} (${event.violatedDirective})`);
            });
            const consoleError = page.console.error;
            page.console.error = function error(...args) {
                reports.push(`console.error: ${args.map(String).join(' ')}`);
                return consoleError.apply(this, args);
            };
            resolve(frame.contentDocument.readyState);
        };
        watch();
    });
}

class WebKitPage {
    constructor(session, server) {
        this.session = session;
        this.server = server;
        this.viewport = { ...kDesktop };
        this.mouse = { click: (x, y) => this.click(x, y) };
    }

    send(method, where, body) {
        return this.session.send(method, where, body);
    }

    async evaluate(fn, arg) {
        const source = typeof fn === 'string' ? `return (${fn});` : null;
        if (source) return this.send('POST', '/execute/sync', { script: source, args: [] });
        const result = await this.send('POST', '/execute/async', { script: scriptFor(fn), args: [arg ?? null] });
        if (result.error) throw new Error(`in the page: ${result.error}`);
        return result.value;
    }

    async click(x, y) {
        await this.send('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
            parameters: { pointerType: 'mouse' }, actions: [
                { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
        await this.send('DELETE', '/actions');
    }

    // The frame sized to the viewport, the window around it large enough.
    async setViewport({ width, height }) {
        this.viewport = { width, height };
        await this.send('POST', '/frame/parent', {});
        await this.send('POST', '/window/rect', { x: 0, y: 0, width: width + 100, height: height + 100 });
        await this.send('POST', '/execute/sync', { script: `const frame = document.getElementById('screen');
            frame.style.width = '${width}px'; frame.style.height = '${height}px';`, args: [] });
        await this.enterFrame();
    }

    async enterFrame() {
        const frame = await this.send('POST', '/element', { using: 'css selector', value: '#screen' });
        await this.send('POST', '/frame', { id: frame });
    }

    // The page the server serves, in a fresh frame watched from its start.
    async goto(url = this.server.url) {
        if (url !== this.server.url) throw new Error(`WebKit opens the page it serves, ${this.server.url}, not ${url}`);
        await this.send('POST', '/frame', { id: null });
        const state = await this.evaluate(watchFrame, { url, ...this.viewport });
        if (state !== 'loading') throw new Error(`the page was ${state}, not loading, when it was first watched`);
        const held = this.server.releaseScript();
        if (held !== 1) throw new Error(`the server held back the script of ${held} pages, not of the one just opened`);
        await this.setViewport(this.viewport);
    }

    // The page loaded afresh, in a fresh frame.
    async reload() {
        await this.goto();
    }

    // As puppeteer's: polls until `fn(arg)` is true in the page.
    async waitForFunction(fn, { timeout = 20000 } = {}, arg = null) {
        const until = Date.now() + timeout;
        for (;;) {
            try {
                if (await this.evaluate(fn, arg)) return;
            } catch (error) {
                if (Date.now() > until) throw error;
            }
            if (Date.now() > until) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
            await new Promise((resolve) => { setTimeout(resolve, 50); });
        }
    }

    async close() {}

    // Whether an element matches, as puppeteer's page.$ (no handle: the
    // helpers only ask whether there is one).
    async $(selector) {
        return (await this.evaluate((s) => document.querySelector(s) !== null, selector)) ? { selector } : null;
    }

    // The keyboard focus on an element, as puppeteer's page.focus.
    async focus(selector) {
        await this.evaluate((s) => document.querySelector(s).focus(), selector);
    }
}

// One MiniBrowser for the file; `newPage()` reuses its one window. The
// driver's port is free when asked for but may be taken before the driver
// listens on it (another run beside this one): a driver that ends before it
// answers is started again on another port.
// The page (`page`, the built page unless told) is served over HTTP.
async function launchWebKit({ page = pagePath() } = {}) {
    for (let attempt = 1; ; attempt++) {
        try {
            return await launchWebKitOnce(page);
        } catch (error) {
            if (!error.driverEnded || attempt === 4) throw error;
        }
    }
}

async function launchWebKitOnce(page) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-webkit-'));
    const server = await startPageServer(page, { holdScript: true, documents: { [kFramePath]: kFramePage } });
    let xvfb;
    try {
        xvfb = await startXvfb(home);
    } catch (error) {
        await server.close();
        fs.rmSync(home, { recursive: true, force: true });
        throw error;
    }
    const port = await freePort();
    const env = { ...process.env, DISPLAY: xvfb.display, HOME: home, XDG_CACHE_HOME: path.join(home, 'cache'),
        XDG_CONFIG_HOME: path.join(home, 'config'), XDG_DATA_HOME: path.join(home, 'data'),
        XDG_RUNTIME_DIR: home, GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
    delete env.WAYLAND_DISPLAY;
    delete env.DBUS_SESSION_BUS_ADDRESS;
    const driver = spawn('dbus-run-session', ['--', kDriver, `--port=${port}`],
        { env, cwd: home, stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    let driverLog = '';
    driver.stderr.on('data', (chunk) => { driverLog += chunk.toString(); });
    const url = `http://127.0.0.1:${port}`;
    // The driver, the browser, its web and network processes and what the
    // D-Bus session started for them (the desktop portals, the document
    // portal's file system mounted on `doc` in the home; the accessibility
    // bus) all run in the driver's process group and may still be at work
    // in the home: it is removed only once every one of them has exited.
    const stop = async () => {
        let failure = null;
        try {
            await endProcessGroup(driver.pid);
        } catch (error) {
            failure = error;
        }
        await xvfb.stop();
        await server.close();
        fs.rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        if (failure) throw failure;
    };
    try {
        await waitForDriver(url, driver);
        const { sessionId } = await command(url, 'POST', '/session', { capabilities: { alwaysMatch: {
            'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } } } });
        const base = `${url}/session/${sessionId}`;
        const session = { send: (method, where, body) => command(base, method, where, body) };
        await session.send('POST', '/timeouts', { script: 60000, pageLoad: 60000 });
        await session.send('POST', '/url', { url: `${server.origin}${kFramePath}` });
        return {
            name: 'webkitgtk',
            async newPage() { return new WebKitPage(session, server); },
            // What the pages reported since the last call (see watchFrame).
            async takePageErrors() {
                return session.send('POST', '/execute/sync', { args: [],
                    script: 'const reports = window.top.pageReports; return reports ? reports.splice(0) : [];' });
            },
            async close() {
                try { await command(base, 'DELETE', ''); } finally { await stop(); }
            },
        };
    } catch (error) {
        const driverEnded = driver.exitCode !== null || driver.signalCode !== null;
        let stopping = '';
        try {
            await stop();
        } catch (stopError) {
            stopping = `\nand stopping it: ${stopError.message}`;
        }
        throw Object.assign(new Error(`${error.message}\n${driverLog}${stopping}`), { driverEnded });
    }
}

// The page in a viewport of the given size, once the program has started.
async function openWebKitPage(browser, viewport) {
    const page = await browser.newPage();
    page.viewport = { width: viewport.width, height: viewport.height };
    await page.goto();
    await waitForPage(page);
    return page;
}

module.exports = { launchWebKit, openWebKitPage };
