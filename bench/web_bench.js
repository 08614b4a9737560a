// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the web page starts and answers a tap on a mid-range phone:
// Debian's headless Chromium with its CPU slowed four times, an upright
// phone's screen and touch; the page once from its file and once over HTTP
// from 127.0.0.1 with the network slowed as mobile data is (150 ms, 1.6
// Mbit/s). In the same run, loads alternating with it, a bare page holding
// one label (for taps, one button that rewrites a label): the floor no page
// can beat. Then Lighthouse for mobile with its default settings, on both,
// and on the page sent gzip-compressed as web servers commonly send HTML;
// and the page's bytes. Prints each figure beside its aim; judges nothing
// but Lighthouse's accessibility and best-practices audits, as the browser
// tests do for the desktop, and exits 1 when one of them fails.
//   node bench/web_bench.js PAGE [LOADS]
// Needs tests/web's Node packages (scripts/bench-web.sh installs them).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { createRequire } = require('node:module');
const { pathToFileURL } = require('node:url');

const [pageFile, loadsArgument] = process.argv.slice(2);
if (!pageFile || !fs.existsSync(pageFile)) {
    console.error('usage: node bench/web_bench.js PAGE [LOADS]');
    process.exit(2);
}
// The page's tests find the page by PAGE, and the facts they read the
// screen by (web_test_data.js) beside it.
process.env.PAGE = path.resolve(pageFile);
const webTests = path.join(__dirname, '..', 'tests', 'web');
const { launchBrowser } = require(path.join(webTests, 'lib', 'browser'));
const { startPageServer } = require(path.join(webTests, 'lib', 'page_server'));
const { kScreen, kLetters, answerOption, levelOption } = require(path.join(webTests, 'lib', 'roles'));

const kCpuSlowdown = 4;
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Mobile data as a phone often has it: Chromium's own throttling.
const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 0.75e6 / 8 };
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

// The bare page for taps: a button whose tap rewrites a label.
const kBareTapPage = kBarePage.replace('<main><p>Тепловые явления</p></main>',
    `<main><p id="label">0</p><button id="button" type="button" style="width: 200px; height: 60px">Нажать</button></main>
<script>
let taps = 0;
document.getElementById('button').addEventListener('click', () => {
    taps += 1;
    document.getElementById('label').textContent = String(taps);
});
</script>`);

// Put into every page before its own scripts: notes the long tasks, and looks
// at every frame whether the page is ready for a tap: for the test, when its
// program has wired «Ok» (a tap before that is lost); for a bare page, when
// its label is there. `screen` is kScreen.
function probe(screen) {
    const bench = { longTasks: [], readyFrame: null, wired: false };
    window.benchProbe = bench;
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            bench.longTasks.push({ start: entry.startTime, duration: entry.duration });
        }
    }).observe({ type: 'longtask', buffered: true });
    const add = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function addEventListener(type, ...rest) {
        if (type === 'click' && this instanceof Element && this.id === screen.okButton) bench.wired = true;
        return add.call(this, type, ...rest);
    };
    const ready = () => {
        if (document.getElementById(screen.window)) return bench.wired;
        return Boolean(document.querySelector('main p'));
    };
    const look = (time) => {
        if (ready()) bench.readyFrame = time;
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

async function slowPage(browser, { network = false } = {}) {
    const page = await browser.newPage();
    await page.setViewport(kPhone);
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: kCpuSlowdown });
    if (network) {
        await session.send('Network.enable');
        await session.send('Network.setCacheDisabled', { cacheDisabled: true });
        await session.send('Network.emulateNetworkConditions', kSlowNetwork);
    }
    await page.evaluateOnNewDocument(probe, kScreen);
    return page;
}

