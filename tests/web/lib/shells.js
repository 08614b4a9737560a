// SPDX-License-Identifier: GPL-3.0-or-later
// One way to drive either shell, so that one test plays the same rows on
// the desktop window and on the page and finds where they differ.
//
// A shell (desktop_shell.js, page_shell.js) is an object with:
//   name                  'desktop' or 'page'
//   async click(control)  a mouse click at the middle of the control so named;
//                         fails where it is not shown or something covers it
//   async key(key, {shift})  'Tab', 'Space', 'Enter', 'Up', 'Down', 'Left', 'Right'
//   async seen()          what a student sees, in the shape of seenShape below
//   async heard()         what a screen reader is given: { reached, news, focus },
//                         `reached` control → "role «name»[, selected][, disabled]"
//                         as the spoken runs write it (null where the shell's
//                         tree cannot be read), `news` the news last told, ""
//                         before any, `focus` the control holding the focus
//   async restart()       a window or page just opened, in place of this one
//   async close()
'use strict';

const { kScreen } = require('./roles');

const kButtons = kScreen.buttons;
const kOptions = kScreen.options;
const kMarks = kScreen.progressMarks;
const kTexts = kScreen.texts;
// The controls whose captions a locked state greys.
const kCaptioned = [kScreen.levelGroup, kScreen.answerGroup, ...kOptions, ...kButtons];

// The marks' back colours by name, as both shells report a colour.
const kColourNames = {
    'rgb(0, 128, 0)': 'green',
    'rgb(192, 0, 0)': 'dark red',
    'rgb(213, 214, 223)': 'unjudged',
};

const colourName = (colour) => kColourNames[colour] ?? colour;

// What a student sees, the same shape from either shell:
// { buttons: {button: 'hidden' | 'disabled' | 'enabled'}, enterCaption: «начать» or «ввод»,
//   options: {option: state[, selected]}, marks: [colour name or 'hidden'],
//   top: the picture at the picture box's middle, texts: the question's and the answers',
//   captionColours: {control of kCaptioned: 'rgb(…)' or 'hidden'} }.
function seenShape({ buttons, enterCaption, options, marks, top, texts, captionColours }) {
    return { buttons, enterCaption, options, marks: marks.map(colourName), top, texts, captionColours };
}

// The lines of SpokenStep::reached as control → "role «name»[, …]".
function reachedControls(lines) {
    const reached = {};
    for (const line of lines.split('\n').filter(Boolean)) {
        const space = line.indexOf(' ');
        reached[line.slice(0, space)] = line.slice(space + 1);
    }
    return reached;
}

module.exports = { kCaptioned, kButtons, kOptions, kMarks, kTexts, seenShape, reachedControls };
