#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Bakes each folder of `<content>/art` to `<out>/art/<Atlas>/`: an `index.xml` and its pages, which are premultiplied
/// RGBA in a Zstandard frame. Atlases whose sources have not changed are left alone. Returns the errors.
std::vector<std::string> BakeArt(const std::filesystem::path& content, const std::filesystem::path& out);
