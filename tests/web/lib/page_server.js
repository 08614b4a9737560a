// SPDX-License-Identifier: GPL-3.0-or-later
// A one-file web server on 127.0.0.1 for the page: it answers the page's own
// address and nothing else, and notes every request it gets. With `gzip`, it
// sends the page compressed to a browser that accepts it, as web servers
// commonly send HTML. `documents` (address → HTML) are answered beside it.
// With `holdScript`, every page it sends stops before the program's script
// (the page's last plain <script> element) until `releaseScript()`, as a
// slow network would hold it: a test driver that can run nothing in a page
// before the page's own scripts (WebKit's WebDriver) can then set up what it
// needs in the document first.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

// The page in two parts: up to its program's script, and the rest.
function splitAtScript(body, pageFile) {
    const at = body.lastIndexOf(Buffer.from('<script>'));
    if (at < 0) throw new Error(`${pageFile} has no <script> element to hold back`);
    return [body.subarray(0, at), body.subarray(at)];
}

async function startPageServer(pageFile, { gzip = false, holdScript = false, documents = {} } = {}) {
    if (gzip && holdScript) throw new Error('the page server holds back the script of an uncompressed page only');
    const body = fs.readFileSync(pageFile);
    const parts = holdScript ? splitAtScript(body, pageFile) : [body];
    const compressed = gzip ? zlib.gzipSync(body, { level: 9 }) : null;
    const pagePath = `/${path.basename(pageFile)}`;
    const requests = [];
    let held = [];
    const server = http.createServer((request, response) => {
        requests.push(`${request.method} ${request.url}`);
        const headers = { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' };
        if (request.method === 'GET' && request.url === pagePath) {
            if (compressed && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
                response.end(compressed);
            } else if (parts.length === 2) {
                response.writeHead(200, headers);
                response.write(parts[0]);
                held.push(() => response.end(parts[1]));
            } else {
                response.writeHead(200, headers);
                response.end(body);
            }
        } else if (request.method === 'GET' && Object.hasOwn(documents, request.url)) {
            response.writeHead(200, headers);
            response.end(documents[request.url]);
        } else {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        origin: `http://127.0.0.1:${port}`,
        url: `http://127.0.0.1:${port}${pagePath}`,
        requests,
        // Sends the rest of every page held so far; says how many there were.
        releaseScript() {
            const waiting = held;
            held = [];
            for (const send of waiting) send();
            return waiting.length;
        },
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

module.exports = { startPageServer };
