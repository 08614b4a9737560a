// SPDX-License-Identifier: GPL-3.0-or-later
// The one place the web tests take their data from: every control's place and
// caption, the answer key, the whole-run rows and each picture's description.
//
// The web build's `web_test_data.js` prints these from the program's own
// tables; when it is found (WEB_TEST_DATA, or beside the page or one folder
// up), its output is used. Until a build has made it, the same data is kept
// here, the descriptions read from the program's source.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const kRepositoryRoot = path.resolve(__dirname, '..', '..', '..');

// The pixels of the window's layout, each relative to its container.
const kControls = (() => {
    const picture = (n) => ({ name: `Image${n}`, kind: 'Picture', container: 'Form1',
        x: 16, y: 88, width: 297, height: 297, caption: '' });
    const mark = (k) => ({ name: `Label${5 + k}`, kind: 'BoxedLabel', container: 'Form1',
        x: 40 + 72 * (k - 1), y: 480, width: 73, height: 25, caption: String(k) });
    const row = (name, kind, container, x, y, width, height, caption) =>
        ({ name, kind, container, x, y, width, height, caption });
    const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);
    return [
        ...range(1, 4).map(picture),
        ...range(2, 10).map(mark),
        ...range(5, 39).map(picture),
        mark(1),
        row('Label16', 'CreditLine', 'Form1', 216, 520, 329, 25, null),
        row('Frame1', 'GroupBox', 'Form1', 16, 0, 297, 65, 'выбор уровня сложности'),
        row('Frame2', 'GroupBox', 'Form1', 328, 0, 457, 121, 'вопрос'),
        row('Frame3', 'GroupBox', 'Form1', 328, 128, 457, 337, 'варианты ответов'),
        row('Command1', 'PushButton', 'Form1', 24, 408, 137, 41, 'оценка'),
        row('Command2', 'PushButton', 'Form1', 168, 408, 137, 41, 'начать'),
        row('Command3', 'PushButton', 'Form1', 96, 408, 137, 41, 'Ok'),
        row('Option1', 'OptionButton', 'Frame1', 8, 32, 89, 25, 'простой'),
        row('Option2', 'OptionButton', 'Frame1', 104, 32, 89, 25, 'средний'),
        row('Option3', 'OptionButton', 'Frame1', 200, 32, 89, 25, 'сложный'),
        row('Label1', 'BoxedLabel', 'Frame2', 8, 24, 441, 89, ''),
        row('Label2', 'BoxedLabel', 'Frame3', 72, 24, 377, 73, ''),
        row('Label3', 'BoxedLabel', 'Frame3', 72, 104, 377, 73, ''),
        row('Label4', 'BoxedLabel', 'Frame3', 72, 184, 377, 65, ''),
        row('Label5', 'BoxedLabel', 'Frame3', 72, 256, 377, 65, ''),
        row('Option4', 'OptionButton', 'Frame3', 8, 40, 57, 41, 'A'),
        row('Option5', 'OptionButton', 'Frame3', 8, 120, 57, 41, 'B'),
        row('Option6', 'OptionButton', 'Frame3', 8, 200, 57, 41, 'C'),
        row('Option7', 'OptionButton', 'Frame3', 8, 264, 57, 41, 'D'),
    ];
})();

const kKey = ['ADCDBDACBA', 'BACDBDACBD', 'CBDCACABDB'];

// Whole runs: the letter chosen for each question, the verdicts ('+' right,
// 'x' wrong) and the mark picture on top after grading. Between them they
// cross every boundary of the grading rules.
const kRuns = [
    { level: 1, answers: 'ADCDBDACBA', verdicts: '++++++++++', markPicture: 'Image36' },
    { level: 1, answers: 'BDCDBDACCA', verdicts: 'x+++++++x+', markPicture: 'Image36' },
    { level: 1, answers: 'AACABDADBA', verdicts: '+x+x+++x++', markPicture: 'Image35' },
    { level: 1, answers: 'DDDDDDDDDD', verdicts: 'x+x+x+xxxx', markPicture: 'Image35' },
    { level: 2, answers: 'BACDBDACBD', verdicts: '++++++++++', markPicture: 'Image37' },
    { level: 2, answers: 'BBCDBDBCBD', verdicts: '+x++++x+++', markPicture: 'Image37' },
    { level: 2, answers: 'CACABDADBD', verdicts: 'x++x+++x++', markPicture: 'Image36' },
    { level: 2, answers: 'BBCABAADBA', verdicts: '+x+x+x+x+x', markPicture: 'Image36' },
    { level: 2, answers: 'CBCDCDBCCA', verdicts: 'xx++x+x+xx', markPicture: 'Image35' },
    { level: 3, answers: 'CBDCACABDB', verdicts: '++++++++++', markPicture: 'Image38' },
    { level: 3, answers: 'CBDCACABDC', verdicts: '+++++++++x', markPicture: 'Image38' },
    { level: 3, answers: 'DBDCACABAB', verdicts: 'x+++++++x+', markPicture: 'Image37' },
    { level: 3, answers: 'CBACADABAB', verdicts: '++x++x++x+', markPicture: 'Image37' },
    { level: 3, answers: 'DBDDACBBDC', verdicts: 'x++x++x++x', markPicture: 'Image36' },
    { level: 3, answers: 'CCDDADACAC', verdicts: '+x+x+x+xxx', markPicture: 'Image36' },
    { level: 3, answers: 'DCACBCBBAC', verdicts: 'xxx+x+x+xx', markPicture: 'Image35' },
    { level: 3, answers: 'DCADBDBCAC', verdicts: 'xxxxxxxxxx', markPicture: 'Image35' },
];

