// SPDX-License-Identifier: GPL-3.0-or-later
// A length in CSS pixels as CSS writes it, for the style sheet the build
// writes, the media queries and the sizes the page sets as it runs.
#pragma once

#include <string>

namespace quiz::web {

// "44px".
inline std::string px(int pixels) { return std::to_string(pixels) + "px"; }

} // namespace quiz::web
