// SPDX-License-Identifier: GPL-3.0-or-later
// The page sent as a slow network brings it: over HTTP from 127.0.0.1, in
// small pieces with pauses between them, and held at given places in the
// file until the test lets the next part come. A test can so look at the
// page when only a part of it has arrived, whatever the machine's speed.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kPiece = 4096; // bytes
const kPause = 5; // ms between pieces

// `holds`: the byte offsets, rising, the server stops at, each until
// release() is called once more.
async function startSlowPageServer(pageFile, { holds }) {
    const body = fs.readFileSync(pageFile);
    const pagePath = `/${path.basename(pageFile)}`;
    const releases = holds.map(() => {
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        return { release, released };
    });
    let releasedSoFar = 0;
    const release = () => releases[releasedSoFar++]?.release();
    const sent = { bytes: 0 };

    const send = async (response, from, to) => {
        for (let at = from; at < to; at += kPiece) {
            const piece = body.subarray(at, Math.min(at + kPiece, to));
            if (!response.write(piece)) await new Promise((resolve) => response.once('drain', resolve));
            sent.bytes = at + piece.length;
            await new Promise((resolve) => setTimeout(resolve, kPause));
        }
    };
    const server = http.createServer(async (request, response) => {
        if (request.method !== 'GET' || request.url !== pagePath) {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
            return;
        }
        response.writeHead(200, {
            'Content-Type': 'text/html; charset=utf-8',
            'Content-Length': body.length,
            'Cache-Control': 'no-store',
        });
        let from = 0;
        for (const [k, to] of holds.entries()) {
            await send(response, from, to);
            await releases[k].released;
            from = to;
        }
        await send(response, from, body.length);
        response.end();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}${pagePath}`,
        sent,
        release,
        close: () => new Promise((resolve) => {
            releases.forEach((r) => r.release());
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

module.exports = { startSlowPageServer };
