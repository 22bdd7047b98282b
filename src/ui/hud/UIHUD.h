#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/UIMono.h"
#include "ui/hud/UIBaseHUD.h"

class DamageNumber;

/// The screen behind all others, which carries what follows the battle: widgets, pooled by class, and damage numbers.
class UIHUD final : public UIScreen<eUIType::HUD>, public IUIMono_RefreshLanguage {
public:
    static constexpr int PreloadCount = 50;

    bool IgnoreABB() const override { return true; }
    void Init(const OpenData& data) override;
    void Release() override;
    void RefreshLanguage() override;

    /// Null, and an error, when the template has no widget of that class.
    template <class T>
    T* CreateHUD(Node& target, const std::type_identity_t<std::function<void(T&)>>& setDatas = nullptr) {
        auto* widget = static_cast<T*>(Take(typeid(T)));
        if (!widget) return nullptr;
        widget->TargetTf = target;
        if (setDatas) setDatas(*widget);
        widget->RefreshUI({});
        ActiveList.emplace_back(widget);
        return widget;
    }
    const std::vector<Handle<UIBaseHUD>>& Widgets() const { return ActiveList; }

    /// Shows a number, unless the same one is floating nearby.
    void CreateDamageFont(Vec3 worldPos, std::string_view value);
    /// Stocks the pool of numbers, so that the first fight makes none.
    void PreloadFonts(Vec3 worldPos);

    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;

    UIBaseHUD* Take(std::type_index widgetClass);
    Vec2 ToCanvas(Vec3 worldPos) const;
    void Spawn(Vec2 position, std::string_view text);
    void RetireNumbers(double now);

    Handle<Node> Parent;  // of the widgets
    Handle<DamageNumber> DamagePrefab;
    std::vector<Handle<UIBaseHUD>> Prefabs;
    float _damFontProximityThreshold = 50;  // canvas units

    Handle<Node> CanvasRect;
    std::vector<Handle<UIBaseHUD>> ActiveList;
    std::map<std::type_index, std::vector<Handle<UIBaseHUD>>> PoolList;
    std::vector<Handle<DamageNumber>> _activeFont;
    std::vector<Handle<DamageNumber>> _idleFont;
};
