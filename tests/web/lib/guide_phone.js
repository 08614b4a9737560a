// SPDX-License-Identifier: GPL-3.0-or-later
// The phone's picture in the Russian guide (docs/ru/images/06-phone.png):
// the whole page, top to bottom, on an upright phone in Chromium, on the
// second level's third question with one mark right (✓), one wrong (✗) and
// an answer chosen. tools/guide_screenshots/guide_phone.js writes it;
// guide_picture_test.js takes it again and compares it with the committed
// one. Everything the picture depends on is fixed here: the phone's size in
// CSS pixels, one device pixel to a CSS pixel (a phone's own 2 or 3 would
// make the picture depend on the machine's choice), touch, and the page's
// own faces, which it carries.
'use strict';

const { openPage, settle } = require('./browser');
const { click } = require('./page_click');
const { kScreen, answerOption, levelOption } = require('./roles');

const kGuidePhonePicture = '06-phone.png';
const kGuidePhone = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// Level 2: question 1 answered right (B), question 2 wrong (C), B chosen on
// question 3; the question scrolled to the top, as after «ввод».
async function playToThirdQuestion(page) {
    const enter = kScreen.enterButton;
    for (const id of [kScreen.okButton, levelOption(2), enter, answerOption('B'), enter, answerOption('C'), enter,
        answerOption('B')]) {
        await click(page, id);
    }
    await page.evaluate((group) => document.getElementById(group).scrollIntoView({ block: 'start' }), kScreen.questionGroup);
    await settle(page);
}

// The picture as a PNG, from the page at `url` in `browser` (Chromium).
async function takeGuidePhonePicture(browser, url) {
    const page = await openPage(browser, { ...kGuidePhone, url });
    try {
        await playToThirdQuestion(page);
        return Buffer.from(await page.screenshot({ fullPage: true }));
    } finally {
        await page.close();
    }
}

module.exports = { kGuidePhonePicture, kGuidePhone, playToThirdQuestion, takeGuidePhonePicture };
