// SPDX-License-Identifier: GPL-3.0-or-later
// What a page could have left behind in the browser: cookies, local and
// session storage, IndexedDB, Cache Storage and service workers.
'use strict';

// Runs in the page. Cache Storage is listed by cache, each with the
// addresses it holds.
async function storedInPage() {
    const listOrNone = async (what, list) => {
        try {
            return await list();
        } catch (error) {
            return [`${what} could not be read: ${error.message}`];
        }
    };
    return {
        cookie: document.cookie,
        localStorage: await listOrNone('localStorage', () => Object.keys(localStorage)),
        sessionStorage: await listOrNone('sessionStorage', () => Object.keys(sessionStorage)),
        indexedDB: typeof indexedDB !== 'undefined' && indexedDB.databases
            ? await listOrNone('IndexedDB', async () => (await indexedDB.databases()).map((d) => d.name)) : [],
        caches: typeof caches !== 'undefined' ? await listOrNone('Cache Storage', async () => Promise.all(
            (await caches.keys()).map(async (name) => ({ name,
                addresses: (await (await caches.open(name)).keys()).map((r) => r.url).sort() })))) : [],
        // Service workers exist for web origins only, not for file://.
        serviceWorkers: navigator.serviceWorker && location.protocol !== 'file:'
            ? await listOrNone('service workers', async () =>
                (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope)) : [],
    };
}

const kNothingStored = { cookie: '', localStorage: [], sessionStorage: [], indexedDB: [], caches: [], serviceWorkers: [] };

module.exports = { storedInPage, kNothingStored };
