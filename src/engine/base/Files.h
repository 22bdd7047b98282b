#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

using Path = std::filesystem::path;

/// What stands where a file is expected but is neither a file nor a folder, for which the system has an error of its
/// own. Reading a named pipe waits for a writer that may never come, a device may be read without end, and a rename
/// over any of them would replace it.
enum class NotAFile { NamedPipe = 1, Socket, Device };
template <>
struct std::is_error_code_enum<NotAFile> : std::true_type {};
/// Says "there is a named pipe where the file should be" and the like.
std::error_code make_error_code(NotAFile kind);

/// Nothing when the file cannot be read. Only a regular file is read, and nothing else is opened.
std::optional<std::string> ReadFile(const Path& file);
/// The same, saying why: `error` is cleared on success.
std::optional<std::string> ReadFile(const Path& file, std::error_code& error);

/// Replaces the file so that a crash at any moment leaves either the old or the new contents: temporary file, sync,
/// rename, sync of the folder. Creates the folder when it is missing. Returns the failure, if any; one is that the file
/// may not be replaced (see `MayReplace`).
[[nodiscard]] std::error_code WriteFileAtomically(const Path& file, std::string_view contents);

/// Nothing when a rename may replace `file`: it is missing, a regular file, or a link, which is replaced and leaves
/// what it names as it was. Otherwise what it is.
std::error_code MayReplace(const Path& file);

/// Where the links of `file` lead, followed one by one as the system does: `file` itself when it is none. With an
/// `error` when a link cannot be read or they go round.
Path LinkEnd(const Path& file, std::error_code& error);

/// Why what stands at `file` cannot be taken as a file, for the player, with what to do: "it is a named pipe, not a
/// file. Move it away, or put a file in its place.", or "it links to /dev/zero, which is a device, not a file. Point
/// the link at a file, or remove it." A link that leads nowhere may lead to a drive that is not mounted yet: "it links
/// to /media/sync/prefs.json, which is not there". Empty for a regular file, a missing one, a link to a regular file,
/// and what cannot be looked at, which reading it will explain. It only looks: nothing is opened that could block.
std::string NotAFileReason(const Path& file);

/// Every file below `folder`, sorted; with an `extension` (".xml"), only those that have it.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

/// The line, counted from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, size_t offset);