// One load: navigation start to the first contentful paint and to the first
// frame that takes a tap, and the long tasks until the start has settled.
async function measureStart(browser, url, conditions) {
    const page = await slowPage(browser, conditions);
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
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

// The taps of a whole level-1 run, and as many on the bare page's button.
function levelOneRun() {
    const presses = [[kScreen.okButton, '«Ok»'], [levelOption(1), 'level 1'], [kScreen.enterButton, '«начать»']];
    for (let question = 1; question <= 10; ++question) {
        presses.push([answerOption(kLetters[question % 4]), `answer ${question}`],
            [kScreen.enterButton, `«ввод» ${question}`]);
    }
    presses.push([kScreen.gradeButton, '«оценка»']);
    return presses;
}
const bareTaps = () => levelOneRun().map((_, k) => ['button', `tap ${k + 1}`]);

// Taps by touch, each [id, what]. Each tap: from the finger's lift to the
// frame painted after the click's handler, and, where the tap shows a
// picture, to the frame that shows it drawn.
async function measureTaps(browser, url, presses) {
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
    for (const [id] of presses) await tap(id);
    const taps = await page.evaluate(() => window.benchTaps);
    await page.close();
    return taps.map((t, i) => ({ what: presses[i][1], frame: t.frame, picture: t.picture }));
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

// The page's bytes: all of them, and those before the end of its first
// frame's controls.
function pageBytes(pageFile) {
    const bytes = fs.readFileSync(pageFile);
    return { all: bytes.length, firstFrame: bytes.indexOf(Buffer.from('</main>')) };
}

const range = (values) => ({ median: median(values), low: Math.min(...values), high: Math.max(...values) });
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

// One line per figure: what, the page's figure, the bare page's, the aim and
// whether it is met.
function report(what, figure, aim, met) {
    console.log(`${met ? 'met ' : 'MISS'} ${what}: ${figure} (aim ${aim})`);
}

async function measureStarts(browser, urls, loads, conditions) {
    const starts = { page: [], bare: [] };
    // Alternating, so that whatever else the machine does falls on both.
    await measureStart(browser, urls.bare, conditions);
    for (let i = 0; i < loads; ++i) {
        for (const which of ['page', 'bare']) starts[which].push(await measureStart(browser, urls[which], conditions));
    }
    const summary = {};
    for (const which of ['page', 'bare']) {
        const runs = starts[which];
        summary[which] = {
            contentful: range(runs.map((r) => r.contentful)),
            ready: range(runs.map((r) => r.ready)),
            longest: Math.max(0, ...runs.flatMap((r) => r.longTasks.map((t) => t.duration))),
            longCount: median(runs.map((r) => r.longTasks.filter((t) => t.duration > kLongTask).length)),
        };
    }
    return summary;
}

function reportStarts(label, summary, contentfulAim) {
    const { page, bare } = summary;
    const span = (r) => `${ms(r.median)} (${ms(r.low)}–${ms(r.high)})`;
    const contentful = page.contentful.median / bare.contentful.median;
    report(`${label}, first contentful paint`, `page ${span(page.contentful)}, bare ${span(bare.contentful)}, ` +
        `${contentful.toFixed(2)} × bare`, `≤ ${contentfulAim} × bare`, contentful <= contentfulAim);
    const ready = page.ready.median / bare.contentful.median;
    report(`${label}, first frame where «Ok» takes a tap`, `${span(page.ready)}, ${ready.toFixed(2)} × the bare page's first paint`,
        '≤ 1.5 × bare', ready <= 1.5);
    report(`${label}, longest task at start`, `${ms(page.longest)}, ${page.longCount} over ${kLongTask} ms a load (bare ${ms(bare.longest)})`,
        `≤ ${kLongTask} ms`, page.longest <= kLongTask);
}

async function main() {
    const loads = Number(loadsArgument || 15);
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-bench-'));
    const bareFile = path.join(scratch, 'bare.html');
    fs.writeFileSync(bareFile, kBarePage);
    const bareTapFile = path.join(scratch, 'bare-tap.html');
    fs.writeFileSync(bareTapFile, kBareTapPage);
    const servers = { page: await startPageServer(path.resolve(pageFile)),
        bare: await startPageServer(bareFile),
        gzipped: await startPageServer(path.resolve(pageFile), { gzip: true }) };
    const browser = await launchBrowser();
    let failed = false;
    try {
        console.log(`CPU slowed ×${kCpuSlowdown}, ${kPhone.width} × ${kPhone.height} at pixel ratio ${kPhone.deviceScaleFactor}, touch; ` +
            `the network slowed to ${kSlowNetwork.latency} ms and ${kSlowNetwork.downloadThroughput * 8 / 1e6} Mbit/s; ` +
            `medians of ${loads} alternating loads (range); ` +
            `the machine's load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
        const bytes = pageBytes(pageFile);
        report('bytes as sent', kb(bytes.all), '≤ 500 KB', bytes.all <= 500 * 1024);
        report('bytes before the end of the first frame\'s controls', kb(bytes.firstFrame), '≤ 64 KB', bytes.firstFrame <= 64 * 1024);

        reportStarts('over the slowed network', await measureStarts(browser,
            { page: servers.page.url, bare: servers.bare.url }, loads, { network: true }), 1.2);
        reportStarts('from a file', await measureStarts(browser,
            { page: pathToFileURL(path.resolve(pageFile)).href, bare: pathToFileURL(bareFile).href }, loads), 1.1);

        // Taps: a whole run on the page and as many taps on the bare page's
        // button, twice, alternating.
        const taps = { page: [], bare: [] };
        for (let round = 0; round < 2; ++round) {
            taps.page.push(...await measureTaps(browser, pathToFileURL(path.resolve(pageFile)).href, levelOneRun()));
            taps.bare.push(...await measureTaps(browser, pathToFileURL(bareTapFile).href, bareTaps()));
        }
        const frames = { page: taps.page.map((t) => t.frame), bare: taps.bare.map((t) => t.frame) };
        const slowest = taps.page.reduce((a, b) => (b.frame > a.frame ? b : a));
        const ratio = median(frames.page) / median(frames.bare);
        report(`tap → next painted frame, ${frames.page.length} taps`, `median ${ms(median(frames.page))}, ` +
            `${ratio.toFixed(2)} × bare (${ms(median(frames.bare))})`, '≤ 1.2 × bare', ratio <= 1.2);
        report('tap → next painted frame, the slowest', `${ms(slowest.frame)} (${slowest.what}; bare ${ms(Math.max(...frames.bare))})`,
            '≤ 100 ms', slowest.frame <= 100);
        const pictures = taps.page.map((t) => t.picture);
        const slowestPicture = taps.page.reduce((a, b) => (b.picture > a.picture ? b : a));
        console.log(`     tap → frame with every shown picture drawn: median ${ms(median(pictures))}, max ${ms(slowestPicture.picture)} (${slowestPicture.what})`);

        for (const which of ['page', 'gzipped', 'bare']) {
            const lhr = await runLighthouse(browser, servers[which].url);
            const score = Math.round(100 * lhr.categories.performance.score);
            const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index', 'interactive']
                .map((id) => `${id} ${lhr.audits[id].displayValue}`).join(', ');
            const aim = { page: 90, gzipped: 95 }[which];
            if (aim) report(`Lighthouse ${lhr.lighthouseVersion} mobile performance, ${which}`, `${score}; ${figures}`, `≥ ${aim}`, score >= aim);
            else console.log(`     Lighthouse ${lhr.lighthouseVersion} mobile performance, ${which}: ${score}; ${figures}`);
            if (which === 'page') {
                const failing = failingAudits(lhr);
                console.log(`     Lighthouse mobile, page: accessibility ${lhr.categories.accessibility.score}, best practices ${lhr.categories['best-practices'].score}; ` +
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

module.exports = { measureStart, measureTaps, levelOneRun, kBarePage };
