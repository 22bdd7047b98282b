#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using Path = std::filesystem::path;

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const Path& file);
/// The same, saying why: `error` is cleared on success.
std::optional<std::string> ReadFile(const Path& file, std::error_code& error);

/// Replaces the file so that a crash at any moment leaves either the old or the new contents: temporary file, sync,
/// rename, sync of the folder. Creates the folder when it is missing. Returns the failure, if any.
[[nodiscard]] std::error_code WriteFileAtomically(const Path& file, std::string_view contents);

/// Every file below `folder`, sorted; with an `extension` (".xml"), only those that have it.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

/// The line, counted from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, size_t offset);
