#pragma once

#include <string_view>
#include <vector>

/// For each byte offset of a UTF-8 text, its end included, whether a line may start there. Follows Unicode's rules,
/// with a dictionary for Thai, except that Korean words stay whole.
std::vector<bool> FindLineBreaks(std::string_view text);
