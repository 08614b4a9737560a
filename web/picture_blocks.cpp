// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/picture_blocks.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <string>

namespace quiz::web {

using emscripten::val;

namespace {

val document() { return val::global("document"); }

// What a picture whose data has not arrived shows: nothing, on the white of
// its box (page.css), over the pictures below it. Without a source of its
// own, a browser would draw its stand-in for a missing image there.
constexpr const char *kEmptyBox = "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'/>";

bool pageComing() { return document()["readyState"].as<std::string>() == "loading"; }

// The picture's data block once it has arrived whole: while the page comes
// in, a block's text may still be growing until what follows it (the line
// break after it) has arrived.
val arrivedBlock(const val &picture)
{
    val block = document().call<val>("getElementById", picture["id"].as<std::string>() + "-data");
    if (block.isNull() || (block["nextSibling"].isNull() && pageComing()))
        return val::null();
    return block;
}

void giveSource(val picture, const val &block)
{
    picture.set("src",
                val("data:image/svg+xml,")
                    .call<val>("concat", val::global("encodeURIComponent")(block["textContent"])));
    block.call<void>("remove");
}

PictureBlocks *watched = nullptr;

val &pageObserver()
{
    static val observer = val::undefined();
    return observer;
}

void onPageGrows(const val & /*records*/, const val & /*observer*/)
{
    if (watched != nullptr)
        watched->pageGrew();
}

void onPageArrived(const val & /*event*/)
{
    pageObserver().call<void>("disconnect");
    if (watched != nullptr)
        watched->pageGrew();
    watched = nullptr;
}

EMSCRIPTEN_BINDINGS(picture_blocks)
{
    emscripten::function("onPageGrows", &onPageGrows);
    emscripten::function("onPageArrived", &onPageArrived);
}

} // namespace

void PictureBlocks::load(const val &picture)
{
    // A picture that has its source, or waits with the empty box's, is done.
    if (!picture["src"].as<std::string>().empty())
        return;
    if (const val block = arrivedBlock(picture); !block.isNull()) {
        giveSource(picture, block);
        return;
    }
    val(picture).set("src", std::string(kEmptyBox));
    waiting_.push_back(picture);
}

void PictureBlocks::pageGrew()
{
    auto arrived = [](const val &picture) {
        const val block = arrivedBlock(picture);
        if (block.isNull())
            return false;
        giveSource(picture, block);
        return true;
    };
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), arrived), waiting_.end());
}

void watchPageArrive(PictureBlocks &blocks)
{
    if (!pageComing())
        return;
    watched = &blocks;
    // The parser adds each block, and the line break after it, to the body.
    pageObserver() = val::global("MutationObserver").new_(val::module_property("onPageGrows"));
    val options = val::object();
    options.set("childList", true);
    pageObserver().call<void>("observe", document()["body"], options);
    // The last block is whole once the page has arrived whole.
    val once = val::object();
    once.set("once", true);
    document().call<void>("addEventListener", std::string("DOMContentLoaded"),
                          val::module_property("onPageArrived"), once);
}

} // namespace quiz::web
