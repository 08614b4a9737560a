// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader must be given, worked out from what a student sees:
// the name of every control that can be reached, and the news of a click.
'use strict';

const kVerdictWord = { green: 'верно', 'dark red': 'неверно', unjudged: 'ещё не проверен' };

const markName = (k, colour) => `Вопрос ${k}: ${kVerdictWord[colour]}`;

// control → "role «name»", with ", selected" and ", disabled" where they
// hold, for every control a screen reader can reach in `view`. Texts
// (Label1..5, Label16) are read as text and have no entry.
function expectedAccessibleControls(view, data) {
    const expected = {};
    const add = (control, role, name, { checked, disabled } = {}) => {
        expected[control] = `${role} «${name}»${checked ? ', selected' : ''}${disabled ? ', disabled' : ''}`;
    };
    // The answer group is silent while it holds no answers.
    const answersShown = view.texts.slice(1).some((text) => text !== '');
    for (const row of data.controls.filter((c) => c.name.startsWith('Frame'))) {
        if (row.name !== 'Frame3' || answersShown) add(row.name, 'group', row.caption);
    }
    for (const [id, state] of Object.entries(view.buttons)) {
        if (state === 'hidden') continue;
        const caption = id === 'Command2' ? view.command2Caption : data.controls.find((c) => c.name === id).caption;
        add(id, 'button', caption, { disabled: state === 'disabled' });
    }
    for (let n = 1; n <= (answersShown ? 7 : 3); n++) {
        const id = `Option${n}`;
        const caption = data.controls.find((c) => c.name === id).caption;
        const answer = n >= 4 ? view.texts[n - 3] : '';
        add(id, 'radio', answer ? `${caption}: ${answer}` : caption, {
            checked: view.options[id].endsWith('selected'), disabled: view.options[id].startsWith('disabled') });
    }
    view.marks.forEach((colour, i) => {
        if (colour !== 'hidden') add(`Label${6 + i}`, 'image', markName(i + 1, colour));
    });
    add(view.top, 'image', data.pictures[view.top].alt);
    return expected;
}

// The same shape from the accessibility tree's nodes.
function accessibleControlsAsText(nodes) {
    const found = {};
    for (const node of nodes) {
        const text = `${node.role} «${node.name}»${node.checked === 'true' ? ', selected' : ''}${node.disabled ? ', disabled' : ''}`;
        found[node.control] = found[node.control] ? `${found[node.control]} | ${text}` : text;
    }
    return found;
}

// A text ending as a sentence ends; a question keeps its question mark.
const sentence = (text) => (/[.?!…]$/.test(text) ? text : `${text}.`);

const isQuestionPicture = (name) => {
    const number = Number(name.replace('Image', ''));
    return number >= 5 && number <= 34;
};

// A picture's description without the name its `alt` begins with.
function description(picture) {
    const prefix = `${picture.accessibleName}. `;
    return picture.alt.startsWith(prefix) ? picture.alt.slice(prefix.length) : picture.alt;
}

// The news of one click, in this order: a button's new caption; the verdict a mark has just taken;
// the question that has come up, under the number of its mark; the picture
// that has come on top (not the title picture): a question's picture by its
// description, any other by its whole `alt`. Empty when none of that
// changed.
function expectedNews(before, after, data) {
    const parts = [];
    // A button renamed under the student's eyes (or focus).
    if (before.buttons.Command2 !== 'hidden' && after.buttons.Command2 !== 'hidden'
        && before.command2Caption !== after.command2Caption) {
        parts.push(`Кнопка «${before.command2Caption}» теперь «${after.command2Caption}».`);
    }
    after.marks.forEach((colour, i) => {
        if (colour !== 'hidden' && colour !== 'unjudged' && colour !== before.marks[i]) {
            parts.push(`${markName(i + 1, colour)}.`);
        }
    });
    after.marks.forEach((colour, i) => {
        if (colour !== 'hidden' && before.marks[i] === 'hidden' && after.texts[0] !== '') {
            parts.push(`Вопрос ${i + 1}: ${sentence(after.texts[0])}`);
        }
    });
    if (after.top !== before.top && after.top !== 'Image1') {
        const picture = data.pictures[after.top];
        parts.push(isQuestionPicture(after.top) ? `Рисунок: ${sentence(description(picture))}` : picture.alt);
    }
    return parts.join(' ');
}

module.exports = { expectedAccessibleControls, accessibleControlsAsText, expectedNews };
