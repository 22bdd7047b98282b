/*
 * Fills a tooltip with an item's text and sets it at an offset from that item, pulled back to
 * where it still fits inside its parent.
 */
#include "screens/collection/items/UIPopupItemInfo.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "screens/collection/CollectionOpenData.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UIPopupItemInfo> UIPopupItemInfoType("UIPopupItemInfo");

}  // namespace

void UIPopupItemInfo::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const auto* item = data.As<ItemInfo::UIData>();
    if (!item) return;
    _text->SetText(TableManager::Instance().GetString(item->TextKey));
    _moveTf->SetPosition(item->UiPos + _offset);
    // Half of the spare room on each axis: in a parent 1000 wide, a box 300 wide may move from
    // -350 to 350. A box larger than its parent gets 0 and stays in the middle.
    const Vec2 reach = glm::max((_moveTf->Parent()->Size() - _moveTf->Size()) * 0.5f, 0.0f);
    _moveTf->SetLocalPosition(glm::clamp(_moveTf->LocalPosition(), -reach, reach));
}

void UIPopupItemInfo::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Text", _text);
    fields("MoveTf", _moveTf);
    fields("Offset", _offset);
}
