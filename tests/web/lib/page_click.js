// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks with the page's own click(): how a control is pressed is the
// whole-run tests' business; where only the state reached matters (where
// things stand, what a picture of the page shows), this is enough.
'use strict';

const { settle } = require('./browser');

async function click(page, id) {
    await page.evaluate((controlId) => {
        const element = document.getElementById(controlId);
        (element.querySelector('input') || element).click();
    }, id);
    await settle(page);
}

module.exports = { click };