// The string literals of one C++ initialiser list, adjacent literals joined
// as the compiler joins them.
function cppStringList(source) {
    const entries = [];
    let current = null;
    const token = /"((?:[^"\\]|\\.)*)"|(,)|\/\/[^\n]*|\/\*[\s\S]*?\*\//g;
    for (const match of source.matchAll(token)) {
        if (match[1] !== undefined) {
            const text = match[1].replace(/\\(.)/g, '$1');
            current = (current ?? '') + text;
        } else if (match[2] !== undefined && current !== null) {
            entries.push(current);
            current = null;
        }
    }
    if (current !== null) entries.push(current);
    return entries;
}

function descriptionsFromSource() {
    const file = path.join(kRepositoryRoot, 'speech', 'descriptions.cpp');
    const source = fs.readFileSync(file, 'utf8');
    const list = /kDescriptions\{([\s\S]*?)\n\};/.exec(source);
    if (!list) throw new Error(`no kDescriptions list in ${file}`);
    const descriptions = cppStringList(list[1]);
    if (descriptions.length !== 39)
        throw new Error(`${file} describes ${descriptions.length} pictures, not 39`);
    return Object.fromEntries(descriptions.map((text, i) => [`Image${i + 1}`, text]));
}

function findDataProgram(pagePath) {
    if (process.env.WEB_TEST_DATA) return process.env.WEB_TEST_DATA;
    if (!pagePath) return null;
    const pageDir = path.dirname(path.resolve(pagePath));
    for (const dir of [pageDir, path.dirname(pageDir)]) {
        const candidate = path.join(dir, 'web_test_data.js');
        if (fs.existsSync(candidate)) return candidate;
    }
    return null;
}

// The data program's JSON may name a picture by number or by control name,
// and give verdicts as a string or as booleans: bring both to one shape.
const pictureName = (value) => (typeof value === 'number' ? `Image${value}` : String(value));

function verdictString(verdicts) {
    if (Array.isArray(verdicts)) return verdicts.map((right) => (right ? '+' : 'x')).join('');
    return String(verdicts);
}

function normalise(raw, origin) {
    const need = (value, what) => {
        if (value === undefined || value === null) throw new Error(`${origin} gives no ${what}`);
        return value;
    };
    const controls = need(raw.controls, 'controls').map((c) => ({
        name: c.name, kind: c.kind, container: c.container ?? 'Form1',
        x: Number(c.x), y: Number(c.y), width: Number(c.width), height: Number(c.height),
        caption: c.caption ?? null,
    }));
    const key = need(raw.key ?? raw.answerKey, 'answer key').map(String);
    const runs = need(raw.runs ?? raw.rows, 'whole-run rows').map((r) => ({
        level: Number(r.level),
        answers: Array.isArray(r.answers) ? r.answers.join('') : String(r.answers),
        verdicts: verdictString(r.verdicts),
        markPicture: pictureName(need(r.markPicture ?? r.grade ?? r.picture, 'mark picture of a run')),
    }));
    let alts = need(raw.alts ?? raw.descriptions ?? raw.pictures, 'picture descriptions');
    if (Array.isArray(alts)) {
        alts = Object.fromEntries(alts.map((a, i) =>
            (typeof a === 'string' ? [`Image${i + 1}`, a] : [pictureName(a.name ?? a.picture), a.alt ?? a.description])));
    }
    return { origin, controls, key, runs, alts };
}

// A wrong row would make every browser "fail" alike: check the rows against
// the key and the grading rules before any test uses them.
function checkConsistency(data) {
    const limits = { 1: [[0, 7, 35], [8, 10, 36]], 2: [[0, 4, 35], [5, 7, 36], [8, 10, 37]],
        3: [[0, 3, 35], [4, 6, 36], [7, 8, 37], [9, 10, 38]] };
    for (const run of data.runs) {
        const key = data.key[run.level - 1];
        const verdicts = [...run.answers].map((letter, i) => (letter === key[i] ? '+' : 'x')).join('');
        if (verdicts !== run.verdicts)
            throw new Error(`${data.origin}: level ${run.level} answers ${run.answers} give ${verdicts}, the row says ${run.verdicts}`);
        const score = [...verdicts].filter((v) => v === '+').length;
        const [, , picture] = limits[run.level].find(([low, high]) => score >= low && score <= high);
        if (run.markPicture !== `Image${picture}`)
            throw new Error(`${data.origin}: level ${run.level} with ${score} right earns Image${picture}, the row says ${run.markPicture}`);
    }
    return data;
}

let cached = null;

function loadTestData(pagePath = process.env.PAGE) {
    if (cached) return cached;
    const program = findDataProgram(pagePath);
    if (program) {
        const output = execFileSync(process.execPath, [program], { encoding: 'utf8' });
        cached = checkConsistency(normalise(JSON.parse(output), program));
    } else {
        cached = checkConsistency({ origin: 'tests/web/lib/test_data.js', controls: kControls,
            key: kKey, runs: kRuns, alts: descriptionsFromSource() });
    }
    return cached;
}

// What a screen reader hears of a picture when it comes on top: its name,
// then its description unless that already begins with the name.
function pictureTitle(number) {
    if (number === 1) return 'Заставка';
    if (number <= 4) return `${['Простой', 'Средний', 'Сложный'][number - 2]} уровень и его оценки`;
    if (number <= 34) return `Рисунок к вопросу ${((number - 5) % 10) + 1}`;
    if (number <= 38) return `Ваша оценка — ${number - 33}`;
    return 'Результат обработан';
}

module.exports = { loadTestData, pictureTitle };
