// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' reading of the screen (lib/roles.js, which takes each role's
// control from the roles web_test_data.js prints from controls/roles.h)
// against the control table and the pictures' names the program gives:
// each role word names a control of the kind, the box and the caption that
// role has, and each picture the one a screen reader names for that role,
// so that a test speaking of «ввод» or of the mark of question 3 reaches
// that control, on the page and in the window alike. No browser.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const {
    kScreen, kLetters, answerLabel, answerOption, levelOption, picture, progressMark, questionPicture,
} = require('./lib/roles');
const { loadTestData } = require('./lib/test_data');

const data = loadTestData();
const byName = Object.fromEntries(data.controls.map((c) => [c.name, c]));
const kLevelWords = ['простой', 'средний', 'сложный'];
const kGrades = [2, 3, 4, 5];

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
    ...kLevelWords.map((caption, k) => [`level ${k + 1}`, levelOption(k + 1), 'OptionButton', kScreen.levelGroup, caption]),
    ...kLetters.map((letter) => [`answer ${letter}`, answerOption(letter), 'OptionButton', kScreen.answerGroup, letter]),
    ...kLetters.map((letter) => [`answer ${letter}'s text`, answerLabel(letter), 'BoxedLabel', kScreen.answerGroup, '']),
    ...Array.from({ length: 10 }, (_, k) => [`the mark of question ${k + 1}`, progressMark(k + 1), 'BoxedLabel', kScreen.window, `${k + 1}`]),
];

// role word → the name a screen reader gives the picture of that role.
const kPictureRows = [
    ['the title picture', kScreen.titlePicture, 'Заставка'],
    ...kLevelWords.map((word, k) => [`level ${k + 1}'s picture`, kScreen.levelPictures[k],
        `${word[0].toUpperCase()}${word.slice(1)} уровень и его оценки`]),
    ...[1, 2, 3].flatMap((level) => Array.from({ length: 10 }, (_, k) => [`level ${level}, question ${k + 1}`,
        questionPicture(level, k + 1), `Рисунок к вопросу ${k + 1}`])),
    ...kGrades.map((grade) => [`the mark ${grade}`, kScreen.gradePictures[grade], `Ваша оценка — ${grade}`]),
    ['the end picture', kScreen.endPicture, 'Результат обработан'],
];

test('every role word names the control of that role in the control table', () => {
    for (const [role, id, kind, container, caption] of kRows) {
        const control = byName[id];
        assert.ok(control, `${role}: the control table has no ${id}`);
        assert.deepEqual({ kind: control.kind, container: control.container }, { kind, container }, `${role} (${id})`);
        if (caption !== undefined) assert.equal(control.caption, caption, `${role} (${id}): the caption`);
    }
});

test('every picture by its role: the name a screen reader gives it, and each question\'s by its question', () => {
    for (const [role, id, accessibleName] of kPictureRows) {
        assert.equal(byName[id]?.kind, 'Picture', `${role} (${id}): a picture of the control table`);
        assert.equal(data.pictures[id].accessibleName, accessibleName, `${role} (${id})`);
    }
    for (const level of [1, 2, 3]) {
        for (let question = 1; question <= 10; question++) {
            assert.equal(data.questions[level][question - 1].picture, questionPicture(level, question),
                `level ${level}, question ${question}: the picture the question table gives`);
        }
    }
    // The stack from its bottom: the title, the levels, the questions, the grades, the end.
    assert.deepEqual(Array.from({ length: kPictureRows.length }, (_, k) => picture(k + 1)), kPictureRows.map((row) => row[1]));
    assert.deepEqual(kScreen.questionPictures, [1, 2, 3].flatMap((level) => Array.from({ length: 10 }, (_, k) => questionPicture(level, k + 1))));
});

test('every control of the table has one role, and no two roles name one control', () => {
    const named = [...kRows, ...kPictureRows].map((row) => row[1]);
    assert.equal(new Set(named).size, named.length, 'two role words name one control');
    assert.deepEqual([...named].sort(), data.controls.map((c) => c.name).sort());
    assert.deepEqual([...kScreen.pictures].sort(), data.controls.filter((c) => c.kind === 'Picture').map((c) => c.name).sort());
});
