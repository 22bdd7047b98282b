#pragma once

#include <string>

/// A new random UUID, in its 36-character lower-case form.
std::string NewUUID();
