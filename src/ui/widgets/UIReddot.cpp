/*
 * Shows or hides a badge's dot from the kinds it watches, on enabling and on red dot events, each
 * as the template allows. Both ways end in `Refresh`, which tests the content gate first and then
 * the kinds.
 */
#include "ui/widgets/UIReddot.h"

#include "engine/scene/Fields.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "ui/widgets/ContentGates.h"

namespace {

const RegisterComponent<UIReddot> UIReddotType("UIReddot");

}  // namespace

void UIReddot::OnEnable() {
    if (!HasPlayerRecord()) return;
    if (_isEnableRun) Refresh();
    if (_isAddEvent)
        ObserverManager::Instance().AddListener<eObserverType::Update_RedDot>(this, &UIReddot::OnEventReddot);
}

void UIReddot::OnDisable() {
    if (!_isAddEvent || !ObserverManager::IsLoad()) return;
    ObserverManager::Instance().RemoveListener<eObserverType::Update_RedDot>(this, &UIReddot::OnEventReddot);
}

void UIReddot::Refresh() {
    ShowDot(!IsGated() && std::ranges::any_of(_types, IsRedDot));
}

void UIReddot::OnEventReddot(eRedDotType dotType) {
    // The event only says that a kind may have changed, so all kinds are tested again: if PASS is
    // over while SHOP still holds, the dot stays.
    if (std::ranges::count(_types, dotType) > 0) Refresh();
}

bool UIReddot::IsGated() const {
    const auto isUnlocked = [](eContentType content) { return Utility::Unlock(FindUnlockRow(content)); };
    // An empty list gates nothing. With two contents listed, a single unlocked one opens the gate.
    return !_unLockContents.empty() && std::ranges::none_of(_unLockContents, isUnlocked);
}

void UIReddot::Fields(FieldList& fields) {
    fields("DotObj", _dotObj);
    fields("Types", _types);
    fields("IsEnableRun", _isEnableRun);
    fields("IsAddEvent", _isAddEvent);
    fields("UnLockContents", _unLockContents);
}
