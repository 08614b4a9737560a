// SPDX-License-Identifier: GPL-3.0-or-later
// Measures on the page, in the window's own pixels (the stage's scale taken
// out): where each control stands in its container, and whether its text
// fits inside it.
'use strict';

const { kScreen } = require('./roles');
const { kDesktop } = require('./viewports');

// Runs in the page. For every row of the control table: its box relative to
// its container, divided by the stage's scale. A hidden control is shown
// for the moment of measuring, as its place does not depend on being shown.
function placesInPage(rows, screen) {
    const stage = document.getElementById(screen.window);
    const stageBox = stage.getBoundingClientRect();
    const scale = stageBox.width / stage.offsetWidth;
    const result = { stage: { left: stageBox.left, top: stageBox.top, width: stageBox.width,
        height: stageBox.height, viewportWidth: innerWidth, viewportHeight: innerHeight }, controls: {} };
    for (const row of rows) {
        const element = document.getElementById(row.name);
        const container = document.getElementById(row.container);
        if (!element || !container) {
            result.controls[row.name] = { missing: !element ? row.name : row.container };
            continue;
        }
        const wasHidden = element.hidden;
        element.hidden = false;
        const box = element.getBoundingClientRect();
        const origin = container.getBoundingClientRect();
        element.hidden = wasHidden;
        result.controls[row.name] = {
            x: (box.left - origin.left) / scale, y: (box.top - origin.top) / scale,
            width: box.width / scale, height: box.height / scale,
            parent: element.parentElement ? element.parentElement.id : '',
        };
    }
    return result;
}

// Runs in the page. Every shown control that carries text, with the box of
// its text and its own box, in stage pixels, and whether it scrolls: the
// group boxes' titles are measured against their group box.
function textFitsInPage(screen) {
    const stage = document.getElementById(screen.window);
    const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
    const shown = (element) => element.getClientRects().length > 0;
    const textBox = (element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        const rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
        if (rects.length === 0) return null;
        return { left: Math.min(...rects.map((r) => r.left)), top: Math.min(...rects.map((r) => r.top)),
            right: Math.max(...rects.map((r) => r.right)), bottom: Math.max(...rects.map((r) => r.bottom)) };
    };
    const found = [];
    const ids = [...screen.texts, ...screen.progressMarks, screen.creditLine, ...screen.buttons, ...screen.options,
        ...screen.groups];
    for (const id of ids) {
        const control = document.getElementById(id);
        if (!control || !shown(control)) continue;
        const isGroup = screen.groups.includes(id);
        const holder = isGroup ? control.querySelector('legend') : control;
        if (!holder || holder.textContent.trim() === '') continue;
        const text = textBox(holder);
        const box = control.getBoundingClientRect();
        if (!text) continue;
        const overhang = Math.max(box.left - text.left, text.right - box.right,
            box.top - text.top, text.bottom - box.bottom) / scale;
        const scrolls = !isGroup
            && (holder.scrollWidth > holder.clientWidth || holder.scrollHeight > holder.clientHeight);
        found.push({ id, text: holder.textContent.trim().replace(/\s+/g, ' '), overhang, scrolls,
            textSize: `${((text.right - text.left) / scale).toFixed(1)}×${((text.bottom - text.top) / scale).toFixed(1)}`,
            boxSize: `${(box.width / scale).toFixed(1)}×${(box.height / scale).toFixed(1)}`,
            scrollSize: `${holder.scrollWidth}×${holder.scrollHeight} in ${holder.clientWidth}×${holder.clientHeight}` });
    }
    return found;
}

