// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own text, taken apart where the tests need it: its inline
// scripts and styles and its Content-Security-Policy.
'use strict';

const fs = require('node:fs');

// Script types a browser runs; anything else (the program's and pictures'
// data blocks) is data.
const kScriptTypes = ['', 'text/javascript', 'application/javascript', 'module'];

const attribute = (attributes, name) => {
    const match = new RegExp(`\\b${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)'|([^\\s>]+))`, 'i').exec(attributes);
    return match ? (match[1] ?? match[2] ?? match[3]) : null;
};

function readPage(file) {
    const html = fs.readFileSync(file, 'utf8');
    const scripts = [];
    for (const match of html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi)) {
        const type = (attribute(match[1], 'type') || '').toLowerCase();
        if (attribute(match[1], 'src') !== null) {
            scripts.push({ src: attribute(match[1], 'src'), at: match.index });
        } else if (kScriptTypes.includes(type)) {
            scripts.push({ module: type === 'module', text: match[2], at: match.index });
        }
    }
    const styles = [...html.matchAll(/<style\b[^>]*>([\s\S]*?)<\/style\s*>/gi)].map((m) => m[1]);
    const policies = [...html.matchAll(/<meta\b([^>]*)>/gi)]
        .filter((m) => (attribute(m[1], 'http-equiv') || '').toLowerCase() === 'content-security-policy')
        .map((m) => ({ content: attribute(m[1], 'content'), at: m.index }));
    return { html, scripts, styles, policies };
}

// "default-src 'none'; img-src data:" → { 'default-src': ["'none'"], 'img-src': ['data:'] }
function parsePolicy(content) {
    const directives = {};
    for (const part of content.split(';')) {
        const [name, ...sources] = part.trim().split(/\s+/);
        if (name) directives[name.toLowerCase()] = sources;
    }
    return directives;
}

module.exports = { readPage, parsePolicy };
