/*
 * Runs one visit to a slot machine. Opening stops the battle and shows the machine that matches
 * the player's active roulette; a push draws the outcome, taking the prize pays it, and closing
 * lets the battle go on. The outcome is fixed before the reels move, so they merely act it out.
 * `_result` carries it from the push to the payout, and while it is null there is nothing to pay.
 * After a successful push the close button stays hidden, so the way out leads through the prize.
 */
#include "screens/roulette/UIRoulette.h"

#include "battle/flow/PlayManager.h"
#include "engine/animation/Animator.h"
#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/record/BattlePlayData.h"
#include "screens/roulette/UIRouletteSlot.h"
#include "tables/rows/RouletteTables.h"

namespace {

const RegisterComponent<UIRouletteEnergy> UIRouletteEnergyType("UIRouletteEnergy");
const RegisterComponent<UIRouletteClip> UIRouletteClipType("UIRouletteClip");
const RegisterComponent<UIRoulette> UIRouletteType("UIRoulette");

constexpr float ReelDelay = 0.1f;  // seconds by which each reel lags the last

/// Every combination of symbols that has a row is equally likely. Null when none has.
const RouletteItemTableData* Draw(const RouletteTableData& machine) {
    // Keyed by the symbols, so rows that repeat a combination do not raise its chance: with 1-1-1
    // listed twice and 1-2-3 once, each comes up half the time. `emplace` keeps the first row
    // found for a combination.
    std::map<std::array<int, 3>, const RouletteItemTableData*> outcomes;
    for (const auto* row : AllRows<RouletteItemTableData>()) {
        const std::array symbols{row->Slot_01, row->Slot_02, row->Slot_03};
        const auto [lowest, highest] = std::ranges::minmax(symbols);
        // All three symbols must lie in the machine's range: for 1 to 5, the row 2-5-3 takes part
        // and 2-6-3 does not.
        if (row->Group_ID == machine.Group_ID && lowest >= machine.MinSlotValue && highest <= machine.MaxSlotValue) {
            outcomes.emplace(symbols, row);
        }
    }
    if (outcomes.empty()) return nullptr;
    // Relies on `Range` leaving out its upper bound, since an index equal to the size would land
    // on `end()`.
    return std::next(outcomes.begin(), Random::Range(0, static_cast<int>(outcomes.size())))->second;
}

void GrantClips(const RouletteItemTableData& prize, int count) {
    // The grade is the distance from `CLIP_GRADE_3` plus 3, so that type gives 3 and the enum
    // value after it gives 4. The clip types must stay consecutive and in order of grade.
    const int grade = static_cast<int>(prize.Type) - static_cast<int>(eRouletteRewardType::CLIP_GRADE_3) + 3;
    UserDataManager& user = UserDataManager::Instance();
    for (int i = 0; i < count; ++i) user.GachaClipData(eClipPartType::ALL, grade, RandomController::SharedStream);
    user.PlayData()->RewardRoulet();
    ObserverManager::Instance().OnEvent<eObserverType::RouletUpdate>(false);
}

}  // namespace

void UIRouletteParts::RefreshUI(const OpenData& data) {
    UIBase::RefreshUI(data);
    _defaultReward->SetActive(false);
    _adsReward->SetActive(false);
    _btnAds->SetActive(false);
    _btnGet->SetActive(false);
}

void UIRouletteParts::Release() {
    UIBase::Release();
    for (UIRouletteSlot* reel : _slots) reel->Release();
}

void UIRouletteParts::Push(bool isAds, const RouletteItemTableData& itemTable) {
    // Set first, because `RewardCell` picks its cell by this flag, both below and in `OnEndCall`.
    _isAds = isAds;
    _btnAds->SetActive(false);
    _btnGet->SetActive(false);
    _slots.at(0)->Push(itemTable.Slot_01, 0, nullptr);
    _slots.at(1)->Push(itemTable.Slot_02, ReelDelay, nullptr);
    // The reels start 0, 0.1 and 0.2 seconds after the push. This one alone reports back, so the
    // prize and its buttons wait for the third reel.
    _slots.at(2)->Push(itemTable.Slot_03, 2 * ReelDelay, [this] { OnEndCall(); });
    RewardCell().Value->SetText(ConvertMoney::Format(itemTable.Value));
}

void UIRouletteParts::OnEndCall() {
    _btnAds->SetActive(!_isAds);
    _btnGet->SetActive(true);
    RewardCell().SetActive(true);
}

void UIRoulette::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    if (const auto* request = data.As<Roulette::UIData>()) _rouletteObj = request->Obj;
    // Paired with the call in `OnClickClose` that passes false; the battle stands still between
    // the two.
    PlayManager::Instance().OnStopGame(true);
    _result = nullptr;
    _rouletTable = UserDataManager::Instance().PlayData()->ActiveRoulet;
    for (UIRouletteParts* machine : _machines) {
        _rouletTable && machine->Type == _rouletTable->Type ? machine->RefreshUI({}) : machine->Deactive(false);
    }
    _btnClose->SetActive(true);
    // `Spin` dereferences the table, so without an active roulette there must be no button to
    // start it.
    _btnPush->SetActive(_rouletTable != nullptr);
}

void UIRoulette::Release() {
    UIScreen::Release();
    for (UIRouletteParts* machine : _machines) machine->Release();
    _result = nullptr;
    _rouletTable = nullptr;
}

void UIRoulette::OnClickClose() {
    if (IsPlayingAnim()) return;
    DeactiveUI(true);
    PlayManager::Instance().OnStopGame(false);
}

void UIRoulette::OnClick(std::string_view key) {
    if (key == "PUSH") Spin();
    if (key == "GET") TakePrize(1);
    if (key == "ADS") TakePrize(2);
}

void UIRoulette::Spin() {
    // The button comes back with the next `RefreshUI`, which limits each opening to one push.
    _btnPush->SetActive(false);
    const auto machine = std::ranges::find_if(_machines, [](UIRouletteParts* one) { return one->IsActive(); });
    _result = machine == _machines.end() ? nullptr : Draw(*_rouletTable);
    // Returns before the close button is hidden, so the player can still leave when nothing could
    // be drawn.
    if (!_result) return Log::Error("Roulette {} has no machine or no outcome", _rouletTable->ID);
    _btnClose->SetActive(false);
    _lever->SetTrigger("Pull");
    (*machine)->Push(false, *_result);
}

void UIRoulette::TakePrize(int times) {
    // Reading and clearing the result in one step means that a second `GET` or `ADS` finds null
    // and pays nothing.
    const RouletteItemTableData* prize = std::exchange(_result, nullptr);
    if (!prize) return;
    if (_rouletteObj) _rouletteObj->End();
    // The value is an amount of energy or a number of clips, and `times` multiplies either: a
    // value of 5 pays 5 for `GET` and 10 for `ADS`.
    if (prize->Type == eRouletteRewardType::ENERGY) {
        PlayManager::Instance().OnRouletEnergy(prize->Value * times, _rewardPos->Position());
    } else {
        GrantClips(*prize, prize->Value * times);
    }
    OnClickClose();
}

void UIRouletteParts::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("Type", Type);
    fields("Slots", _slots);
    fields("DefaultReward", _defaultReward);
    fields("AdsReward", _adsReward);
    fields("BtnAds", _btnAds);
    fields("BtnGet", _btnGet);
}

void UIRoulette::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Machines", _machines);
    fields("BtnClose", _btnClose);
    fields("BtnPush", _btnPush);
    fields("RewardPos", _rewardPos);
    fields("Lever", _lever);
}
