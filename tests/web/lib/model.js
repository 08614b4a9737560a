// SPDX-License-Identifier: GPL-3.0-or-later
// The window model the desktop's tests check the window against, built for
// Node.js by the web build (window_model.js beside web_test_data.js, or
// WINDOW_MODEL): what the page must show after any sequence of actions.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { kScreen } = require('./roles');

let loaded = null;

// The model's program, loaded once.
function modelModule(data) {
    loaded ??= require(modelProgram(data));
    return loaded;
}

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
        this.module = modelModule(data);
        this.handle = this.module.ccall('model_create', 'number', [], []);
    }

    // One action in the model's words, on a control's name (lib/roles.js):
    // "activate Command2", "arrow Option5 1".
    act(action) {
        const wrong = this.module.ccall('model_act', 'string', ['number', 'string'], [this.handle, action]);
        if (wrong) throw new Error(`the window model: ${wrong}`);
    }

    // A key pressed with the focus on `focused` (a control's id or "body").
    pressKey(key, focused) {
        this.act(`key ${key} ${focused}`);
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
        const inWindow = (c) => c.container === kScreen.window;
        const shown = (c) => c.visible && (inWindow(c) || byName[c.container].visible);
        const usable = (c) => c.enabled && (inWindow(c) || byName[c.container].enabled);
        const condition = (c) => (!shown(c) ? 'hidden' : usable(c) ? 'enabled' : 'disabled');
        const view = { buttons: {}, options: {}, marks: [], pictures: [] };
        for (const id of kScreen.buttons) view.buttons[id] = condition(byName[id]);
        if (view.buttons[kScreen.enterButton] !== 'hidden') view.enterCaption = byName[kScreen.enterButton].caption;
        for (const id of kScreen.options) {
            const option = byName[id];
            view.options[id] = `${condition(option)}${option.selected ? ', selected' : ''}`;
        }
        for (const id of kScreen.progressMarks) {
            const mark = byName[id];
            view.marks.push(shown(mark) ? kMarkColour[mark.back] ?? mark.back : 'hidden');
        }
        for (const id of kScreen.pictures) {
            if (shown(byName[id])) view.pictures.push(id);
        }
        view.top = pictureOnTop;
        view.atPictureCentre = pictureOnTop;
        view.texts = kScreen.texts.map((id) => byName[id].caption);
        return view;
    }

    close() {
        this.module.ccall('model_destroy', null, ['number'], [this.handle]);
    }
}

// The parts of a view read from the page that the model states.
function comparable(view) {
    const { buttons, enterCaption, options, marks, pictures, top, atPictureCentre, texts } = view;
    const result = { buttons, options, marks, pictures, top, atPictureCentre, texts };
    if (buttons[kScreen.enterButton] !== 'hidden') result.enterCaption = enterCaption;
    return result;
}

// The student's actions, as the model states them
// (tests/support/model/student_actions.h): an action's text back as an object
// ({ verb: 'pointer' | 'point' | 'key' | 'resize', text, pointer, control,
// x, y in thousandths, key, width, height, zoom in per cent}).
function parseAction(data, text) {
    const json = modelModule(data).ccall('action_parse', 'string', ['string'], [text.trim()]);
    if (!json) throw new Error(`not an action: "${text.trim()}"`);
    return JSON.parse(json);
}

const parseSequence = (data, text) => text.split(';').filter((part) => part.trim()).map((part) => parseAction(data, part));
const describeSequence = (actions) => actions.map((action) => action.text).join('; ');

// The model's seeded generator of random actions. `repertoire` is what the
// page can do: "click" or "tap", "keys", and the screens a resize picks
// from ("640x480", "683x384@200" zoomed to 200 %).
class ActionGenerator {
    constructor(data, seed, repertoire) {
        this.data = data;
        this.module = modelModule(data);
        this.handle = this.module.ccall('actions_create', 'number', ['number', 'string'], [seed >>> 0, repertoire]);
    }

    // The next action, given the model of the page it is for.
    next(model, answerTextsTakeClicks) {
        const text = this.module.ccall('actions_next', 'string', ['number', 'number', 'number'],
            [this.handle, model.handle, answerTextsTakeClicks ? 1 : 0]);
        return parseAction(this.data, text);
    }

    close() {
        this.module.ccall('actions_destroy', null, ['number'], [this.handle]);
    }
}

// The model's shortening of a failing sequence: `replay(actions)` plays a
// shorter one afresh and gives its first difference, or null.
async function shortenSequence(data, actions, difference, budget, replay) {
    const module = modelModule(data);
    const handle = module.ccall('shortener_create', 'number', ['string', 'string', 'number'],
        [describeSequence(actions), difference, budget]);
    for (;;) {
        const candidate = module.ccall('shortener_candidate', 'string', ['number'], [handle]);
        if (!candidate) break;
        const found = await replay(parseSequence(data, candidate));
        module.ccall('shortener_tell', null, ['number', 'string'], [handle, found ?? '']);
    }
    const shortest = module.ccall('shortener_shortest', 'string', ['number'], [handle]);
    module.ccall('shortener_destroy', null, ['number'], [handle]);
    return parseSequence(data, shortest);
}

module.exports = { WindowModel, comparable, ActionGenerator, parseAction, parseSequence, describeSequence, shortenSequence };
