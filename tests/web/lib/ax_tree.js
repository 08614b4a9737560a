// SPDX-License-Identifier: GPL-3.0-or-later
// What Chromium gives screen readers, per control: the accessibility tree
// read over the DevTools protocol and matched to the controls' elements.
'use strict';

// The control an element belongs to: its own id, or for the radio button
// inside an option's label, the label's.
function controlsOfNodes(root, names) {
    const controlOf = new Map();
    const walk = (node, control) => {
        const attributes = node.attributes || [];
        const idAt = attributes.indexOf('id');
        const id = idAt >= 0 && idAt % 2 === 0 ? attributes[idAt + 1] : null;
        const own = id && names.has(id) ? id : control;
        if (own) controlOf.set(node.backendNodeId, own);
        for (const child of node.children || []) walk(child, own);
    };
    walk(root, null);
    return controlOf;
}

const property = (node, name) => {
    const found = (node.properties || []).find((p) => p.name === name);
    return found ? found.value.value : undefined;
};

// The tree's nodes in reading order: depth first from the root.
function inTreeOrder(nodes) {
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const ordered = [];
    const visit = (node) => {
        ordered.push(node);
        for (const childId of node.childIds || []) {
            const child = byId.get(childId);
            if (child) visit(child);
        }
    };
    visit(nodes[0]);
    return ordered;
}

const kTextRoles = ['StaticText', 'InlineTextBox'];
const kPlainRoles = ['generic', 'none', 'LabelText', 'Legend', 'paragraph'];

// What a screen reader finds of the controls, in reading order: `controls`
// the nodes that stand for a control (its role, name and state), `reading`
// the controls in the order their first word is read, texts included.
// No element is ever added or removed, so the elements of each loaded
// document are matched to their controls once (the whole document is large:
// the pictures and the program are inside it).
const controlMaps = new WeakMap();

async function accessibleControls(page, names) {
    const session = await page.createCDPSession();
    try {
        const loadedAt = await page.evaluate(() => performance.timeOrigin);
        if (controlMaps.get(page)?.loadedAt !== loadedAt) {
            const { root } = await session.send('DOM.getDocument', { depth: -1 });
            controlMaps.set(page, { loadedAt, controlOf: controlsOfNodes(root, new Set(names)) });
        }
        const { controlOf } = controlMaps.get(page);
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const controls = [];
        const reading = [];
        for (const node of inTreeOrder(nodes)) {
            if (node.ignored || node.backendDOMNodeId === undefined) continue;
            const control = controlOf.get(node.backendDOMNodeId);
            if (!control) continue;
            const role = node.role ? node.role.value : '';
            if (!reading.includes(control) && !kPlainRoles.includes(role)) reading.push(control);
            if (kTextRoles.includes(role) || kPlainRoles.includes(role)) continue;
            controls.push({ control, role, name: node.name ? node.name.value : '',
                checked: property(node, 'checked'), disabled: property(node, 'disabled') === true });
        }
        return { controls, reading };
    } finally {
        await session.detach();
    }
}

// Control → "role «name»[, selected][, disabled]" from the nodes of
// accessibleControls; a control with more than one node has them joined
// with " | ".
function accessibleControlsAsText(nodes) {
    const found = {};
    for (const node of nodes) {
        const text = `${node.role} «${node.name}»${node.checked === 'true' ? ', selected' : ''}${node.disabled ? ', disabled' : ''}`;
        found[node.control] = found[node.control] ? `${found[node.control]} | ${text}` : text;
    }
    return found;
}

module.exports = { accessibleControls, accessibleControlsAsText };
