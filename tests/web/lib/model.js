// SPDX-License-Identifier: GPL-3.0-or-later
// The window model the desktop's tests check the window against, built for
// Node.js by the web build (window_model.js beside web_test_data.js, or
// WINDOW_MODEL): what the page must show after any sequence of actions.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

let loaded = null;

function modelProgram(data) {
    const program = process.env.WINDOW_MODEL || path.join(path.dirname(data.origin), 'window_model.js');
    if (!fs.existsSync(program)) {
        throw new Error(`no window model at ${program}: build the web preset's window_model_js, or set WINDOW_MODEL`);
    }
    return path.resolve(program);
}

// The marks' colours by name, as the student view names them.
const kMarkColour = { '#008000': 'green', '#C00000': 'dark red', '#D5D6DF': 'unjudged' };

class WindowModel {
    constructor(data) {
        loaded ??= require(modelProgram(data));
        this.module = loaded;
        this.handle = this.module.ccall('model_create', 'number', [], []);
    }

    // One action in the model's words: "activate Command2", "arrow Option5 1".
    act(action) {
        const wrong = this.module.ccall('model_act', 'string', ['number', 'string'], [this.handle, action]);
        if (wrong) throw new Error(`the window model: ${wrong}`);
    }

    // A click, a tap, or Space or Enter on a control with the focus.
    activate(id) {
        this.act(`activate ${id}`);
    }

    // Every control's state, the picture on top, the run's fields.
    state() {
        const view = JSON.parse(this.module.ccall('model_view', 'string', ['number'], [this.handle]));
        view.byName = Object.fromEntries(view.controls.map((c) => [c.name, c]));
        return view;
    }

    takesClicks(id) {
        return this.state().byName[id].takesClicks;
    }

    // The same shape as a student view read from the page (comparable()).
    expected() {
        const { byName, pictureOnTop } = this.state();
        const shown = (c) => c.visible && (c.container === 'Form1' || byName[c.container].visible);
        const usable = (c) => c.enabled && (c.container === 'Form1' || byName[c.container].enabled);
        const condition = (c) => (!shown(c) ? 'hidden' : usable(c) ? 'enabled' : 'disabled');
        const view = { buttons: {}, options: {}, marks: [], pictures: [] };
        for (const id of ['Command1', 'Command2', 'Command3']) view.buttons[id] = condition(byName[id]);
        if (view.buttons.Command2 !== 'hidden') view.command2Caption = byName.Command2.caption;
        for (let n = 1; n <= 7; n++) {
            const option = byName[`Option${n}`];
            view.options[`Option${n}`] = `${condition(option)}${option.selected ? ', selected' : ''}`;
        }
        for (let k = 1; k <= 10; k++) {
            const mark = byName[`Label${5 + k}`];
            view.marks.push(shown(mark) ? kMarkColour[mark.back] ?? mark.back : 'hidden');
        }
        for (let n = 1; n <= 39; n++) {
            if (shown(byName[`Image${n}`])) view.pictures.push(`Image${n}`);
        }
        view.top = pictureOnTop;
        view.atPictureCentre = pictureOnTop;
        view.texts = [1, 2, 3, 4, 5].map((n) => byName[`Label${n}`].caption);
        return view;
    }

    close() {
        this.module.ccall('model_destroy', null, ['number'], [this.handle]);
    }
}

// The parts of a view read from the page that the model states.
function comparable(view) {
    const { buttons, command2Caption, options, marks, pictures, top, atPictureCentre, texts } = view;
    const result = { buttons, options, marks, pictures, top, atPictureCentre, texts };
    if (buttons.Command2 !== 'hidden') result.command2Caption = command2Caption;
    return result;
}

module.exports = { WindowModel, comparable };
