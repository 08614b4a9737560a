// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pictures are vectors drawn by the browser; the desktop's are
// JPEGs rendered from the same sources. At the picture box's 297 px each of
// the page's pictures must look like the desktop's: the same shapes, colours
// and texts in the same places. Both are shown side by side in the page
// itself (its security policy, its browser) and compared pixel by pixel,
// within what edge smoothing and JPEG noise account for. The page keeps
// each letter's outline once per picture and draws it where it repeats; beside
// the build's plain pictures, every letter drawn in its text as before, each
// of the page's must draw the same pixels, within what the rounding of the
// places and the browser's drawing of curves account for, at 297 px and on a
// screen of twice the pixels. With PICTURE_SHOTS naming a
// folder, the pairs are written there to be looked at.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { before, after, test } = require('node:test');
const { launchBrowser, openPage, pagePath, browserName } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
const { decodePng } = require('./lib/png');
const { kScreen } = require('./lib/roles');
const { kDesktop } = require('./lib/viewports');
const { comparePictures, compareRenders, kTolerance } = require('./lib/picture_difference');

const kSide = 297;
const kDesktopPictures = path.join(__dirname, '..', '..', 'pictures');
// What the build writes beside the page: each picture with every letter's
// outline drawn in its text (web/vector_pictures.py --plain).
const kPlainPictures = () => path.join(path.dirname(pagePath()), 'plain-pictures');
// How far the page's picture may be from the plain one, in device pixels,
// by the measures of lib/picture_difference.js. The outlines are the same to
// within a fifth of a unit (a twelfth of a pixel at 297 px), and the browsers
// flatten a quadratic curve written as such a little otherwise than the cubic
// one it was: single edge pixels move by up to about 100, the mean of a 4 × 4
// block by up to 20. A letter that lacks or is another moves a block by 100
// and more; one placed a unit (0.4 CSS px) off, by about 50 at 2×.
const kSameTolerance = { mean: 0.5, block: 32 };

// Each picture's SVG as the page carries it: the title picture as the source
// of its element in the page's first part, the others in data blocks.
function pagePictures() {
    const html = fs.readFileSync(pagePath(), 'utf8');
    const pictures = new Map();
    for (const [, name, svg] of html.matchAll(/<img id="(Image\d+)"[^>]* src="data:image\/svg\+xml,([^"]*)"/g)) {
        pictures.set(name, decodeURIComponent(svg));
    }
    for (const [, name, svg] of html.matchAll(/<script type="image\/svg\+xml" id="(Image\d+)-data">([\s\S]*?)<\/script>/g)) {
        pictures.set(name, svg);
    }
    return pictures;
}

// Two pictures side by side over the page, on white as the desktop's JPEGs
// were flattened.
async function addShelf(page) {
    await page.evaluate((side) => {
        const shelf = document.createElement('div');
        shelf.id = 'shelf';
        Object.assign(shelf.style, { position: 'fixed', left: '0', top: '0', zIndex: '1000',
            display: 'flex', background: '#ffffff', margin: '0', padding: '0' });
        for (const id of ['page-picture', 'desktop-picture']) {
            const image = document.createElement('img');
            image.id = id;
            image.alt = '';
            Object.assign(image.style, { width: `${side}px`, height: `${side}px`, display: 'block',
                objectFit: 'fill', border: '0', margin: '0', padding: '0' });
            shelf.append(image);
        }
        document.body.append(shelf);
    }, kSide);
}

let browser;
let page;
let firstSources;
before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser, kDesktop);
    // What the page itself has drawn before the shelf goes over it.
    firstSources = await page.evaluate(() => [...document.querySelectorAll('img')]
        .filter((image) => image.getAttribute('src')).map((image) => image.id));
    await addShelf(page);
});
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

test('at the start only the title picture has been given its source', () => {
    assert.deepEqual(firstSources, [kScreen.titlePicture]);
});

// As the page's own shell gives a picture its source.
const svgSource = (svg) => `data:image/svg+xml,${encodeURIComponent(svg)}`;

