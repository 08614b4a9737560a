// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the web page starts and answers a tap on a mid-range phone:
// Debian's headless Chromium with its CPU slowed four times, an upright
// phone's screen and touch, the page served over HTTP from 127.0.0.1. In the
// same run, loads alternating with it, a bare page holding one label: the
// floor no page can beat. Then Lighthouse for mobile with its default
// settings, on both, and on the page sent gzip-compressed as web servers
// commonly send HTML. Prints the figures; judges nothing but Lighthouse's
// accessibility and best-practices audits, as the browser tests do for the
// desktop, and exits 1 when one of them fails.
//   node bench/web_bench.js PAGE [LOADS]
// Needs tests/web's Node packages (scripts/bench-web.sh installs them).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { createRequire } = require('node:module');
const { pathToFileURL } = require('node:url');

const webTests = path.join(__dirname, '..', 'tests', 'web');
const { launchBrowser } = require(path.join(webTests, 'lib', 'browser'));
const { startPageServer } = require(path.join(webTests, 'lib', 'page_server'));

const kCpuSlowdown = 4;
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// A long task blocks a tap for longer than a person notices.
const kLongTask = 50;
// Long tasks are counted from the start to this long after the first frame
// that takes a tap.
const kStartSettles = 1000;

const kBarePage = `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Одна надпись.">
<title>Тепловые явления</title>
</head>
<body><main><p>Тепловые явления</p></main></body>
</html>
`;

// Put into every page before its own scripts: notes the long tasks, and looks
// at every frame whether the page is ready for a tap (for the test, when its
// program has run its load handler: «оценка» is hidden and «Ok» is shown).
function probe() {
    const bench = { longTasks: [], readyFrame: null };
    window.benchProbe = bench;
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            bench.longTasks.push({ start: entry.startTime, duration: entry.duration });
        }
    }).observe({ type: 'longtask', buffered: true });
    const ready = () => {
        const ok = document.getElementById('Command3');
        const grade = document.getElementById('Command1');
        if (ok || grade) return Boolean(ok && grade && grade.hidden && !ok.hidden);
        return Boolean(document.querySelector('main p'));
    };
    const look = (time) => {
        if (ready()) bench.readyFrame = time;
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

async function slowPage(browser) {
    const page = await browser.newPage();
    await page.setViewport(kPhone);
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: kCpuSlowdown });
    await page.evaluateOnNewDocument(probe);
    return page;
}

// One load: navigation start to the first contentful paint and to the first
// frame that takes a tap, and the long tasks until the start has settled.
async function measureStart(browser, url) {
    const page = await slowPage(browser);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.benchProbe.readyFrame !== null, { timeout: 60000 });
    await new Promise((resolve) => { setTimeout(resolve, kStartSettles); });
    const figures = await page.evaluate(() => {
        const paint = Object.fromEntries(performance.getEntriesByType('paint')
            .map((entry) => [entry.name, entry.startTime]));
        const { longTasks, readyFrame } = window.benchProbe;
        // The controls that take a tap come with the first contentful frame,
        // or, if something else came first, with the frame that readiness
        // was seen at the start of.
        const contentful = paint['first-contentful-paint'];
        return { painted: paint['first-paint'], contentful, ready: Math.max(readyFrame, contentful),
            longTasks };
    });
    figures.longTasks = figures.longTasks.filter((task) => task.start < figures.ready + kStartSettles);
    await page.close();
    return figures;
}

