#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

/// One of the `SortingLayers`; as a template field it is written by name.
struct SortingLayer {
    int rank = 0;  // counted from the layer "Default"; higher is nearer

    bool operator==(const SortingLayer&) const = default;
};

bool Parse(std::string_view text, SortingLayer& layer);

/// The named bands in which the world is drawn.
class SortingLayers : public Service<SortingLayers> {
public:
    /// From back to front. Without a "Default" among them, the first stands in for it.
    explicit SortingLayers(std::vector<std::string> names);

    std::optional<SortingLayer> Find(std::string_view name) const;

private:
    std::vector<std::string> _names;
};
