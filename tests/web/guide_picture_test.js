// SPDX-License-Identifier: GPL-3.0-or-later
// The phone's picture in the Russian guide (docs/ru/images/06-phone.png) is
// the page as it is now: taken again from this page as the tool that made it
// takes it (tools/guide_screenshots/guide_phone.js, lib/guide_phone.js), it
// must be the committed one, so that a change of the page cannot land with a
// stale picture in the guide. As the guide's pictures of the window are
// compared (tests/ui/guide_pictures_test.cpp): of one size, and no 4 × 4
// block's mean brightness more than 24 apart; anti-aliasing that differs by
// a shade stays below it, a letter, a line or a colour changed goes far
// above. The marks' signs (✓, ✗), which the page's own face lacks, are
// DejaVu Sans's, which the tools table installs for the page's tests. The
// guide's picture is Chromium's; Firefox skips.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { isChromium, launchBrowser, pageUrl } = require('./lib/browser');
const { kGuidePhonePicture, takeGuidePhonePicture } = require('./lib/guide_phone');
const { blockDifference } = require('./lib/picture_difference');
const { decodePng } = require('./lib/png');

const kBlock = 4;
const kBlockTolerance = 24;
const kCommitted = path.join(__dirname, '..', '..', 'docs', 'ru', 'images', kGuidePhonePicture);

test(`${kGuidePhonePicture} in the guide is the page as it is now`,
    { skip: !isChromium() && 'the guide shows the page in Chromium' }, async () => {
        const browser = await launchBrowser();
        let png;
        try {
            png = await takeGuidePhonePicture(browser, pageUrl());
        } finally {
            await browser.close();
        }
        const now = decodePng(png);
        const committed = decodePng(fs.readFileSync(kCommitted));
        let differs = '';
        if (now.width !== committed.width || now.height !== committed.height) {
            differs = `it is ${committed.width} × ${committed.height}, the page now ${now.width} × ${now.height}`;
        } else {
            const { largest, at } = blockDifference(now, committed, kBlock);
            if (largest > kBlockTolerance) {
                differs = `a block's brightness is ${largest} apart at (${at.x}, ${at.y}), at most ${kBlockTolerance}`;
            }
        }
        if (!differs) return;
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'thermal-quiz-guide-'));
        const written = path.join(folder, kGuidePhonePicture);
        fs.writeFileSync(written, png);
        assert.fail(`${kCommitted} is not the page as it is now: ${differs}\n`
            + `   the page now: ${written}\n`
            + '   make it again with tools/guide_screenshots/guide-pictures.sh and look at it');
    });
