/*
 * Creates a uniquely named folder, writes files below it and deletes the tree on destruction.
 */
#include "engine/base/TempFolder.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scrapline-XXXXXX";
    // mkdtemp replaces the X's in place.
    if (!mkdtemp(pattern.data())) Log::Fatal("cannot make a temporary folder");
    _root = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

Path TempFolder::Write(const Path& file, std::string_view contents) const {
    const Path path = _root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}
