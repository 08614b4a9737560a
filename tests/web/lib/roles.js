// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' reading of the screen: each control by what it is for, in the
// words of controls/roles.h, and the id the page gives its element and the
// desktop window's driver its widget (the control's name). The tests speak
// of the controls in these words; a control's name is written here only,
// and where a test reads what is on screen in one go (in the page, which
// reaches no module, they are passed in as `kScreen`).
'use strict';

const kLetters = ['A', 'B', 'C', 'D'];
const kLevels = [1, 2, 3];
const kQuestions = 10;
const kPictures = 39;

const levelOption = (level) => `Option${level}`;
const answerOption = (letter) => `Option${4 + kLetters.indexOf(letter)}`;
const answerLabel = (letter) => `Label${2 + kLetters.indexOf(letter)}`;
// The mark of question `number` (1..10) of the level played.
const progressMark = (number) => `Label${5 + number}`;
const picture = (number) => `Image${number}`;
// The picture of question `question` (1..10) of level `level`.
const questionPicture = (level, question) => picture(4 + (level - 1) * kQuestions + question);

const kScreen = {
    window: 'Form1',
    levelGroup: 'Frame1',
    questionGroup: 'Frame2',
    answerGroup: 'Frame3',
    gradeButton: 'Command1', // «оценка»
    enterButton: 'Command2', // «начать», then «ввод»
    okButton: 'Command3', // «Ok»
    questionLabel: 'Label1',
    creditLine: 'Label16',
    titlePicture: picture(1),
    levelOptions: kLevels.map(levelOption),
    answerOptions: kLetters.map(answerOption),
    answerLabels: kLetters.map(answerLabel),
    progressMarks: Array.from({ length: kQuestions }, (_, k) => progressMark(k + 1)),
    pictures: Array.from({ length: kPictures }, (_, k) => picture(k + 1)),
    questionPictures: kLevels.flatMap((level) => Array.from({ length: kQuestions }, (_, k) => questionPicture(level, k + 1))),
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
