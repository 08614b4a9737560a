// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the phone's picture in the Russian guide from the page in Debian's
// headless Chromium (tests/web/lib/guide_phone.js says what it shows):
//   node guide_phone.js PAGE [FOLDER]   (default: docs/ru/images of the sources)
// The page's tests' Node packages must be installed (tests/web/install-packages.sh);
// guide-pictures.sh does that and makes the window's pictures too.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const [pagePath, folder = path.join(__dirname, '..', '..', 'docs', 'ru', 'images')] = process.argv.slice(2);
if (!pagePath || !fs.existsSync(pagePath)) throw new Error('usage: node guide_phone.js PAGE [FOLDER]');
// The page's tests find the page by PAGE, and the facts they read the
// screen by (web_test_data.js) beside it.
process.env.PAGE = path.resolve(pagePath);
process.env.BROWSER = 'chromium';
const { launchBrowser } = require('../../tests/web/lib/browser');
const { kGuidePhonePicture, takeGuidePhonePicture } = require('../../tests/web/lib/guide_phone');

async function main() {
    const browser = await launchBrowser();
    try {
        const png = await takeGuidePhonePicture(browser, pathToFileURL(path.resolve(pagePath)).href);
        fs.mkdirSync(folder, { recursive: true });
        const file = path.join(folder, kGuidePhonePicture);
        fs.writeFileSync(file, png);
        console.log(file);
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
