#pragma once

#include <string_view>

#include "ui/UIType.h"

/// Where a screen stands and what it is made from.
struct ScreenEntry {
    eUIType type;
    eCanvasType canvas;
    std::string_view path;  // of its template, below content/templates/screens

    /// Null for a type that is no screen.
    static const ScreenEntry* Find(eUIType type);

    /// The common screens are cached from the start; the others are loaded when they are first opened in a scene.
    bool IsCommon() const { return path.starts_with("Commons/"); }
};
