// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the page is tried on.
'use strict';

// The window's own size: the page must show it at scale 1.
const kDesktop = { width: 800, height: 539 };

// A phone held upright, worked by touch: the window is shrunk to its width.
const kPhone = { width: 390, height: 844, hasTouch: true, isMobile: true };

module.exports = { kDesktop, kPhone };
