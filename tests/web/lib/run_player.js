// SPDX-License-Identifier: GPL-3.0-or-later
// The one player of the whole runs (tests/support/requirements/whole_runs.h)
// in the browser tests: «Ok», the row's level, «начать», its answers with
// «ввод» after each, «оценка»; after every «ввод» the mark of the question
// just answered against the row's verdict, and at the end the mark picture
// on top against the row's. Whoever plays carries out each click on the page
// and checks what it shows.
'use strict';

const assert = require('node:assert/strict');
const { kScreen, answerOption, levelOption } = require('./roles');

const kVerdictColour = { '+': 'green', x: 'dark red' };
const kQuestionsPerLevel = 10;

// Plays `run` on a window that shows «Ok». `act(control, what)` clicks the
// control (a button is pressed, an option chosen), checks what it must and
// gives back what a student sees after it (its `marks` and `top`); `what`
// says which step it is. `afterQuestion(question)`, where given, is called
// after each question's «ввод». `label` names the run in a failure.
async function playWholeRun(run, label, { act, afterQuestion }) {
    await act(kScreen.okButton, '«Ok»');
    await act(levelOption(run.level), `level ${run.level} chosen`);
    await act(kScreen.enterButton, '«начать»');
    for (let question = 1; question <= kQuestionsPerLevel; question++) {
        const letter = run.answers[question - 1];
        if (letter !== '-') await act(answerOption(letter), `${letter} chosen on question ${question}`);
        const judged = await act(kScreen.enterButton, `«ввод» on question ${question}`);
        assert.equal(judged.marks[question - 1], kVerdictColour[run.verdicts[question - 1]],
            `${label}: the mark of question ${question}`);
        if (afterQuestion) await afterQuestion(question);
    }
    const graded = await act(kScreen.gradeButton, '«оценка»');
    assert.equal(graded.top, run.markPicture, `${label}: the mark picture on top`);
}

module.exports = { playWholeRun };