// Runs in the page. For every two controls of one container whose places
// overlap, the lower (earlier in the table) and the upper are shown alone
// at the middle of their overlap, and the page is asked which one a click
// there meets: it must be the upper one. Shown and hidden states are put
// back afterwards.
function stackingInPage(rows, screen) {
    const stage = document.getElementById(screen.window);
    const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
    const wrong = [];
    const elements = rows.map((row) => document.getElementById(row.name));
    const wasHidden = elements.map((element) => element && element.hidden);
    for (let upper = 0; upper < rows.length; upper++) {
        for (let lower = 0; lower < upper; lower++) {
            const a = rows[lower];
            const b = rows[upper];
            if (a.container !== b.container || !elements[lower] || !elements[upper]) continue;
            const left = Math.max(a.x, b.x);
            const right = Math.min(a.x + a.width, b.x + b.width);
            const top = Math.max(a.y, b.y);
            const bottom = Math.min(a.y + a.height, b.y + b.height);
            if (right <= left || bottom <= top) continue;
            const covering = rows.map((row, i) => i).filter((i) => rows[i].container === a.container
                && rows[i].x <= (left + right) / 2 && rows[i].x + rows[i].width >= (left + right) / 2
                && rows[i].y <= (top + bottom) / 2 && rows[i].y + rows[i].height >= (top + bottom) / 2);
            for (const i of covering) if (elements[i]) elements[i].hidden = i !== lower && i !== upper;
            const origin = document.getElementById(a.container).getBoundingClientRect();
            const hit = document.elementFromPoint(origin.left + ((left + right) / 2) * scale,
                origin.top + ((top + bottom) / 2) * scale);
            const onTop = hit && rows.find((row) => {
                const element = document.getElementById(row.name);
                return element === hit || element.contains(hit);
            });
            if (!onTop || onTop.name !== b.name) wrong.push(`${b.name} over ${a.name}: ${onTop ? onTop.name : hit ? hit.tagName : 'nothing'} is on top`);
            covering.forEach((i) => { if (elements[i]) elements[i].hidden = wasHidden[i]; });
        }
    }
    return wrong;
}

// The places that differ from the table by more than half a pixel, one line
// each, and the stage at scale 1, centred in the viewport where it is larger.
async function misplacedControls(page, rows, viewport) {
    const measured = await page.evaluate(placesInPage, rows, kScreen);
    const lines = [];
    const s = measured.stage;
    if (s.viewportWidth !== viewport.width || s.viewportHeight !== viewport.height) {
        lines.push(`the page is laid out ${s.viewportWidth}×${s.viewportHeight} in a ${viewport.width}×${viewport.height} viewport`);
    }
    // At scale 1, centred where the viewport is larger, whole numbers of
    // pixels from its corner.
    const expectStage = { left: Math.max(0, Math.trunc((s.viewportWidth - kDesktop.width) / 2)),
        top: Math.max(0, Math.trunc((s.viewportHeight - kDesktop.height) / 2)), ...kDesktop };
    for (const side of ['left', 'top', 'width', 'height']) {
        if (Math.abs(s[side] - expectStage[side]) > 0.5) {
            lines.push(`the window (${kScreen.window}) in a ${s.viewportWidth}×${s.viewportHeight} viewport: ${side} ${s[side].toFixed(2)}, at scale 1 and centred it is ${expectStage[side].toFixed(2)}`);
        }
    }
    const f = (v) => Number(v.toFixed(2));
    for (const row of rows) {
        const got = measured.controls[row.name];
        if (got.missing) {
            lines.push(`${row.name}: the page has no element with id "${got.missing}"`);
            continue;
        }
        if (got.parent !== row.container) lines.push(`${row.name}: inside #${got.parent}, not #${row.container}`);
        const off = ['x', 'y', 'width', 'height'].some((k) => Math.abs(got[k] - row[k]) > 0.5);
        if (off) {
            lines.push(`${row.name}: at ${f(got.x)}, ${f(got.y)}, ${f(got.width)} × ${f(got.height)} in ${row.container}; `
                + `its place is ${row.x}, ${row.y}, ${row.width} × ${row.height}`);
        }
    }
    return lines;
}

// One line for every text that does not fit its control.
async function overflowingTexts(page, where) {
    const texts = await page.evaluate(textFitsInPage, kScreen);
    return texts.filter((t) => t.overhang > 0.5 || t.scrolls).map((t) =>
        `${where}: ${t.id} «${t.text}» does not fit: text ${t.textSize} in a ${t.boxSize} box `
        + `(sticks out ${t.overhang.toFixed(1)} px; scroll size ${t.scrollSize})`);
}

// One line for every pair of overlapping controls stacked the wrong way.
async function wronglyStacked(page, rows) {
    return page.evaluate(stackingInPage, rows, kScreen);
}

module.exports = { misplacedControls, overflowingTexts, wronglyStacked };
