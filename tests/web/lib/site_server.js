// SPDX-License-Identifier: GPL-3.0-or-later
// A static web host for the site on 127.0.0.1: it answers the files of one
// folder under a folder of its own (a school's site keeps the test in some
// folder, not at its top), the folder's address with its index.html, and
// nothing else; and notes every request. Like the free static hosts, it
// lets browsers keep what it sends for ten minutes and answers a browser
// that asks whether its copy is still good (ETag), so that a test sees a
// new build come through a browser's HTTP cache as it would there.
// `serve(folder)` puts another build's files in place; after `close()`
// every request fails, as without a network.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kFolder = '/uroki/fizika/';
const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    '.js': 'text/javascript; charset=utf-8',
    '.png': 'image/png',
};

async function startSiteServer(folder) {
    let root = folder;
    const requests = [];
    const server = http.createServer((request, response) => {
        requests.push(`${request.method} ${request.url}`);
        const { pathname } = new URL(request.url, 'http://host');
        let name = pathname.startsWith(kFolder) ? pathname.slice(kFolder.length) : null;
        if (name === '') name = 'index.html';
        const file = name && !name.includes('/') ? path.join(root, name) : null;
        if (request.method !== 'GET' || !file || !fs.existsSync(file)) {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
            return;
        }
        const body = fs.readFileSync(file);
        const etag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
        const headers = {
            'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'max-age=600',
            ETag: etag,
        };
        if (request.headers['if-none-match'] === etag) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        response.writeHead(200, headers);
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    let closed = null;
    return {
        // The site's folder, as a teacher gives out its link.
        url: `http://127.0.0.1:${port}${kFolder}`,
        requests,
        serve(other) { root = other; },
        close() {
            closed ??= new Promise((resolve) => {
                server.closeAllConnections();
                server.close(resolve);
            });
            return closed;
        },
    };
}

module.exports = { startSiteServer };
