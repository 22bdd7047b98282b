/*
 * Picks the content and baked folders: the installed one, found relative to the running program,
 * if it exists, or else the built one.
 */
#include "engine/Engine.h"

namespace {

Path InstalledOr(const char* installedName, const char* built) {
    std::error_code error;
    // On failure this gives an empty path instead of throwing.
    const Path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const Path installed = (program.parent_path() / INSTALLED_SHARE_FOLDER / installedName).lexically_normal();
    return std::filesystem::exists(installed, error) ? installed : built;
}

}  // namespace

Path EngineOptions::DefaultContentFolder() {
    return InstalledOr("content", BUILT_CONTENT_FOLDER);
}

Path EngineOptions::DefaultBakedFolder() {
    return InstalledOr("baked", BUILT_BAKED_FOLDER);
}
