// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page at every size the tests try, to be looked at:
//   BROWSER=chromium|firefox|webkit PAGE=… node screenshots.js FOLDER
// Each is taken on the second level's third question with an answer chosen
// and two marks judged, one right and one wrong: every kind of control
// shows. FOLDER/<browser>-<width>x<height>[@<zoom>].png. The Russian
// guide's picture of the page on a phone is made by
// tools/guide_screenshots/guide_phone.js.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { launchBrowser, openPage } = require('./lib/browser');
const { playToThirdQuestion } = require('./lib/guide_phone');
const { kSizes } = require('./lib/viewports');
const { launchWebKit, openWebKitPage } = require('./lib/webkit');

async function main() {
    const folder = process.argv[2];
    if (!folder) throw new Error('usage: node screenshots.js FOLDER');
    fs.mkdirSync(folder, { recursive: true });
    const engine = process.env.BROWSER || 'chromium';
    const webkit = engine === 'webkit';
    const browser = webkit ? await launchWebKit() : await launchBrowser();
    try {
        for (const size of kSizes) {
            // No zoom through WebKit's driver; and its screenshot of the window
            // at scale 1 never comes back (WebKitGTK 2.50), so only the small
            // screens are taken there.
            if (webkit && (size.deviceScaleFactor || size.window)) continue;
            const zoom = size.deviceScaleFactor ? `@${size.deviceScaleFactor * 100}` : '';
            const file = path.join(folder, `${engine}-${size.width}x${size.height}${zoom}.png`);
            const page = webkit ? await openWebKitPage(browser, size) : await openPage(browser, size);
            await playToThirdQuestion(page);
            if (webkit) {
                // The window, the page's frame at its top left.
                await page.send('POST', '/frame/parent', {});
                const png = await page.send('GET', '/screenshot');
                fs.writeFileSync(file, Buffer.from(png, 'base64'));
            } else {
                await page.screenshot({ path: file });
                await page.close();
            }
            console.log(file);
        }
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
