#pragma once

#include <cstddef>
#include <string_view>

/// Steps through UTF-8 text.
namespace Utf8 {

/// Decodes the character at `offset` and moves past it. A malformed sequence reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);

/// The offset of the character that ends at `offset`; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);

/// The number of characters.
std::size_t Length(std::string_view text);

}  // namespace Utf8
