#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

/// Things that can stand where a file is expected, for the tests of what refuses them, and a look at a folder that
/// opens none of them. The device nodes are the test's own, made in a folder that it names: a fault that replaced or
/// wrote through one must never reach the system's.
struct OddFile {
    std::string_view name;  // what the test calls it
    /// What a refusal says of it at `at`, with `{}` for the device node it links to, if any.
    std::string_view words;
    /// Makes it at `at`, with any device node in `nodes`. Empty when it was made; otherwise why it cannot be, for a
    /// skip.
    std::function<std::string(const Path& at, const Path& nodes)> make;

    /// A named pipe, a socket, a folder, a null device node, links to a null and a zero device node, and a link to the
    /// system's zero device, which is only ever read.
    static const std::vector<OddFile>& All();
};

/// Every entry below `root`, by its path from there: a file with its contents, and otherwise its kind (a folder, a
/// link and where it leads, a named pipe, a socket, a device and its number). Opens nothing but regular files.
std::map<std::string, std::string> Survey(const Path& root);

/// Runs `work` in a copy of this process and gives back what it returned, or, when the copy has not finished within
/// `patience` or holds more than a gigabyte, says so and kills it: a test that would hang on a named pipe, or read a
/// device without end, fails.
std::string InCopy(const std::function<std::string()>& work, std::chrono::seconds patience = std::chrono::seconds(10));
