/*
 * Switches between the lobby's tabs, which are children of one node, and treats the tab bar's
 * `CurID` as the one record of which tab is current. `Init` collects the tabs and initialises
 * them; after that the tab bar, the back key and `RefreshUI` change tabs through `OnTap`, which
 * closes the old tab and refreshes the new one. Questions such as where coins fly to are passed on
 * to the current tab. The sliding menu is independent of the tabs and is put back to closed on
 * each refresh.
 */
#include "screens/lobby/UILobby.h"

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/assets/Resource.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/lobby/UILobby_BattleReady.h"
#include "services/NotificationController.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UITap.h"

namespace {

const RegisterComponent<UILobby> UILobbyType("UILobby");

constexpr int BattleTab = static_cast<int>(ePartsType::BATTLE);

// The reference cast throws on a part that is no tab. `Init` rules that out, since it fills
// `Parts` through `ILobbyParts`.
const ILobbyParts& AsTab(const UIBase& part) {
    return dynamic_cast<const ILobbyParts&>(part);
}

void OpenNotification() {
    if (UserDataManager::Instance().NotifiCtr->IsCan()) return UIManager::Instance().ActiveUI(eUIType::Notification);
    UIManager::Instance().ShowSystemMessageByKey("NOTIFICATION_003");
}

}  // namespace

void UILobby::Init(const OpenData& data) {
    UIScreen::Init(data);
    // The ids are the values of `ePartsType`: `SHOP` is 1 and `BOSS` is 5, while 0 is `NONE` and
    // has no button.
    Tap->Init([this](int idx) { OnTap(idx); }, {1, 2, 3, 4, 5});
    // Set directly, so no tab is refreshed yet; it gives the first `RefreshUI` without a request
    // its tab.
    Tap->CurID = BattleTab;
    // `ILobbyParts` does not derive from `UIBase`, so this casts across to the part's other base
    // and skips a null result.
    for (const auto& child : CenterTf->Children()) {
        if (auto* part = dynamic_cast<UIBase*>(child->Get<ILobbyParts>())) Parts.emplace_back(part);
    }
    for (UIBase* part : Parts) part->Init({});
}

void UILobby::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const auto* request = data.As<Lobby::Data>();
    const ePartsType tab = request ? request->PageType : CurrentTab();

    ResetMenu();
    _isStage->SetValue(SceneLoadManager::Instance().CurSceneType == eSceneType::Stage);
    const std::string& portrait = UserDataManager::Instance().GetLeaderUnitInfo()->Table->Icon;
    for (Image* icon : _mainIcons) Resource::SetImage(*icon, eAtlasType::Common, portrait);

    // The tab is refreshed even when it is the current one.
    Tap->CurID = UITapGroup::NoTap;
    OnTap(static_cast<int>(tab));
}

void UILobby::Release() {
    UIScreen::Release();
    for (UIBase* part : Parts) part->Release();
}

// `Release` comes first so that the refresh does not add the tab's listeners on top of the old
// ones. Other tabs are refreshed when they are next chosen.
void UILobby::RefreshLanguage() {
    UIBase* part = Part(CurrentTab());
    if (!part || !IsActive()) return;
    part->Release();
    part->RefreshUI({});
}

bool UILobby::IsPlayingAnim() const {
    const UIBase* part = Part(CurrentTab());
    return part ? part->IsPlayingAnim() : UIScreen::IsPlayingAnim();
}

bool UILobby::IsDeactiveABB() {
    // The dim stays active until the closing fade ends, so a back key during the slide closes the
    // menu again and does not reach the tabs.
    if (_menuDoImgTarget->GetNode().IsActive()) {
        OnClick("CloseMenu");
    } else if (CurrentTab() == ePartsType::BATTLE) {
        OnClick("Option");
    } else {
        OnTap(BattleTab);
    }
    return false;
}

void UILobby::OnClick(std::string_view key) {
    if (key == "OpenMenu" || key == "CloseMenu") {
        SlideMenu(key == "OpenMenu");
    } else if (key == "Option") {
        UIManager::Instance().ActiveUI(eUIType::Option);
    } else if (key == "Notification") {
        OpenNotification();
    } else {
        UIScreen::OnClick(key);
    }
}

ePartsType UILobby::CurrentTab() const {
    return static_cast<ePartsType>(Tap->CurID);
}

void UILobby::OnTap(int idx) {
    if (idx == Tap->CurID) return;
    // Read before `SetActiveTaps`, after which `CurrentTab` gives the new tab.
    const ePartsType previous = CurrentTab();
    Tap->SetActiveTaps(idx);
    for (UIBase* part : Parts) {
        const ePartsType type = AsTab(*part).Type();
        // Closing before refreshing lets one pass reopen a tab that is both active and chosen, as
        // when `RefreshUI` has cleared `CurID`.
        if (type == previous || part->IsActive()) part->Deactive(true);
        if (type == CurrentTab()) part->RefreshUI({});
    }
}

void UILobby::RefreshCurrentUI() {
    if (UIBase* part = Part(CurrentTab())) part->RefreshUI({});
}

Vec2 UILobby::GoldPos() const {
    const UIBase* part = Part(CurrentTab());
    return part ? AsTab(*part).GoldPos() : Vec2();
}

Node* UILobby::TrashObject() const {
    const auto* battle = dynamic_cast<const UILobby_BattleReady*>(Part(ePartsType::BATTLE));
    return battle ? battle->TrashObject.Get() : nullptr;
}

UIBase* UILobby::Part(ePartsType type) const {
    for (UIBase* part : Parts) {
        if (AsTab(*part).Type() == type) return part;
    }
    return nullptr;
}

void UILobby::SlideMenu(bool isOpen) {
    Image& dim = *_menuDoImgTarget;
    // Stopping the running tweens lets a reversed menu go on from where it is: caught at alpha
    // 0.3, the dim fades from 0.3 to 0.
    Tween::KillAll(dim);
    Tween::KillAll(*_menuDoTarget);
    if (isOpen) dim.GetNode().SetActive(true);
    Tween::Value(dim, dim.Tint.a, isOpen ? MenuDimAlpha : 0, MenuTime, [&dim](float alpha) {
        dim.SetAlpha(alpha);
    }).OnComplete(dim, [&dim, isOpen] { dim.GetNode().SetActive(isOpen); });
    Tween::LocalMove(*_menuDoTarget, MenuPlace(isOpen), MenuTime);
}

// Reaches the closed state at once. The tweens go first, or a running one would overwrite the
// alpha and position set here.
void UILobby::ResetMenu() {
    Tween::KillAll(*_menuDoImgTarget);
    Tween::KillAll(*_menuDoTarget);
    _menuDoImgTarget->SetAlpha(0);
    _menuDoImgTarget->GetNode().SetActive(false);
    _menuDoTarget->SetLocalPosition(MenuPlace(false));
}

Vec2 UILobby::MenuPlace(bool isOpen) const {
    // With a canvas 1080 wide, the closed menu lies at x = -540.
    return {isOpen ? 0 : -Canvas::Width / 2, 0};
}

void UILobby::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Tap", Tap);
    fields("CenterTf", CenterTf);
    fields("MenuDoTarget", _menuDoTarget);
    fields("MenuDoImgTarget", _menuDoImgTarget);
    fields("MainIcons", _mainIcons);
    fields("IsStage", _isStage);
}
