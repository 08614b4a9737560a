// SPDX-License-Identifier: GPL-3.0-or-later
// What the window must show at each step of a test run, written apart from
// the program: a whole-run row (level, answers, verdicts, mark picture)
// played step by step, with the selections the student has made so far.
'use strict';

const kMarkColour = { '+': 'green', x: 'dark red' };

const firstQuestionPicture = (level) => 5 + 10 * (level - 1);

class WindowModel {
    // `questions[level][n - 1]`: question n's text and its four answers.
    constructor(questions) {
        this.questions = questions;
        this.state = 'start';
        this.level = null; // the level option selected
        this.answer = null; // the answer letter selected
        this.run = null; // the row being played
        this.counter = 0;
    }

    // Steps, named as the student takes them.
    ok() {
        this.state = 'level choice';
    }

    chooseLevel(level) {
        this.level = level;
        this.state = 'level chosen';
        this.counter = 0;
    }

    chooseAnswer(letter) {
        this.answer = letter;
    }

    press(run) {
        this.run = run;
        this.counter += 1;
        this.state = this.counter <= 10 ? 'question' : 'finished';
    }

    grade() {
        this.state = 'graded';
        this.counter = 0;
    }

    // The picture on top in the level picture's place and above it.
    visiblePictures() {
        const pictures = ['Image1'];
        if (this.state === 'graded') {
            pictures.push('Image35');
            if (this.run.markPicture !== 'Image35') pictures.push(this.run.markPicture);
            return pictures;
        }
        if (this.state === 'start' || this.state === 'level choice') return pictures;
        pictures.push(`Image${1 + this.level}`);
        const shownQuestions = Math.min(this.counter, 10);
        for (let q = 0; q < shownQuestions; q++) pictures.push(`Image${firstQuestionPicture(this.level) + q}`);
        if (this.state === 'finished') pictures.push('Image39');
        return pictures;
    }

    marks() {
        return Array.from({ length: 10 }, (_, i) => {
            const k = i + 1;
            if (this.state !== 'question' && this.state !== 'finished') return 'hidden';
            if (k < this.counter) return kMarkColour[this.run.verdicts[i]];
            return k === this.counter ? 'unjudged' : 'hidden';
        });
    }

    // Label1 to Label5: the question on view and its answers A to D.
    questionTexts() {
        const question = this.questions[this.level][this.counter - 1];
        return [question.text, ...question.answers];
    }

    // The same shape readStudentView gives, without its raw texts, news and
    // focus.
    expected() {
        const s = this.state;
        const button = (shown, enabled) => (!shown ? 'hidden' : enabled ? 'enabled' : 'disabled');
        const inRun = s === 'question' || s === 'finished';
        const view = {
            buttons: {
                Command1: button(s !== 'start' && s !== 'graded', s === 'finished'),
                Command2: button(s !== 'start' && s !== 'graded', s === 'level chosen' || s === 'question'),
                Command3: button(s === 'start' || s === 'graded', true),
            },
            options: {},
            marks: this.marks(),
            pictures: this.visiblePictures(),
        };
        if (view.buttons.Command2 !== 'hidden') view.command2Caption = inRun ? 'ввод' : 'начать';
        const levelsOpen = s === 'level choice' || s === 'level chosen';
        const answersOpen = s === 'question';
        for (let n = 1; n <= 7; n++) {
            const open = n <= 3 ? levelsOpen : answersOpen;
            const selected = n <= 3 ? this.level === n : this.answer === 'ABCD'[n - 4];
            view.options[`Option${n}`] = `${open ? 'enabled' : 'disabled'}${selected ? ', selected' : ''}`;
        }
        view.top = view.pictures[view.pictures.length - 1];
        view.atPictureCentre = view.top;
        view.texts = s === 'question' ? this.questionTexts() : ['', '', '', '', ''];
        return view;
    }
}

// The parts of a read view that the model states.
function comparable(view) {
    const { buttons, command2Caption, options, marks, pictures, top, atPictureCentre, texts } = view;
    const result = { buttons, options, marks, pictures, top, atPictureCentre, texts };
    if (buttons.Command2 !== 'hidden') result.command2Caption = command2Caption;
    return result;
}

module.exports = { WindowModel, comparable };
