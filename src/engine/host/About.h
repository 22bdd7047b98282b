#pragma once

#include <string>
#include <string_view>

/// What the program is, and what it runs on.
namespace About {

/// As in "1.4.2".
std::string_view Version();
/// As in "Linux 6.1.0 x86_64".
std::string OperatingSystem();

}  // namespace About
