/*
 * Shows damage numbers and flies currency effects to their counters, crediting the amount when the
 * effect ends. Effects move between two lists: `PoolParticleImgs` holds the hidden ones,
 * `ActiveParticleImgs` those in flight. A request takes one from the pool, or waits in
 * `_waitingFlies` while another is loaded. When an effect cannot be shown, the amount is credited
 * without a flight, so the player does not lose it.
 */
#include "battle/flow/PlayManager.h"
#include "engine/widgets/Image.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "ui/UIManager.h"
#include "ui/hud/ParticleImage.h"

namespace {

constexpr std::string_view FlyTemplate = "Effect/Prefabs/AttractorBurst";
constexpr int PreparedFlies = 50;

std::string_view IconOf(eActionCostType costType) {
    switch (costType) {
        case eActionCostType::GOLD: return "Itemicon_Coin_Gold_Dollar";
        case eActionCostType::ENERGY: return "Icon_energy_01";
        default: return "Icon_Gem_01";
    }
}

}  // namespace

void UIManager::CreateDamage(Vec3 worldPos, float damage) {
    UIHUD* hud = Get<UIHUD>();
    if (!hud) return;
    const std::string text = ConvertMoney::Format(damage);
    hud->CreateDamageFont(worldPos, damage > 0 ? text : "<color=#FF5656>" + text + "</color>");
}

void UIManager::OnLoadUIs(Callback endLoad) {
    Resource::AsyncLoadCommon(*this, fmt::format("{}.prefab", FlyTemplate), [this, endLoad](const TemplatePtr& source) {
        // If the template failed to load, the loop makes nothing, but `endLoad` still runs so that
        // the caller can go on.
        for (int i = 0; source && i < PreparedFlies; ++i) {
            // A new effect is parked by the same call that ends a flight: it is on no active list
            // yet, so it is just hidden and pooled.
            OnEndParticleImage(*source->Instantiate(GetCanvasRect(eCanvasType::Main)).Get<ParticleImage>());
        }
        if (endLoad) endLoad();
    });
}

void UIManager::OnRunParticleImage(eActionCostType costType, Vec2 start, Vec2 endPos, float addValue) {
    const Fly fly{costType, start, endPos, addValue};
    if (!CanvasData) return Credit(fly);
    if (!PoolParticleImgs.empty()) return Launch(fly);

    // Each waiting fly starts one load, and each finished load serves the front of the queue, so
    // flies start in the order they were asked for, whichever load ends first.
    _waitingFlies.push_back(fly);
    const auto launchNext = [this](ParticleImage* effect) {
        if (effect) {
            effect->GetNode().SetParent(GetCanvasRect(eCanvasType::Main));
            OnEndParticleImage(*effect);
        }
        // `OnStopAllParticleImages` may have credited the queue meanwhile; the new effect then
        // just stays in the pool.
        if (_waitingFlies.empty()) return;
        const Fly next = _waitingFlies.front();
        _waitingFlies.pop_front();
        effect ? Launch(next) : Credit(next);
    };
    Resource::InstantiateAsyncByArtPath<ParticleImage>(*this, eAssetBundlePathType::Common, FlyTemplate, launchNext);
}

// The pool must not be empty; both callers see to that.
void UIManager::Launch(const Fly& fly) {
    ParticleImage& effect = *PoolParticleImgs.back();
    PoolParticleImgs.pop_back();
    ActiveParticleImgs.emplace_back(effect);

    Node& node = effect.GetNode();
    // `NONE` keeps the icon and parent that the effect already has. `GOLD` flies on the `Main`
    // canvas, other types on that of the top stacked screen.
    if (fly.costType != eActionCostType::NONE) {
        Resource::SetImage(*effect.Icon, eAtlasType::Common, IconOf(fly.costType));
        const UIMono* top = fly.costType == eActionCostType::GOLD ? nullptr : GetCurUI();
        node.SetParent(GetCanvasRect(top ? top->CanvasType() : eCanvasType::Main));
    }
    node.MoveToLast();
    node.SetActive(true);
    effect.Burst(fly.start, fly.end);
    // `fly` is captured by value because the caller's record is gone by the time the effect lands.
    effect.lastParticleFinished.Set(*this, [this, &effect, fly] {
        OnEndParticleImage(effect);
        Credit(fly);
    });
}

void UIManager::OnEndParticleImage(ParticleImage& effect) {
    std::erase_if(ActiveParticleImgs, [&](const ParticleImage* running) { return running == &effect; });
    effect.GetNode().SetActive(false);
    PoolParticleImgs.emplace_back(effect);
}

// The loop relies on `Finish` running the landing handler, which takes the effect off the list.
void UIManager::OnStopAllParticleImages() {
    while (!ActiveParticleImgs.empty()) ActiveParticleImgs.front()->Finish();
    // The queue is emptied before anything is credited, so loads that finish later find nothing to
    // launch twice.
    for (const Fly& fly : std::exchange(_waitingFlies, {})) Credit(fly);
}

// Types other than `ENERGY` and `GOLD`, `NONE` included, are credited as crystal.
void UIManager::Credit(const Fly& fly) {
    Log::Debug("Done ParticleImage {}", fly.value);
    switch (fly.costType) {
        case eActionCostType::ENERGY: return PlayManager::Instance().OnAddEnergyByUI(fly.value);
        case eActionCostType::GOLD: return PlayManager::Instance().AddGold(fly.value);
        default: return UserDataManager::Instance().EndUI_AddCostValue(eCostType::CRYSTAL, fly.value);
    }
}
