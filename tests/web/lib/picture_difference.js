// SPDX-License-Identifier: GPL-3.0-or-later
// How far apart two renders of one picture are, side by side in one
// screenshot: the mean difference of every channel of every pixel, and the
// largest difference of small blocks' mean colours. Edge smoothing moves single
// pixels and JPEG noise all pixels a little; neither moves a block's mean
// much. A text, a line or a colour that one of them lacks moves whole blocks.
'use strict';

// Blocks of 4 × 4 pixels: a digit of the smallest texts the pictures hold is
// about 8 px high at this size, so one digit put for another moves a block.
const kBlock = 4;

const kTolerance = {
    // Mean difference of a channel over the picture, 0 to 255: the starry
    // skies, a field of single bright pixels, come to about 6.5.
    mean: 8,
    // Largest difference of a channel between two blocks' mean colours: about
    // 50 where edge smoothing differs most; a missing letter or a 2 drawn for
    // a 3 makes it over 100.
    block: 72,
};

// The picture at column `aLeft` of the image `a` against the one at column
// `bLeft` of `b`, each `side` × `side` pixels from the top.
function compareRenders(a, aLeft, b, bLeft, side) {
    const at = (image, x, y, c) => image.data[(y * image.width + x) * 4 + c];
    let sum = 0;
    for (let y = 0; y < side; ++y) {
        for (let x = 0; x < side; ++x) {
            for (let c = 0; c < 3; ++c) sum += Math.abs(at(a, aLeft + x, y, c) - at(b, bLeft + x, y, c));
        }
    }
    const blocks = Math.floor(side / kBlock);
    let block = 0;
    let blockAt = '';
    for (let by = 0; by < blocks; ++by) {
        for (let bx = 0; bx < blocks; ++bx) {
            let largest = 0;
            for (let c = 0; c < 3; ++c) {
                let left = 0;
                let right = 0;
                for (let y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                    for (let x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
                        left += at(a, aLeft + x, y, c);
                        right += at(b, bLeft + x, y, c);
                    }
                }
                largest = Math.max(largest, Math.abs(left - right) / (kBlock * kBlock));
            }
            if (largest > block) {
                block = largest;
                blockAt = `(${bx * kBlock}, ${by * kBlock})`;
            }
        }
    }
    return { mean: sum / (side * side * 3), block, blockAt };
}

// `shot` holds two pictures of `side` × `side` pixels side by side.
function comparePictures(shot, side) {
    return compareRenders(shot, 0, shot, side, side);
}

// Two images of one size, as decodePng gives them: the largest difference of
// the mean brightness of any `block` × `block` square, 0 to 255, and where,
// as the desktop's tests measure it (tests/support/pictures/picture_compare.h:
// each channel's mean, then Qt's qGray of the mean colour).
function blockDifference(a, b, block) {
    const brightness = (image, bx, by) => {
        const sums = [0, 0, 0];
        let count = 0;
        for (let y = by * block; y < Math.min(image.height, (by + 1) * block); ++y) {
            for (let x = bx * block; x < Math.min(image.width, (bx + 1) * block); ++x) {
                for (let c = 0; c < 3; ++c) sums[c] += image.data[(y * image.width + x) * 4 + c];
                ++count;
            }
        }
        const [r, g, bl] = sums.map((sum) => Math.floor(sum / count));
        return Math.floor((r * 11 + g * 16 + bl * 5) / 32);
    };
    let largest = 0;
    let at = { x: 0, y: 0 };
    for (let by = 0; by < Math.ceil(a.height / block); ++by) {
        for (let bx = 0; bx < Math.ceil(a.width / block); ++bx) {
            const d = Math.abs(brightness(a, bx, by) - brightness(b, bx, by));
            if (d > largest) {
                largest = d;
                at = { x: bx * block + Math.floor(block / 2), y: by * block + Math.floor(block / 2) };
            }
        }
    }
    return { largest, at };
}

module.exports = { blockDifference, comparePictures, compareRenders, kTolerance };
