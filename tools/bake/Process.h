#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProcessResult {
    bool succeeded;
    std::string output;  // standard output and standard error together
};

/// Runs a program from the PATH in `folder`, without a shell, and waits for it.
ProcessResult RunProcess(std::vector<std::string> arguments, const std::filesystem::path& folder);
