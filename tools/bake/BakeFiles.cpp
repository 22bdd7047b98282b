/*
 * Reads source files whole and replaces baked files by way of a renamed partial one, turning
 * stream failures into BakeError.
 */
#include "BakeFiles.h"

#include <fstream>
#include <sstream>

#include "BakeError.h"

std::string ReadSource(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file, 1, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteBaked(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check below also sees a write that fails only
    // at the end.
    stream.close();
    if (!stream) throw BakeError(file, 1, "cannot be written");
    std::filesystem::rename(partial, file);
}
