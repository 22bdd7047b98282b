#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Makes out/sounds/<name>.wav of every effect recipe (*.sox) and tune (*.abc) below content/sounds, and removes those
/// whose source is gone. docs/sound.md describes the sources. Returns the errors, each with its file and line.
std::vector<std::string> BakeSounds(const std::filesystem::path& content, const std::filesystem::path& out);
