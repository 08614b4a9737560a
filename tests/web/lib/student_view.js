// SPDX-License-Identifier: GPL-3.0-or-later
// What a student sees on the page at this moment, read in one go: which
// buttons and options can be used, the marks' colours and signs, the pictures shown and
// the one on top, the question and answer texts, and what a screen reader
// was last told.
'use strict';

const { kScreen } = require('./roles');

const kColourNames = {
    'rgb(0, 128, 0)': 'green',
    'rgb(192, 0, 0)': 'dark red',
    'rgb(213, 214, 223)': 'unjudged',
};

// Runs in the page, once it has drawn what the last input changed; `screen`
// is lib/roles.js's kScreen.
async function readInPage(screen) {
    await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
    const byId = (id) => {
        const element = document.getElementById(id);
        if (!element) throw new Error(`the page has no element with id "${id}"`);
        return element;
    };
    const shown = (element) => element.getClientRects().length > 0
        && getComputedStyle(element).visibility === 'visible';
    const state = (element, control = element) => {
        if (!shown(element)) return 'hidden';
        return control.matches(':disabled') ? 'disabled' : 'enabled';
    };
    const radio = (id) => {
        const input = byId(id).querySelector('input[type="radio"]');
        if (!input) throw new Error(`#${id} holds no radio button`);
        return input;
    };

    const view = { buttons: {}, options: {}, marks: [], pictures: [] };
    for (const id of screen.buttons) {
        const button = byId(id);
        view.buttons[id] = state(button);
        if (id === screen.enterButton) view.enterCaption = button.textContent.trim();
    }
    for (const id of screen.options) {
        const input = radio(id);
        const condition = state(byId(id), input);
        view.options[id] = input.checked ? `${condition}, selected` : condition;
    }
    view.markSigns = [];
    for (const id of screen.progressMarks) {
        const mark = byId(id);
        view.marks.push(shown(mark) ? getComputedStyle(mark).backgroundColor : 'hidden');
        // The sign drawn after the mark's number: the one it carries, where
        // the style draws one at all (engines tell the content itself apart).
        const after = getComputedStyle(mark, '::after').content;
        view.markSigns.push(after === 'none' || after === 'normal' ? '' : mark.dataset.sign ?? '');
    }
    view.arrangement = byId(screen.window).dataset.arrangement;
    for (const id of screen.pictures) {
        if (shown(byId(id))) view.pictures.push(id);
    }
    view.top = view.pictures[view.pictures.length - 1] ?? 'none';
    view.picturesNotAriaHidden = view.pictures.filter((id) => byId(id).getAttribute('aria-hidden') !== 'true');

    // The title picture is always shown, in the box every picture shares.
    const box = byId(screen.titlePicture).getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    view.atPictureCentre = hit ? (hit.id || hit.tagName.toLowerCase()) : 'nothing';

    view.texts = screen.texts.map((id) => byId(id).textContent.trim());

    const news = document.getElementById('ScreenReaderNews');
    view.news = news ? news.textContent.trim() : null;
    const focused = document.activeElement;
    view.focus = !focused || focused === document.body ? 'body'
        : focused.id || (focused.closest('[id]') ? focused.closest('[id]').id : focused.tagName);
    return view;
}

// The view with the marks' colours named.
async function readStudentView(page) {
    const view = await page.evaluate(readInPage, kScreen);
    view.marks = view.marks.map((colour) => kColourNames[colour] ?? colour);
    return view;
}

module.exports = { readStudentView };
