/*
 * Passes Init, RefreshUI and Release on to the groups in `_parts`, after the base has handled
 * them, and writes the player's three counters on a refresh. The groups get empty open data, so
 * what the shop was opened with does not reach them.
 */
#include "screens/shop/UIShop.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"

namespace {

const RegisterComponent<UIShop> UIShopType("UIShop");

}  // namespace

void UIShop::Init(const OpenData& data) {
    UIBase::Init(data);
    for (UIBase* part : _parts) part->Init({});
}

void UIShop::RefreshUI(const OpenData& data) {
    UIBase::RefreshUI(data);
    for (UIBase* part : _parts) part->RefreshUI({});
    const UserDataManager& user = UserDataManager::Instance();
    // The amounts are read once per refresh, so a later change shows only after the next one.
    _bossKey->SetText(ConvertMoney::Format(user.BossKeyTotalCount()));
    _adSkip->SetText(ConvertMoney::Format(user.AdSkipCount()));
    _crystal->SetText(ConvertMoney::Format(user.Cash()));
}

void UIShop::Release() {
    UIBase::Release();
    for (UIBase* part : _parts) part->Release();
}

void UIShop::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("Parts", _parts);
    fields("Crystal", _crystal);
    fields("AdSkip", _adSkip);
    fields("BossKey", _bossKey);
}
