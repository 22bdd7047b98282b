#pragma once

#include "engine/base/Files.h"

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const Path& Root() const { return _root; }
    /// Writes a file below the folder and returns its path.
    Path Write(const Path& file, std::string_view contents) const;

private:
    Path _root;
};
