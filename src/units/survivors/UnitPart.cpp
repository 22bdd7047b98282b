/*
 * Readies a pooled body or head for its next wearer: it looks up the nodes on first use, undoes
 * what the last wearer may have left, and shows or hides the shadow to suit the place.
 */
#include "units/survivors/UnitPart.h"

#include "engine/animation/Animator.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UnitPart> UnitPartType("UnitPart");

constexpr int OrderBehindGun = 30;

}  // namespace

void UnitPart::Set(bool isUI, bool isEditor) {
    const Node& node = GetNode();
    if (!Anim || isEditor) Anim = node.GetBelow<Animator>();
    if (!HeaderTf || isEditor) HeaderTf = node.FindBelow("Face_PivotPos");
    if (Renderers.empty() || isEditor) {
        const auto sprites = node.AllBelow<SpriteRenderer>();
        Renderers.assign(sprites.begin(), sprites.end());
    }
    // The shift is relative and the sprites keep it in the pool, so it is made once; repeated on
    // each use, the second would already put them 60 lower instead of 30.
    if (!std::exchange(_isInit, true)) {
        for (const auto& renderer : Renderers) renderer->SortingOrder -= OrderBehindGun;
    }
    if (SkinType == eSkinPartType::NONE) {
        // A node named "Body_01" is a body, and one without "Body_" counts as a head.
        SkinType = node.Name().find("Body_") != std::string::npos ? eSkinPartType::BODY : eSkinPartType::HEAD;
    }

    // Its last wearer may have been aiming, or in the middle of a quick shot.
    if (HeaderTf) HeaderTf->SetLocalRotation(0);
    if (Anim) Anim->speed = 1;
    isUI ? ConvertUI() : ConvertOrigin();

    if (SkinType != eSkinPartType::HEAD) return;
    if (!IsSick || isEditor) {
        const Node* sick = node.FindBelow("sick");
        IsSick = sick ? sick->Get<Activate>() : nullptr;
    }
    if (IsSick) IsSick->SetValue(false);
}

void UnitPart::ConvertUI() {
    if (_shadow) _shadow->SetActive(true);
}

void UnitPart::ConvertOrigin() {
    if (_shadow) _shadow->SetActive(false);
}

void UnitPart::Fields(FieldList& fields) {
    fields.Optional("GripTf", GripTf);
    fields.Optional("Shadow", _shadow);
}
