// SPDX-License-Identifier: GPL-3.0-or-later
// With JavaScript switched off the page cannot run the test: it must say so
// in Russian, and show no window of controls that would do nothing.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { isChromium, launchBrowser, pageUrl } = require('./lib/browser');
const { kDesktop } = require('./lib/viewports');

// Firefox over WebDriver BiDi cannot switch scripts off for one page, so
// its whole browser starts with them off.
let browser;
before(async () => { browser = await launchBrowser({ javaScript: false }); });
after(async () => { await browser?.close(); });

test('without JavaScript the page says, in Russian, that it needs it', async () => {
    const page = await browser.newPage();
    await page.setViewport(kDesktop);
    if (isChromium()) await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl(), { waitUntil: 'load' });
    const shown = await page.evaluate(() => {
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
        const buttons = [...document.querySelectorAll('button, input')].filter((e) => e.getClientRects().length > 0).length;
        return { lang: document.documentElement.lang, title: document.title, texts, others, buttons,
            noscript: document.querySelectorAll('noscript').length };
    });
    await page.close();
    assert.equal(shown.lang, 'ru');
    assert.equal(shown.title, 'Тепловые явления');
    assert.ok(shown.noscript > 0, 'the page has no noscript element');
    assert.ok(shown.texts.some((t) => /[а-яё]/i.test(t) && /JavaScript|скрипт/i.test(t)),
        `no Russian line about JavaScript is shown; what is shown: ${JSON.stringify(shown.texts)}`);
    // A window of buttons that do nothing would only confuse.
    assert.deepEqual({ texts: shown.others, buttons: shown.buttons }, { texts: [], buttons: 0 },
        'what is shown besides the line');
});
