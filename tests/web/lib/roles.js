// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' reading of the screen: each control by what it is for, in the
// words of controls/roles.h, and the id the page gives its element and the
// desktop window's driver its widget (the control's name). The names, and
// which control has which role, are the program's own: web_test_data.js
// prints them from roles.h (lib/test_data.js), so that no test numbers the
// controls again. The tests speak of the controls in these words; where a
// test reads what is on screen in one go (in the page, which reaches no
// module), they are passed in as `kScreen`.
'use strict';

const { loadTestData } = require('./test_data');

const roles = loadTestData().roles;

const kLetters = Object.keys(roles.answerOptions);

const levelOption = (level) => roles.levelOptions[level - 1];
const answerOption = (letter) => roles.answerOptions[letter];
const answerLabel = (letter) => roles.answerLabels[letter];
// The mark of question `number` (1..10) of the level played.
const progressMark = (number) => roles.progressMarks[number - 1];
// The picture `number` (1..39) from the bottom of the stack.
const picture = (number) => roles.pictures[number - 1];
// The picture of question `question` (1..10) of level `level`.
const questionPicture = (level, question) => roles.questionPictures[level - 1][question - 1];

const kScreen = {
    window: roles.window,
    levelGroup: roles.levelGroup,
    questionGroup: roles.questionGroup,
    answerGroup: roles.answerGroup,
    gradeButton: roles.gradeButton, // «оценка»
    enterButton: roles.enterButton, // «начать», then «ввод»
    okButton: roles.okButton, // «Ok»
    questionLabel: roles.questionLabel,
    creditLine: roles.creditLine,
    titlePicture: roles.titlePicture,
    endPicture: roles.endPicture,
    levelOptions: [...roles.levelOptions],
    answerOptions: kLetters.map(answerOption),
    answerLabels: kLetters.map(answerLabel),
    progressMarks: [...roles.progressMarks],
    pictures: [...roles.pictures],
    levelPictures: [...roles.levelPictures],
    questionPictures: roles.questionPictures.flat(),
    // By grade (2..5).
    gradePictures: { ...roles.gradePictures },
};
kScreen.buttons = [kScreen.gradeButton, kScreen.enterButton, kScreen.okButton];
kScreen.groups = [kScreen.levelGroup, kScreen.questionGroup, kScreen.answerGroup];
kScreen.options = [...kScreen.levelOptions, ...kScreen.answerOptions];
// The question's text and the answers' texts, in that order.
kScreen.texts = [kScreen.questionLabel, ...kScreen.answerLabels];

const isProgressMark = (id) => kScreen.progressMarks.includes(id);
const isLevelOption = (id) => kScreen.levelOptions.includes(id);
const isAnswerOption = (id) => kScreen.answerOptions.includes(id);
const isOption = (id) => kScreen.options.includes(id);
const isGroup = (id) => kScreen.groups.includes(id);
// The answer text beside an answer option.
const answerLabelOf = (option) => answerLabel(kLetters[kScreen.answerOptions.indexOf(option)]);

module.exports = {
    kScreen, kLetters, levelOption, answerOption, answerLabel, answerLabelOf, progressMark, picture, questionPicture,
    isProgressMark, isLevelOption, isAnswerOption, isOption, isGroup,
};
