// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a JSON string, for the programs that hand the browser tests
// what they check against.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quiz::test {

inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

} // namespace quiz::test
