/*
 * Switches two lists of nodes in opposite directions from one bool; either list may be missing
 * from the template.
 */
#include "ui/widgets/Activate.h"

#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<Activate> ActivateType("Activate");

}  // namespace

void Activate::SetValue(bool value) {
    IsValue = value;
    // `Off` is applied second, so it decides for a node that is in both lists.
    SetAllActive(On, value);
    SetAllActive(Off, !value);
}

void Activate::Fields(FieldList& fields) {
    fields.Optional("On", On);
    fields.Optional("Off", Off);
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool isActive) {
    for (Node* node : nodes) {
        if (node) node->SetActive(isActive);
    }
}
