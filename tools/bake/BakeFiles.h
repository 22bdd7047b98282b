#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The whole of a source file. Throws BakeError.
std::string ReadSource(const std::filesystem::path& file);

/// Replaces a baked file in one step, so that an interrupted bake leaves no half of one. Throws BakeError.
void WriteBaked(const std::filesystem::path& file, std::string_view bytes);
