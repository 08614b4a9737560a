// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the page is tried on, in CSS pixels. The browser's zoom is a
// device-pixel ratio above 1 over a viewport that many times smaller.
'use strict';

const { loadTestData } = require('./test_data');

// The window's own size: the page must show it at scale 1.
const kDesktop = { width: loadTestData().windowSize.width, height: loadTestData().windowSize.height };

// A phone held upright, worked by touch.
const kPhone = { width: 390, height: 844, hasTouch: true, isMobile: true };
// The same phone turned on its side.
const kPhoneSideways = { width: 844, height: 390, hasTouch: true, isMobile: true };

const touchScreen = (width, height) => ({ width, height, hasTouch: true, isMobile: true });
const zoomed = (width, height, percent) => ({
    width: Math.round(width * 100 / percent), height: Math.round(height * 100 / percent),
    deviceScaleFactor: percent / 100 });

// Every size the arrangements are checked at; `window` says whether the
// window itself fits (at least kDesktop) or the small-screen grid is due.
const kSizes = [
    { name: 'a small phone, 320 × 568', ...touchScreen(320, 568), window: false },
    { name: 'a phone, 360 × 640', ...touchScreen(360, 640), window: false },
    { name: 'a phone with its browser bars, 390 × 664', ...touchScreen(390, 664), window: false },
    { name: 'a phone upright, 390 × 844', ...kPhone, window: false },
    { name: 'a phone sideways, 844 × 390', ...kPhoneSideways, window: false },
    { name: 'a tablet upright, 768 × 1024', ...touchScreen(768, 1024), window: false },
    { name: 'a tablet sideways, 1024 × 768', ...touchScreen(1024, 768), window: true },
    { name: `the window's own size, ${kDesktop.width} × ${kDesktop.height}`, ...kDesktop, window: true },
    { name: 'a 1366 × 768 laptop at 200 %', ...zoomed(1366, 768, 200), window: false },
    { name: 'a 1366 × 768 laptop at 400 %', ...zoomed(1366, 768, 400), window: false },
];

const kLaptop = { width: 1366, height: 768 };

module.exports = { kDesktop, kPhone, kPhoneSideways, kSizes, kLaptop, zoomed };