// A whole level-1 run by touch. Each tap: from the finger's lift to the frame
// painted after the click's handler, and, where the tap shows a picture, to
// the frame that shows it drawn.
async function measureTaps(browser, url) {
    const page = await slowPage(browser);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.benchProbe.readyFrame !== null, { timeout: 60000 });
    await page.evaluate(() => {
        const taps = [];
        window.benchTaps = taps;
        window.addEventListener('pointerup', (event) => {
            taps.push({ lifted: event.timeStamp, frame: null, picture: null, clicked: false });
        }, true);
        // After the program's own click handler, which runs at the target;
        // a tap on an option's text clicks its radio button too.
        window.addEventListener('click', () => {
            const tap = taps.at(-1);
            if (!tap || tap.clicked) return;
            tap.clicked = true;
            const shown = [...document.querySelectorAll('img')]
                .filter((image) => !image.hidden && image.getAttribute('src'));
            const afterPaint = (note) => requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => note(performance.now());
                channel.port2.postMessage(null);
            });
            afterPaint((time) => { tap.frame = time - tap.lifted; });
            Promise.all(shown.map((image) => image.decode().catch(() => undefined)))
                .then(() => afterPaint((time) => { tap.picture = time - tap.lifted; }));
        });
    });
    const tap = async (id) => {
        const box = await page.evaluate((controlId) => {
            const element = document.getElementById(controlId);
            element.scrollIntoView({ block: 'center' });
            const r = element.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        }, id);
        await page.touchscreen.tap(box.x, box.y);
        await page.waitForFunction(() => window.benchTaps.length > 0 &&
            window.benchTaps.at(-1).picture !== null, { timeout: 60000 });
    };
    const names = [];
    const press = async (id, what) => { names.push(what); await tap(id); };
    await press('Command3', '«Ok»');
    await press('Option1', 'level 1');
    await press('Command2', '«начать»');
    for (let question = 1; question <= 10; ++question) {
        await press(`Option${4 + (question % 4)}`, `answer ${question}`);
        await press('Command2', `«ввод» ${question}`);
    }
    await press('Command1', '«оценка»');
    const taps = await page.evaluate(() => window.benchTaps);
    await page.close();
    return taps.map((t, i) => ({ what: names[i], frame: t.frame, picture: t.picture }));
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${Math.round(value)} ms`;

async function runLighthouse(browser, url) {
    const requireWeb = createRequire(path.join(webTests, 'package.json'));
    const { default: lighthouse } = await import(pathToFileURL(requireWeb.resolve('lighthouse')).href);
    const port = Number(new URL(browser.wsEndpoint()).port);
    // Lighthouse's defaults: a mid-range phone on a slow 4G network, simulated.
    const result = await lighthouse(url, {
        port, logLevel: 'error', output: 'json',
        onlyCategories: ['performance', 'accessibility', 'best-practices'],
    });
    return result.lhr;
}

// The audits of accessibility and best practices that ran and did not pass.
function failingAudits(lhr) {
    return ['accessibility', 'best-practices'].flatMap((name) => lhr.categories[name].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 &&
            !['informative', 'notApplicable', 'manual'].includes(audit.scoreDisplayMode))
        .map((audit) => `${name}: ${audit.id} (${audit.title})`));
}

async function main() {
    const [pageFile, loadsArgument] = process.argv.slice(2);
    if (!pageFile || !fs.existsSync(pageFile)) {
        console.error('usage: node bench/web_bench.js PAGE [LOADS]');
        process.exit(2);
    }
    const loads = Number(loadsArgument || 15);
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-bench-'));
    const bareFile = path.join(scratch, 'bare.html');
    fs.writeFileSync(bareFile, kBarePage);
    const servers = { page: await startPageServer(path.resolve(pageFile)),
        bare: await startPageServer(bareFile),
        gzipped: await startPageServer(path.resolve(pageFile), { gzip: true }) };
    const browser = await launchBrowser();
    let failed = false;
    try {
        const starts = { page: [], bare: [] };
        // Alternating, so that whatever else the machine does falls on both.
        await measureStart(browser, servers.bare.url);
        for (let i = 0; i < loads; ++i) {
            for (const which of ['page', 'bare']) starts[which].push(await measureStart(browser, servers[which].url));
        }
        console.log(`CPU slowed ×${kCpuSlowdown}, ${kPhone.width} × ${kPhone.height} at pixel ratio ${kPhone.deviceScaleFactor}, touch; medians of ${loads} alternating loads (range); ` +
            `the machine's load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
        const summary = {};
        for (const which of ['page', 'bare']) {
            const runs = starts[which];
            const range = (key) => {
                const values = runs.map((r) => r[key]);
                return { median: median(values), low: Math.min(...values), high: Math.max(...values) };
            };
            const tasks = runs.map((r) => r.longTasks.filter((t) => t.duration > kLongTask));
            summary[which] = { painted: range('painted'), contentful: range('contentful'),
                ready: range('ready'),
                longest: Math.max(0, ...runs.flatMap((r) => r.longTasks.map((t) => t.duration))),
                longCount: median(tasks.map((t) => t.length)) };
        }
        for (const [label, key] of [['load → first paint', 'painted'],
            ['load → first contentful paint', 'contentful'],
            ['load → first frame that takes a tap', 'ready']]) {
            const { page, bare } = summary;
            console.log(`${label}: page ${ms(page[key].median)} (${ms(page[key].low)}–${ms(page[key].high)}), ` +
                `bare ${ms(bare[key].median)} (${ms(bare[key].low)}–${ms(bare[key].high)}), ` +
                `ratio ${(page[key].median / bare[key].median).toFixed(2)} (aim ≤ 1.3)`);
        }
        for (const which of ['page', 'bare']) {
            console.log(`long tasks over ${kLongTask} ms at start, ${which}: median ${summary[which].longCount} a load, longest ${ms(summary[which].longest)} (aim none)`);
        }

        const taps = await measureTaps(browser, servers.page.url);
        const frames = taps.map((t) => t.frame);
        const pictures = taps.map((t) => t.picture);
        console.log(`tap → next painted frame, ${taps.length} taps of a level-1 run: median ${ms(median(frames))}, max ${ms(Math.max(...frames))}`);
        const slowest = taps.reduce((a, b) => (b.picture > a.picture ? b : a));
        console.log(`tap → frame with every shown picture drawn: median ${ms(median(pictures))}, max ${ms(slowest.picture)} (${slowest.what})`);

        for (const which of ['page', 'gzipped', 'bare']) {
            const lhr = await runLighthouse(browser, servers[which].url);
            const figure = (id) => `${id} ${lhr.audits[id].displayValue}`;
            console.log(`Lighthouse ${lhr.lighthouseVersion} mobile, ${which}: performance ${Math.round(100 * lhr.categories.performance.score)} (aim ≥ 95); ` +
                ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index', 'interactive']
                    .map(figure).join(', '));
            if (which === 'page') {
                const failing = failingAudits(lhr);
                console.log(`Lighthouse mobile, page: accessibility ${lhr.categories.accessibility.score}, best practices ${lhr.categories['best-practices'].score}; ` +
                    (failing.length ? `failing: ${failing.join('; ')}` : 'no audit fails'));
                failed = failing.length > 0;
            }
        }
    } finally {
        await browser.close();
        for (const server of Object.values(servers)) await server.close();
        fs.rmSync(scratch, { recursive: true, force: true });
    }
    process.exit(failed ? 1 : 0);
}

if (require.main === module) {
    main().catch((error) => {
        console.error(error);
        process.exit(2);
    });
}

module.exports = { measureStart, measureTaps, kBarePage };
