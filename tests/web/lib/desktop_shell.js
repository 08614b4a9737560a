// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window as a shell (lib/shells.js): the window driver program
// (tests/conformance/window_driver.cpp, built by the Linux build and named
// by WINDOW_DRIVER) runs the real window in Qt's offscreen platform and
// answers one JSON line for each request.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { spawn } = require('node:child_process');
const { kScreen, isProgressMark } = require('./roles');
const { kCaptioned, kButtons, kOptions, kMarks, kTexts, seenShape } = require('./shells');

function driverPath() {
    const driver = process.env.WINDOW_DRIVER;
    if (!driver) {
        throw new Error('WINDOW_DRIVER must name the Linux build\'s window_driver '
            + '(cmake --build --preset default --target window_driver; scripts/web.sh builds it)');
    }
    if (!fs.existsSync(driver)) throw new Error(`WINDOW_DRIVER ${driver} does not exist: build the target window_driver`);
    return driver;
}

const stateOf = (control) => {
    if (!control.shown) return 'hidden';
    return control.enabled ? 'enabled' : 'disabled';
};

// What a screen reader says of the picture object: its name, then its
// description unless the description begins with the name already. Other
// objects are described only by the news of a click that moved the focus
// to them, which `news` carries.
const pictureText = (node) => {
    if (!node.description) return node.name;
    return node.description.startsWith(node.name) ? node.description : `${node.name}. ${node.description}`;
};

// The objects a screen reader reaches, in the spoken runs' words. Hidden
// objects are passed over; a text only where it is a progress mark, and not
// while it has nothing to say (the other labels are read as text). The
// window has one picture object, which tells the picture on top: it stands
// here for that picture, as the page's picture on top does.
function reachedOf(tree, top) {
    const reached = {};
    for (const node of tree) {
        if (node.invisible) continue;
        if (node.role === 'text' && (!isProgressMark(node.control) || !node.name)) continue;
        const control = node.role === 'image' ? top : node.control;
        let line = `${node.role} «${node.role === 'image' ? pictureText(node) : node.name}»`;
        if (node.role !== 'group') {
            if (node.checked) line += ', selected';
            if (node.disabled) line += ', disabled';
        }
        reached[control] = line;
    }
    return reached;
}

class DesktopShell {
    constructor() {
        this.name = 'desktop';
        // A throwaway home: Qt writes its runtime files there, not in another run's.
        this.home = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-desktop-'));
        this.process = spawn(driverPath(), [], {
            stdio: ['pipe', 'pipe', 'inherit'],
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', HOME: this.home, XDG_RUNTIME_DIR: this.home },
        });
        this.waiting = [];
        this.exited = null;
        readline.createInterface({ input: this.process.stdout }).on('line', (line) => this.waiting.shift()?.resolve(line));
        this.process.on('exit', (code, signal) => {
            this.exited = `the window driver ended (${signal ?? `status ${code}`})`;
            for (const { reject } of this.waiting.splice(0)) reject(new Error(this.exited));
        });
        // A driver gone before it read a request: its failure is told above, not as a broken pipe.
        this.process.stdin.on('error', () => {});
        this.process.on('error', (error) => {
            this.exited = `the window driver did not start: ${error.message}`;
            for (const { reject } of this.waiting.splice(0)) reject(new Error(this.exited));
        });
    }

    async ask(request) {
        if (this.exited) throw new Error(this.exited);
        const line = await new Promise((resolve, reject) => {
            this.waiting.push({ resolve, reject });
            this.process.stdin.write(`${JSON.stringify(request)}\n`);
        });
        const answer = JSON.parse(line);
        if (answer.error) throw new Error(`the desktop window: ${answer.error}`);
        this.last = answer;
        return answer;
    }

    click(control) { return this.ask({ do: 'click', control }); }

    key(key, { shift = false } = {}) { return this.ask({ do: 'key', key, shift }); }

    restart() { return this.ask({ do: 'restart' }); }

    async seen() {
        const { seen } = await this.ask({ do: 'read' });
        const { controls } = seen;
        const options = {};
        for (const id of kOptions) {
            options[id] = stateOf(controls[id]) + (controls[id].selected ? ', selected' : '');
        }
        return seenShape({
            buttons: Object.fromEntries(kButtons.map((id) => [id, stateOf(controls[id])])),
            enterCaption: controls[kScreen.enterButton].caption,
            options,
            marks: kMarks.map((id) => (controls[id].shown ? controls[id].back : 'hidden')),
            top: seen.top,
            texts: kTexts.map((id) => controls[id].caption),
            captionColours: Object.fromEntries(kCaptioned.map((id) => [id, controls[id].shown ? controls[id].fore : 'hidden'])),
        });
    }

    async heard() {
        const { seen, heard } = await this.ask({ do: 'read' });
        return { reached: reachedOf(heard.tree, seen.top), news: heard.news, focus: heard.focus };
    }

    async close() {
        if (!this.exited) {
            const ended = new Promise((resolve) => { this.process.on('exit', resolve); });
            this.process.stdin.end();
            await ended;
        }
        fs.rmSync(this.home, { recursive: true, force: true });
    }
}

module.exports = { DesktopShell };
