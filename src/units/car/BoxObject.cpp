/*
 * Draws one slot of the car's column: a box gets the sprite of its level and its wear, while null
 * leaves the placeholder sprite or nothing.
 */
#include "units/car/BoxObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/assets/Resource.h"
#include "player/stats/CarBoxInfo.h"
#include "units/WearMarks.h"

namespace {
const RegisterComponent<BoxObject> BoxObjectType("BoxObject");
}

void BoxObject::Refresh(const CarBoxInfo* box) {
    // A box of level 3 takes the sprite Car01_Box_Lv03.
    const std::string name = box ? fmt::format("Car01_Box_Lv0{}", box->Table->Level) : TempBoxName;
    // With neither a box nor a placeholder name the image is cleared, so that no earlier sprite
    // stays in the slot.
    if (name.empty()) {
        Sprite->Image = nullptr;
    } else {
        Resource::SetTextureAtlas(*Sprite, "Car01_Atlas", name, "Car/Atlas", eAssetBundlePathType::Common);
    }
    if (box) ShowWear(*box);
}

void BoxObject::ShowWear(const CarBoxInfo& box) const {
    _wear->Show(box.CurHp, box.MaxHp());
}

void BoxObject::Fields(FieldList& fields) {
    PoolObject::Fields(fields);
    fields("Sprite", Sprite);
    fields("WeaponTf", WeaponTf);
    fields("SurvivorTf", SurvivorTf);
    fields("TempBoxName", TempBoxName);
    fields("Collider", Collider);
    fields("Wear", _wear);
}
