// SPDX-License-Identifier: GPL-3.0-or-later
// With JavaScript switched off (a messenger's preview of the file, a browser
// with scripts off) the page still paints its first frame from its HTML: the
// title screen as the window stands after load, in the arrangement the screen
// calls for, and the line, in Russian, that the test needs JavaScript.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { isChromium, launchBrowser, pageUrl } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
const { kScreen } = require('./lib/roles');
const { kDesktop, kLaptop, kPhone } = require('./lib/viewports');

// Firefox over WebDriver BiDi cannot switch scripts off for one page, so
// its whole browser starts with them off.
let browser;
before(async () => { browser = await launchBrowser({ javaScript: false }); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

// What the page shows: the texts of the noscript line, the other texts, the
// buttons and options shown, and the title picture as drawn.
function shownInPage(screen) {
    const texts = [];
    const others = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement;
        const seen = element && element.getClientRects().length > 0
            && getComputedStyle(element).visibility === 'visible';
        if (seen && node.textContent.trim() !== '') {
            (element.closest('noscript') ? texts : others).push(node.textContent.trim());
        }
    }
    const shownIds = (selector) => [...document.querySelectorAll(selector)]
        .filter((e) => e.getClientRects().length > 0).map((e) => e.closest('[id]').id);
    const title = document.getElementById(screen.titlePicture);
    const box = title.getBoundingClientRect();
    const atCentre = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const line = document.querySelector('noscript p, .no-script');
    const lineBox = line ? line.getBoundingClientRect() : null;
    const lineSeen = lineBox !== null && line.contains(document.elementFromPoint(
        lineBox.left + lineBox.width / 2, lineBox.top + lineBox.height / 2));
    return { lang: document.documentElement.lang, title: document.title, texts, others, lineSeen,
        controls: shownIds('button, input'), titleDrawn: title.complete && title.naturalWidth > 0,
        titleOnTop: atCentre === title, titleSide: Math.round(box.width),
        noscript: document.querySelectorAll('noscript').length };
}

for (const [name, screen, side] of [['the window\'s own size', kDesktop, 297], ['a large desktop', kLaptop, 297],
    ['an upright phone', kPhone, null]]) {
    test(`without JavaScript, on ${name}: the title screen and the line that the test needs it`, async () => {
        const page = await browser.newPage();
        await page.setViewport(screen);
        if (isChromium()) await page.setJavaScriptEnabled(false);
        await page.goto(pageUrl(), { waitUntil: 'load' });
        const shown = await page.evaluate(shownInPage, kScreen);
        await page.close();
        assert.equal(shown.lang, 'ru');
        assert.equal(shown.title, 'Тепловые явления');
        assert.ok(shown.noscript > 0, 'the page has no noscript element');
        assert.ok(shown.texts.some((t) => /[а-яё]/i.test(t) && /JavaScript|скрипт/i.test(t)),
            `no Russian line about JavaScript is shown; what is shown: ${JSON.stringify(shown.texts)}`);
        assert.ok(shown.lineSeen, 'the line about JavaScript is covered');
        // As after load: the title picture on top, «Ok» the one button, the
        // level choice and the answer letters shown locked; no question yet.
        assert.ok(shown.titleDrawn, 'the title picture is not drawn');
        assert.ok(shown.titleOnTop, 'the title picture is not on top');
        if (side) assert.equal(shown.titleSide, side, 'the title picture at its place in the window');
        assert.deepEqual(shown.controls, [...kScreen.options, kScreen.okButton]);
        assert.ok(shown.others.includes('Ok'), `«Ok» is not shown: ${JSON.stringify(shown.others)}`);
        assert.ok(!shown.others.includes('ввод') && !shown.others.includes('оценка'), JSON.stringify(shown.others));
    });
}
