// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a phone gets it over a slow network: sent in small pieces and
// held in front of its pictures. Before any picture has arrived the title
// screen must be drawn and «Ok», a level and «начать» must work; the first
// question then shows with its picture box empty, the picture appears when
// its data arrives, before the pictures after it, and the rest of the run
// goes on as always. On a phone upright and on a desktop-sized page. And a
// tap on «Ok» before the program has arrived is carried out when it has.
'use strict';

const assert = require('node:assert/strict');
const { before, after, describe, test } = require('node:test');
const fs = require('node:fs');
const { byId, launchBrowser, pagePath, settle } = require('./lib/browser');
const { decodePng } = require('./lib/png');
const { kInputMethods } = require('./lib/input_methods');
const { failOnPageErrors } = require('./lib/page_errors');
const { startSlowPageServer } = require('./lib/slow_page_server');
const { kScreen } = require('./lib/roles');
const { kDesktop, kPhone } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');
const { RunSession } = require('./lib/whole_run');
const { WindowModel, comparable } = require('./lib/model');
const { readStudentView } = require('./lib/student_view');

const data = loadTestData();
const firstPicture = data.questions[1][0].picture;

// Where the server holds the page: in front of the first picture it carries
// as data (all but the one in the first frame), and in front of the one
// after question 1's.
function holds() {
    const page = fs.readFileSync(pagePath());
    const block = '<script type="image/svg+xml"';
    const first = page.indexOf(block);
    const afterQuestion = page.indexOf(block, page.indexOf(`id="${firstPicture}-data"`));
    const program = page.indexOf('<script>', page.indexOf('</main>'));
    assert.ok(program > 0 && first > program && afterQuestion > first,
        'the page carries its program after its controls, then its pictures as data blocks');
    return { program, first, afterQuestion };
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

// Notes, before the page's own script runs, when the program has wired
// «Ok» (`okButton`): from then on a tap on it is taken.
function noteWhenWired(okButton) {
    const add = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function addEventListener(type, ...rest) {
        if (type === 'click' && this instanceof Element && this.id === okButton) window.okWired = true;
        return add.call(this, type, ...rest);
    };
}

// What has arrived of the page and what is drawn of the question's picture.
function readArrival(pictureId) {
    const picture = document.getElementById(pictureId);
    const box = picture.getBoundingClientRect();
    const middle = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return {
        loading: document.readyState === 'loading',
        pictureBlocks: document.querySelectorAll('script[type="image/svg+xml"]').length,
        shown: !picture.hidden && box.width > 0,
        onTop: middle === picture,
    };
}

// The colours inside the picture's border, as the student sees them, and how
// many pixels have each.
async function coloursOf(page, id) {
    const shot = decodePng(Buffer.from(await (await byId(page, id)).screenshot()));
    const counts = new Map();
    for (let y = 2; y < shot.height - 2; y++) {
        for (let x = 2; x < shot.width - 2; x++) {
            const at = (y * shot.width + x) * 4;
            const colour = `rgb(${shot.data[at]}, ${shot.data[at + 1]}, ${shot.data[at + 2]})`;
            counts.set(colour, (counts.get(colour) ?? 0) + 1);
        }
    }
    return counts;
}

for (const screen of [{ name: 'a phone upright', ...kPhone }, { name: 'the window', ...kDesktop }]) {
    describe(`the page held before its pictures, on ${screen.name}`, () => {
        test('the first frame and the level choice work before the pictures, the question\'s picture comes when it arrives, and the run passes', async () => {
            const { first: beforePictures, afterQuestion } = holds();
            const server = await startSlowPageServer(pagePath(), { holds: [beforePictures, afterQuestion] });
            const page = await browser.newPage();
            try {
                await page.setViewport({ deviceScaleFactor: 1, ...screen });
                await page.evaluateOnNewDocument(noteWhenWired, kScreen.okButton);
                const loaded = page.goto(server.url, { waitUntil: 'load', timeout: 120000 });
                await page.waitForFunction(() => window.okWired === true, { timeout: 60000 });
                await settle(page);

                const run = data.runs.find((r) => r.level === 1);
                const held = async (step) => {
                    const now = await page.evaluate(readArrival, firstPicture);
                    assert.ok(now.loading, `${step}: the page has arrived whole while it was held`);
                    assert.equal(now.pictureBlocks, 0, `${step}: a picture's data arrived while the page was held before them`);
                    assert.ok(server.sent.bytes <= beforePictures, `${step}: the server sent past the hold`);
                    return now;
                };
                const session = new RunSession(page, data, kInputMethods[screen.hasTouch ? 'touch' : 'mouse'], {
                    afterStep: async (view, step) => {
                        if (step.endsWith('at the start of the run') || step.endsWith('after «Ok»')
                            || /after choosing level \d$/.test(step)) {
                            await held(step);
                        } else if (step.endsWith('after «начать»')) {
                            const now = await held(step);
                            assert.ok(now.shown && now.onTop, `${step}: question 1's picture box is not shown on top`);
                            // Empty: all white, neither the level's picture below
                            // nor a browser's stand-in for a missing image.
                            assert.deepEqual([...(await coloursOf(page, firstPicture)).keys()],
                                ['rgb(255, 255, 255)'], `${step}: question 1's picture box is not empty`);
                            // Drawn once its data has arrived, while the pictures
                            // after it are still held: a picture of many colours.
                            server.release();
                            await page.waitForFunction((id) => {
                                const picture = document.getElementById(id);
                                return picture.complete && picture.naturalWidth > 0 && picture.src.length > 200;
                            }, { timeout: 60000 }, firstPicture);
                            await settle(page);
                            const arrived = await coloursOf(page, firstPicture);
                            assert.ok(arrived.size > 16, `${step}: question 1's picture is not drawn once it has arrived (${arrived.size} colours)`);
                            assert.ok(server.sent.bytes <= afterQuestion, `${step}: the server sent past the second hold`);
                            server.release();
                        }
                    },
                });
                await session.play(run);
                await loaded;
                session.model.close();
            } finally {
                await page.close();
                await server.close();
            }
        });
    });
}

test('a tap on «Ok» before the program has arrived is carried out when it has', async () => {
    const { program } = holds();
    const server = await startSlowPageServer(pagePath(), { holds: [program] });
    const page = await browser.newPage();
    const model = new WindowModel(data);
    try {
        await page.setViewport({ deviceScaleFactor: 1, ...kPhone });
        const loaded = page.goto(server.url, { waitUntil: 'load', timeout: 120000 });
        await page.waitForSelector(`#${kScreen.okButton}`, { visible: true, timeout: 60000 });
        await settle(page);
        await kInputMethods.touch.press(page, kScreen.okButton);
        await settle(page);
        assert.deepEqual(comparable(await readStudentView(page, data)), model.expected(),
            'the title screen changed before the program arrived');
        server.release();
        await page.waitForFunction((window) => !document.getElementById(window).hasAttribute('aria-busy'),
            { timeout: 60000 }, kScreen.window);
        model.activate(kScreen.okButton);
        assert.deepEqual(comparable(await readStudentView(page, data)), model.expected(),
            'the page does not show the level choice after «Ok» was tapped early');
        await loaded;
    } finally {
        model.close();
        await page.close();
        await server.close();
    }
});
