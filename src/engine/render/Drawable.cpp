/*
 * Sets a drawable's layer by name, relying on a failed parse to leave the layer alone, and lists
 * layer and order as fields.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace {
const RegisterComponent<SortingGroup> SortingGroupType("SortingGroup");
}

void Drawable::SetSortingLayer(std::string_view name) {
    if (!Parse(name, Layer)) Log::Error("there is no sorting layer \"{}\"", name);
}

void Drawable::Fields(FieldList& fields) {
    fields("Layer", Layer);
    fields("Order", SortingOrder);
}
