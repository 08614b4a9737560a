// SPDX-License-Identifier: GPL-3.0-or-later
// A one-file web server on 127.0.0.1 for the page: it answers the page's own
// address and nothing else, and notes every request it gets. With `gzip`, it
// sends the page compressed to a browser that accepts it, as web servers
// commonly send HTML.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

async function startPageServer(pageFile, { gzip = false } = {}) {
    const body = fs.readFileSync(pageFile);
    const compressed = gzip ? zlib.gzipSync(body, { level: 9 }) : null;
    const pagePath = `/${path.basename(pageFile)}`;
    const requests = [];
    const server = http.createServer((request, response) => {
        requests.push(`${request.method} ${request.url}`);
        if (request.method === 'GET' && request.url === pagePath) {
            const headers = { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' };
            if (compressed && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
                response.end(compressed);
            } else {
                response.writeHead(200, headers);
                response.end(body);
            }
        } else {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}${pagePath}`,
        requests,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

module.exports = { startPageServer };
