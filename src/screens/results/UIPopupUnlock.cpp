/*
 * Shows the child nodes whose names are in the list it is opened with, and refuses to close until
 * the hint has faded in. `IsDeactiveABB` and the click handler test the same closing time, which
 * each refresh sets anew.
 */
#include "screens/results/UIPopupUnlock.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "screens/RewardOpenData.h"

namespace {

const RegisterComponent<UIPopupUnlock> UIPopupUnlockType("UIPopupUnlock");

constexpr float HintTime = 0.1f;  // seconds in which the hint appears

}  // namespace

void UIPopupUnlock::RefreshUI(const OpenData& data) {
    _closeTime = Time::Real() + _closeDelay + HintTime;
    UIScreen::RefreshUI(data);

    if (const auto* unlock = data.As<Unlock::UIData>()) {
        // Commas on both sides make a name match as a whole: the list `Shop,Daily` becomes
        // `,Shop,Daily,`, where `,Shop,` is found but `,Sho,` is not. A space after a comma in the
        // list would prevent the match.
        const std::string names = fmt::format(",{},", unlock->NewContents);
        for (const auto& content : _contentsTf->Children()) {
            content->SetActive(names.find(fmt::format(",{},", content->Name())) != std::string::npos);
        }
    }

    Tween::KillAll(*_tabToClose);
    _tabToClose->Alpha = 0;
    Tween::Fade(*_tabToClose, 1, HintTime).SetDelay(_closeDelay);
}

bool UIPopupUnlock::IsDeactiveABB() {
    return _closeTime <= Time::Real();
}

void UIPopupUnlock::OnClickClose() {
    if (IsDeactiveABB()) UIScreen::OnClickClose();
}

void UIPopupUnlock::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("ContentsTf", _contentsTf);
    fields("TabToClose", _tabToClose);
    fields("CloseDelay", _closeDelay);
}
