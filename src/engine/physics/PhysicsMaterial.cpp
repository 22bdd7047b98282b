/*
 * Registers the loader that reads a physics material from its XML document, yielding null if there
 * is no document.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/Xml.h"

namespace {

AssetPtr LoadMaterial(const std::string& file) {
    const XmlElement* element = Assets::Get().Document(file);
    if (!element) return nullptr;
    // Comparing the count before and after rejects the whole material if reading it reported
    // anything.
    const int reportsBefore = XmlElement::ReportCount();
    auto material = std::make_shared<PhysicsMaterial>();
    element->AllowOnly({"Friction", "Bounciness"});
    element->Read("Friction", material->friction);
    element->Read("Bounciness", material->bounciness);
    return XmlElement::ReportCount() == reportsBefore ? material : nullptr;
}

const RegisterAssetKind MaterialKind("physics-material", LoadMaterial);

}  // namespace
