// SPDX-License-Identifier: GPL-3.0-or-later
// The web page as a shell (lib/shells.js), in a browser driven by
// puppeteer-core: clicks by mouse at a control's middle, keys by the
// keyboard, the view read from the page, the accessibility tree from
// Chromium (Firefox gives none over WebDriver BiDi: there `reached` is null).
'use strict';

const { isChromium, openPage, settle } = require('./browser');
const { accessibleControls, accessibleControlsAsText } = require('./ax_tree');
const { kInputMethods } = require('./input_methods');
const { readStudentView } = require('./student_view');
const { kDesktop } = require('./viewports');
const { kCaptioned, seenShape } = require('./shells');

const kKeys = { Tab: 'Tab', Space: ' ', Enter: 'Enter', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };

class PageShell {
    // `names` every control's id, for matching the tree to the controls.
    constructor(browser, names) {
        this.name = 'page';
        this.browser = browser;
        this.names = names;
    }

    async restart() {
        await this.page?.close();
        this.page = await openPage(this.browser, kDesktop);
    }

    async click(control) { await kInputMethods.mouse.press(this.page, control); }

    async key(key, { shift = false } = {}) {
        if (!kKeys[key]) throw new Error(`no such key: "${key}"`);
        if (shift) await this.page.keyboard.down('Shift');
        await this.page.keyboard.press(kKeys[key]);
        if (shift) await this.page.keyboard.up('Shift');
        await settle(this.page);
    }

    async seen() {
        const view = await readStudentView(this.page);
        // The colour each caption is drawn in: a group's title, an option's
        // text beside its radio button, a button's face.
        const captionColours = await this.page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
            const control = document.getElementById(id);
            if (control.getClientRects().length === 0 || getComputedStyle(control).visibility !== 'visible') return [id, 'hidden'];
            const text = control.matches('fieldset') ? control.querySelector('legend')
                : control.querySelector('input + span') ?? control;
            return [id, getComputedStyle(text).color];
        })), kCaptioned);
        // readStudentView names the marks' colours already; seenShape leaves names as they are.
        return seenShape({ ...view, captionColours });
    }

    // Also the page's own view, for the checks only the page has (the
    // pictures beneath the top one hidden from screen readers, the reading order).
    async studentView() { return readStudentView(this.page); }

    async accessibleControls() { return accessibleControls(this.page, this.names); }

    async heard() {
        const view = await readStudentView(this.page);
        const reached = isChromium()
            ? accessibleControlsAsText((await accessibleControls(this.page, this.names)).controls) : null;
        return { reached, news: view.news, focus: view.focus };
    }

    async close() { await this.page?.close(); }
}

module.exports = { PageShell };
