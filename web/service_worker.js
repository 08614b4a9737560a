// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: keeps this build's page, manifest and icons in
// the browser's cache and answers them from there first, so that the test
// starts without a network. web/make_site.py fills in the build's version
// and its files; every build has another version, so the browser, which
// compares this script byte for byte whenever the page is opened with a
// network, installs the new build's worker, which fetches the new files;
// the old copy is deleted once the new one is whole.
'use strict';

const kVersion = '@VERSION@';
// Each file's name in the site's folder, its type and its SHA-256.
const kFiles = @FILES@;

// A host may keep two copies of the site in two folders: each copy's worker
// keeps to its own caches, named by its folder.
const kScope = self.registration.scope;
const kPrefix = `thermal-quiz ${kScope} `;
const kCache = kPrefix + kVersion;
const kAddresses = new Map(Object.entries(kFiles).map(([name, file]) => [new URL(name, kScope).href, file]));

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return `sha256-${btoa(String.fromCharCode(...digest))}`;
}

// One file of this build, from the host (checked against what the HTTP cache
// holds, never taken from it unasked). A file that is not this build's (a
// folder half copied, a host that changes what it sends) fails the install:
// the copy the browser has stays, and the next opening with a network tries
// again. Kept with the type the build gives it, whatever the host sends.
async function fetchFile(address, { type, sha256: expected }) {
    const response = await fetch(address, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${address}: HTTP ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (await sha256(bytes) !== expected) throw new Error(`${address} is not the file of build ${kVersion}`);
    // A fresh response, not the host's: one the host redirected to may not
    // answer the opening of a page.
    return new Response(bytes, { headers: { 'Content-Type': type } });
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const files = await Promise.all([...kAddresses].map(
            async ([address, file]) => [address, await fetchFile(address, file)]));
        const cache = await caches.open(kCache);
        await Promise.all(files.map(([address, response]) => cache.put(address, response)));
        // The page carries no state in the cache and asks nothing more of the
        // network once it is open: a page opened from the old copy goes on
        // unchanged, so the new worker takes over at once.
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    url.search = '';
    url.hash = '';
    // The folder's own address is its index.html, as static hosts answer it.
    if (url.href === kScope) url.pathname += 'index.html';
    if (!kAddresses.has(url.href)) return; // not the site's: the network, as without a worker
    event.respondWith((async () => {
        const cached = await (await caches.open(kCache)).match(url.href);
        return cached ?? fetch(event.request);
    })());
});
