/*
 * Runs the widgets of the battle HUD and the floating damage numbers, reusing both through pools.
 * `Take` supplies a widget from the pool of its class or clones a prefab, and `OnAfterFrame`
 * updates the active ones and returns the finished to their pool. Damage numbers move likewise
 * between `_activeFont` and `_idleFont`.
 */
#include "ui/hud/UIHUD.h"

#include <ranges>

#include "battle/flow/PlayManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/text/Fonts.h"
#include "engine/time/Time.h"
#include "framework/events/ObserverManager.h"
#include "ui/UIManager.h"
#include "ui/hud/DamageNumber.h"

namespace {

const RegisterComponent<UIHUD> UIHUDType("UIHUD");

template <class T>
T* Pop(std::vector<Handle<T>>& stack) {
    if (stack.empty()) return nullptr;
    T* top = stack.back();
    stack.pop_back();
    return top;
}

}  // namespace

void UIHUD::Init(const OpenData& data) {
    UIScreen::Init(data);
    CanvasRect = UIManager::Instance().GetCanvasRect(eCanvasType::HUD);
    // The prefabs are hidden and serve only as sources for clones.
    for (UIBaseHUD* prefab : Prefabs) prefab->Deactive(false);
    DamagePrefab->GetNode().SetActive(false);
}

void UIHUD::Release() {
    UIScreen::Release();
    for (UIBaseHUD* widget : ActiveList | std::views::reverse) widget->Release();
}

void UIHUD::RefreshLanguage() {
    // Only outside battle state other than the lobby is there nothing to do: the weapon slots are
    // told to write their texts again just while `IsLobby` holds.
    if (PlayManager::Instance().IsLobby()) ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
}

// The widget is neither activated nor entered in `ActiveList` here; the caller has to do both for
// it to be updated.
UIBaseHUD* UIHUD::Take(std::type_index widgetClass) {
    if (UIBaseHUD* idle = Pop(PoolList[widgetClass])) return idle;

    // The dynamic class must match exactly, so asking for `UIHUD_BossHP` never yields the derived
    // `UIHUD_BarrackHP`.
    const auto prefab = std::ranges::find(
        Prefabs, widgetClass, [](const UIBaseHUD* candidate) { return std::type_index(typeid(*candidate)); });
    if (prefab == Prefabs.end()) {
        Log::Error("the HUD has no widget of the class {}", widgetClass.name());
        return nullptr;
    }
    auto* widget = (*prefab)->GetNode().Clone(Parent).Get<UIBaseHUD>();
    widget->GetNode().ResetPlacement();
    widget->MainCam = UIManager::Instance().WorldCam();
    widget->CanvasRect = CanvasRect;
    widget->Init({});
    return widget;
}

void UIHUD::OnAfterFrame() {
    RetireNumbers(Time::Now());
    // Runs backwards so that erasing is harmless: removing index 2 of 5 shifts only 3 and 4, which
    // have had their turn.
    for (size_t i = ActiveList.size(); i-- > 0;) {
        UIBaseHUD& widget = *ActiveList[i];
        if (widget.HUDUpdate()) continue;
        ActiveList.erase(ActiveList.begin() + static_cast<ptrdiff_t>(i));
        PoolList[typeid(widget)].emplace_back(widget);
        widget.Deactive(true);
    }
}

void UIHUD::CreateDamageFont(Vec3 worldPos, std::string_view value) {
    if (!UIManager::Instance().WorldCam()) return;
    const Vec2 position = ToCanvas(worldPos);
    // The same text close to a number still showing is dropped, so repeated equal hits do not pile
    // up.
    const bool repeats = std::ranges::any_of(_activeFont, [&](const DamageNumber* number) {
        return glm::distance(number->GetNode().LocalPosition(), position) < _damFontProximityThreshold &&
               number->Text() == value;
    });
    if (!repeats) Spawn(position, value);
}

void UIHUD::PreloadFonts(Vec3 worldPos) {
    constexpr std::string_view Digits = "0123456789";
    Fonts::Get().AddCharacters(Digits);
    if (!UIManager::Instance().WorldCam()) return;
    // Nothing is retired during the loop, so it leaves at least `PreloadCount` numbers in
    // existence.
    for (int i = 0; i < PreloadCount; ++i) Spawn(ToCanvas(worldPos), Digits);
    // No end time lies beyond infinity, so every active number goes to the idle list at once.
    RetireNumbers(std::numeric_limits<double>::infinity());
}

Vec2 UIHUD::ToCanvas(Vec3 worldPos) const {
    return (Vec2(UIManager::Instance().WorldCam()->WorldToViewportPoint(worldPos)) - 0.5f) * CanvasRect->Size();
}

void UIHUD::Spawn(Vec2 position, std::string_view text) {
    // Cloned only when no idle number is left, so the pool grows to the largest count shown
    // together.
    DamageNumber* number = Pop(_idleFont);
    if (!number) number = DamagePrefab->GetNode().Clone(&GetNode()).Get<DamageNumber>();
    number->Show(position, text);
    _activeFont.emplace_back(number);
}

void UIHUD::RetireNumbers(double now) {
    std::erase_if(_activeFont, [&](DamageNumber* number) {
        if (number->IsAlive(now)) return false;
        number->GetNode().SetActive(false);
        _idleFont.emplace_back(number);
        return true;
    });
}

void UIHUD::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Parent", Parent);
    fields("DamagePrefab", DamagePrefab);
    fields("Prefabs", Prefabs);
    fields("DamFontProximityThreshold", _damFontProximityThreshold);
}
