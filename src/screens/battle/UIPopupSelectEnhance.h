#pragma once

#include <memory>
#include <vector>

#include "ui/lists/UIScroll.h"

class CarBoxInfo;
class Image;
class Label;
struct EnhanceAbilityTableData;

namespace Enhance {

struct Data : IUIMonoData {
    std::shared_ptr<CarBoxInfo> Target;  // the box whose weapon gains a level
};

}  // namespace Enhance

/// One enhancement on offer.
class UISelectEnhanceSlot final : public UIBaseSlot {
public:
    void Set(std::string_view weaponNameKey, const EnhanceAbilityTableData& table);

    void Fields(FieldList& fields) override;

private:
    Handle<Label> Name, Desc;
    Handle<Image> Icon;
};

/// The choice that comes with a weapon's new level. It closes only by a pick, which pays for the level.
class UIPopupSelectEnhance final : public UIScreen<eUIType::Enhance, UIMonoScroll<UISelectEnhanceSlot>> {
public:
    /// Those on offer, in the order of their cells.
    const std::vector<const EnhanceAbilityTableData*>& Candidates() const { return Tables; }

    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override { return Tables.empty(); }
    void OnClick(std::string_view key) override;
    void OnClickSlot(int idx) override;
    void OnSetSlot(UISelectEnhanceSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    /// Says whether there are more candidates than those drawn.
    bool Draw();

    std::vector<Handle<Image>> SelectEnhanceIcons;  // what the weapon has already
    Handle<Label> Title;
    Handle<Node> RerollObj;

    std::vector<const EnhanceAbilityTableData*> Tables;  // emptied by the pick
    std::shared_ptr<CarBoxInfo> Target;
};
