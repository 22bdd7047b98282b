/*
 * Steps through UTF-8 by byte offset, with ICU's macros to decode and to tell trail bytes.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const char* bytes = text.data();
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return static_cast<char32_t>(character);
}

// Skips back over trail bytes without decoding, so it expects `offset` to lie on a character
// boundary.
std::size_t Utf8::Previous(std::string_view text, std::size_t offset) {
    while (offset > 0 && U8_IS_TRAIL(text[--offset])) continue;
    return offset;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}