// The page's picture from `left` beside another from `right`, both sources.
async function showPair(shelfPage, left, right) {
    await shelfPage.evaluate(async (leftSource, rightSource) => {
        const pagePicture = document.getElementById('page-picture');
        const otherPicture = document.getElementById('desktop-picture');
        pagePicture.src = leftSource;
        otherPicture.src = rightSource;
        await Promise.all([pagePicture.decode(), otherPicture.decode()]);
        await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
    }, left, right);
    return Buffer.from(await shelfPage.screenshot({ clip: { x: 0, y: 0, width: 2 * kSide, height: kSide } }));
}

test('every picture at 297 px looks like the desktop\'s', async () => {
    const pictures = pagePictures();
    assert.equal(pictures.size, 39, 'the page carries 39 pictures');
    const results = [];
    for (const [name, svg] of pictures) {
        const jpeg = fs.readFileSync(path.join(kDesktopPictures, `${name}.jpg`));
        const png = await showPair(page, svgSource(svg), `data:image/jpeg;base64,${jpeg.toString('base64')}`);
        if (process.env.PICTURE_SHOTS) {
            fs.writeFileSync(path.join(process.env.PICTURE_SHOTS, `${browserName()}-${name}.png`), png);
        }
        results.push({ name, ...comparePictures(decodePng(png), kSide) });
    }
    const worst = (key) => results.reduce((a, b) => (b[key] > a[key] ? b : a));
    const describe = (r) => `${r.name}: mean difference ${r.mean.toFixed(2)}, largest block difference ${r.block.toFixed(1)} at ${r.blockAt}`;
    console.log(`${browserName()}: the worst mean, ${describe(worst('mean'))}`);
    console.log(`${browserName()}: the worst block, ${describe(worst('block'))}`);
    const unlike = results.filter((r) => r.mean > kTolerance.mean || r.block > kTolerance.block)
        .map(describe);
    assert.deepEqual(unlike, []);
});

// One source drawn where the page's picture stands on the shelf, as the
// screen shows it. Chromium draws one picture a little otherwise at another
// place, so the two that must draw alike are shown at the same place in turn.
async function showAlone(shelfPage, source) {
    await shelfPage.evaluate(async (pictureSource) => {
        const picture = document.getElementById('page-picture');
        picture.src = pictureSource;
        await picture.decode();
        await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
    }, source);
    return decodePng(Buffer.from(await shelfPage.screenshot({ clip: { x: 0, y: 0, width: kSide, height: kSide } })));
}

test('every picture draws as with each letter drawn in its text, at 297 px and at 2×', async () => {
    const pictures = pagePictures();
    const unlike = [];
    for (const deviceScaleFactor of [1, 2]) {
        const shelfPage = deviceScaleFactor === 1 ? page
            : await openPage(browser, { ...kDesktop, deviceScaleFactor });
        if (shelfPage !== page) await addShelf(shelfPage);
        const side = kSide * deviceScaleFactor;
        const results = [];
        for (const [name, svg] of pictures) {
            const plain = fs.readFileSync(path.join(kPlainPictures(), `${name}.svg`), 'utf8');
            const pageShot = await showAlone(shelfPage, svgSource(svg));
            const plainShot = await showAlone(shelfPage, svgSource(plain));
            results.push({ name, ...compareRenders(pageShot, 0, plainShot, 0, side) });
        }
        if (shelfPage !== page) await shelfPage.close();
        const worst = (key) => results.reduce((a, b) => (b[key] > a[key] ? b : a));
        const describe = (r) => `${r.name} at ${side} px: mean difference ${r.mean.toFixed(2)}, `
            + `largest block difference ${r.block.toFixed(1)} at ${r.blockAt}`;
        console.log(`${browserName()}: beside the plain pictures, the worst mean, ${describe(worst('mean'))}`);
        console.log(`${browserName()}: beside the plain pictures, the worst block, ${describe(worst('block'))}`);
        unlike.push(...results.filter((r) => r.mean > kSameTolerance.mean || r.block > kSameTolerance.block)
            .map(describe));
    }
    assert.deepEqual(unlike, []);
});
