// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pictures are vectors drawn by the browser; the desktop's are
// JPEGs rendered from the same sources. At the picture box's 297 px each of
// the page's pictures must look like the desktop's: the same shapes, colours
// and texts in the same places. Both are shown side by side in the page
// itself (its security policy, its browser) and compared pixel by pixel,
// within what edge smoothing and JPEG noise account for. With PICTURE_SHOTS
// naming a folder, the pairs are written there to be looked at.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { before, after, test } = require('node:test');
const { launchBrowser, openPage, pagePath, browserName } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
const { decodePng } = require('./lib/png');
const { kDesktop } = require('./lib/viewports');
const { comparePictures, kTolerance } = require('./lib/picture_difference');

const kSide = 297;
const kDesktopPictures = path.join(__dirname, '..', '..', 'pictures');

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

let browser;
let page;
let firstSources;
before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser, kDesktop);
    // What the page itself has drawn before the shelf goes over it.
    firstSources = await page.evaluate(() => [...document.querySelectorAll('img')]
        .filter((image) => image.getAttribute('src')).map((image) => image.id));
    // Two pictures side by side over the page, on white as the desktop's
    // JPEGs were flattened.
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
});
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

test('at the start only the title picture has been given its source', () => {
    assert.deepEqual(firstSources, ['Image1']);
});

async function showPair(svg, jpeg) {
    await page.evaluate(async (svgText, jpegBase64) => {
        const pagePicture = document.getElementById('page-picture');
        const desktopPicture = document.getElementById('desktop-picture');
        // As the page's own shell gives a picture its source.
        pagePicture.src = `data:image/svg+xml,${encodeURIComponent(svgText)}`;
        desktopPicture.src = `data:image/jpeg;base64,${jpegBase64}`;
        await Promise.all([pagePicture.decode(), desktopPicture.decode()]);
        await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
    }, svg, jpeg.toString('base64'));
    return Buffer.from(await page.screenshot({ clip: { x: 0, y: 0, width: 2 * kSide, height: kSide } }));
}

test('every picture at 297 px looks like the desktop\'s', async () => {
    const pictures = pagePictures();
    assert.equal(pictures.size, 39, 'the page carries 39 pictures');
    const results = [];
    for (const [name, svg] of pictures) {
        const jpeg = fs.readFileSync(path.join(kDesktopPictures, `${name}.jpg`));
        const png = await showPair(svg, jpeg);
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
