// SPDX-License-Identifier: GPL-3.0-or-later
// A locked control's caption is greyed in exactly the control table's grey:
// the group boxes' titles in one, the options' captions in the other. At the
// start the level choice and the answers are shown locked; once a level is
// chosen its captions take their own colour again.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const { launchBrowser, openPage, byId } = require('./lib/browser');
const { failOnPageErrors } = require('./lib/page_errors');
const { kScreen, answerOption, isGroup, levelOption } = require('./lib/roles');
const { kDesktop } = require('./lib/viewports');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
failOnPageErrors(() => browser);

// The colour the caption of `id` is drawn in, and whether its control is locked.
async function caption(page, id) {
    const element = await byId(page, id);
    return element.evaluate((control) => {
        const text = control.matches('fieldset') ? control.querySelector('legend')
            : control.querySelector('input + span') ?? control;
        const input = control.matches('fieldset') ? control : control.querySelector('input') ?? control;
        return { colour: getComputedStyle(text).color, locked: input.disabled };
    });
}

// control → which grey its caption takes while it is locked.
const kRows = [
    [kScreen.levelGroup, 'title'], [kScreen.answerGroup, 'title'],
    [levelOption(1), 'caption'], [levelOption(2), 'caption'], [levelOption(3), 'caption'],
    [answerOption('A'), 'caption'], [answerOption('D'), 'caption'],
];

test('locked captions are drawn in the table\'s greys', async () => {
    const page = await openPage(browser, kDesktop);
    const wrong = [];
    for (const [id, grey] of kRows) {
        const shown = await caption(page, id);
        if (!shown.locked || shown.colour !== data.greyed[grey]) {
            wrong.push(`${id}: ${shown.locked ? 'locked' : 'open'}, ${shown.colour}, not ${data.greyed[grey]}`);
        }
    }
    assert.deepEqual(wrong, []);

    // Opened, the level choice is no longer grey.
    await (await byId(page, kScreen.okButton)).click();
    for (const id of [kScreen.levelGroup, levelOption(1)]) {
        const shown = await caption(page, id);
        assert.equal(shown.locked, false, `${id} is open after «Ok»`);
        assert.notEqual(shown.colour, data.greyed[isGroup(id) ? 'title' : 'caption'], `${id} after «Ok»`);
    }
    await page.close();
});

// Where the desktop takes a colour from its platform, the page draws the
// desktop's: the credit line in the highlight, an enabled button's caption in
// the button text; and every framed text in a frame of its own text's colour.
test('the platform\'s colours and the frames are the desktop\'s', async () => {
    const page = await openPage(browser, kDesktop);
    await (await byId(page, kScreen.okButton)).click();
    await (await byId(page, levelOption(1))).click();
    await (await byId(page, kScreen.enterButton)).click();
    const drawn = await page.evaluate((screen) => {
        const style = (id) => getComputedStyle(document.getElementById(id));
        // The question, an answer's text and a mark.
        const framed = [screen.questionLabel, screen.answerLabels[0], screen.progressMarks[0]].map((id) => {
            const { color, borderTopColor, borderTopWidth } = style(id);
            return { id, color, borderTopColor, borderTopWidth };
        });
        return { credit: style(screen.creditLine).color, button: style(screen.enterButton).color, framed };
    }, kScreen);
    assert.equal(drawn.credit, data.platform.highlight, 'the credit line');
    assert.equal(drawn.button, data.platform.buttonText, '«ввод»\'s caption');
    for (const { id, color, borderTopColor, borderTopWidth } of drawn.framed) {
        assert.equal(borderTopWidth, '1px', `${id}'s frame`);
        assert.equal(borderTopColor, color, `${id}'s frame is drawn in its text's colour`);
    }
    await page.close();
});
