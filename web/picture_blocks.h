// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' SVG, which the page carries as data blocks of their own
// ("Image5-data") after its program, in the order a run shows them. A
// picture gets its source the first time it is shown or is about to be, so
// the page starts without drawing the pictures no one sees yet.
// The program runs as soon as it has arrived, while the pictures may still
// be coming in: a picture asked for before its block has arrived whole
// keeps its box empty and gets its source the moment the block is there.
#pragma once

#include <emscripten/val.h>

#include <vector>

namespace quiz::web {

class PictureBlocks {
public:
    // Gives `picture` (its img element) its source now, or once its block
    // has arrived.
    void load(const emscripten::val &picture);

    // Gives the waiting pictures whose blocks have arrived their sources;
    // for each time the page grows while it comes in.
    void pageGrew();

private:
    std::vector<emscripten::val> waiting_;
};

// Calls pageGrew on `blocks` each time the page grows, while it is coming
// in; nothing where it has arrived whole.
void watchPageArrive(PictureBlocks &blocks);

} // namespace quiz::web
