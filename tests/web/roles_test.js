// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' reading of the screen (lib/roles.js) against the control table
// and the pictures' names the program gives (web_test_data.js): each role
// word names a control of the kind, the box and the caption that role has,
// so that a test speaking of «ввод» or of the mark of question 3 reaches
// that control, on the page and in the window alike. No browser.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { kScreen, kLetters, answerLabel, answerOption, levelOption, progressMark, questionPicture } = require('./lib/roles');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
const byName = Object.fromEntries(data.controls.map((c) => [c.name, c]));

// role word → the control's kind, its box and its caption in the control table.
const kRows = [
    ['the level group', kScreen.levelGroup, 'GroupBox', kScreen.window, 'выбор уровня сложности'],
    ['the question group', kScreen.questionGroup, 'GroupBox', kScreen.window, 'вопрос'],
    ['the answer group', kScreen.answerGroup, 'GroupBox', kScreen.window, 'варианты ответов'],
    ['«оценка»', kScreen.gradeButton, 'PushButton', kScreen.window, 'оценка'],
    ['«начать»/«ввод»', kScreen.enterButton, 'PushButton', kScreen.window, 'начать'],
    ['«Ok»', kScreen.okButton, 'PushButton', kScreen.window, 'Ok'],
    ['the question', kScreen.questionLabel, 'BoxedLabel', kScreen.questionGroup, ''],
    ['the credit line', kScreen.creditLine, 'CreditLine', kScreen.window, undefined],
    ['the title picture', kScreen.titlePicture, 'Picture', kScreen.window, ''],
    ...['простой', 'средний', 'сложный'].map((caption, k) => [`level ${k + 1}`, levelOption(k + 1), 'OptionButton', kScreen.levelGroup, caption]),
    ...kLetters.map((letter) => [`answer ${letter}`, answerOption(letter), 'OptionButton', kScreen.answerGroup, letter]),
    ...kLetters.map((letter) => [`answer ${letter}'s text`, answerLabel(letter), 'BoxedLabel', kScreen.answerGroup, '']),
    ...Array.from({ length: 10 }, (_, k) => [`the mark of question ${k + 1}`, progressMark(k + 1), 'BoxedLabel', kScreen.window, `${k + 1}`]),
];

test('every role word names the control of that role in the control table', () => {
    for (const [role, id, kind, container, caption] of kRows) {
        const control = byName[id];
        assert.ok(control, `${role}: the control table has no ${id}`);
        assert.deepEqual({ kind: control.kind, container: control.container }, { kind, container }, `${role} (${id})`);
        if (caption !== undefined) assert.equal(control.caption, caption, `${role} (${id}): the caption`);
    }
    const named = new Set(kRows.map((row) => row[1]));
    assert.equal(named.size, kRows.length, 'two role words name one control');
});

test('the pictures: every one the table holds, and each question\'s by its question', () => {
    assert.deepEqual([...kScreen.pictures].sort(), data.controls.filter((c) => c.kind === 'Picture').map((c) => c.name).sort());
    for (const level of [1, 2, 3]) {
        for (let question = 1; question <= 10; question++) {
            const id = questionPicture(level, question);
            assert.equal(data.pictures[id].accessibleName, `Рисунок к вопросу ${question}`, `level ${level}, question ${question}: ${id}`);
        }
    }
    assert.equal(new Set(kScreen.questionPictures).size, 30);
});
