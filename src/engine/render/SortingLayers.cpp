/*
 * Turns a layer's name into a rank by its place in the list, and leaves the caller's layer
 * untouched when the name is unknown.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

bool Parse(std::string_view text, SortingLayer& layer) {
    const std::optional<SortingLayer> found = SortingLayers::Get().Find(text);
    if (found) layer = *found;
    return found.has_value();
}

SortingLayers::SortingLayers(std::vector<std::string> names) : _names(std::move(names)) {}

std::optional<SortingLayer> SortingLayers::Find(std::string_view name) const {
    const auto layer = std::ranges::find(_names, name);
    if (layer == _names.end()) return std::nullopt;
    const auto base = std::ranges::find(_names, "Default");
    // For the names "Back", "Default" and "Front" the ranks are -1, 0 and 1.
    return SortingLayer{int(layer - (base == _names.end() ? _names.begin() : base))};
}
