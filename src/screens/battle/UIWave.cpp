/*
 * Shows the car's way through a stage on a slider. `Init` takes the car and the barracks' stopping
 * points from `UnitManager`; each frame then turns the car's x into a place on the bar and shows
 * the marks of the barracks passed. Under another kind of controller the frame step does nothing.
 * The roulette mark follows an event from `Init` until `Release`.
 */
#include "screens/battle/UIWave.h"

#include "battle/field/BatchBarrackObject.h"
#include "battle/field/StageUnitController.h"
#include "battle/field/UnitManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/StageInfoData.h"
#include "tables/TableManager.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<UIWave> UIWaveType("UIWave");

}  // namespace

void UIWave::Init() {
    const UnitManager& field = UnitManager::Instance();
    UnitCtr = dynamic_cast<UnitController::Stage::StageUnitController*>(field.Ctr.get());
    Player = field.Player;
    if (UnitCtr) {
        bossPositionsX.clear();
        for (const BatchBarrackObject* place : UnitCtr->BatchBarracks) {
            // The car halts short of the barrack: one at x 20 with a stop distance of 4 gives 16.
            bossPositionsX.push_back(place->Pos().x - LocalGameData::Value().StopDistance);
        }
    }
    bossSlider->SetRange(0, 1);
    bossSlider->SetValue(0);

    const UserDataManager& user = UserDataManager::Instance();
    const int furthest = user.PlayData()->LastBarrackNumber;
    // `furthest` serves as an index into the positions, so past their end no roulette is shown.
    const bool hasRoulette = user.PlayData()->IsCanRoulet() && furthest < std::ssize(roulletPositionsX);
    _roulletTf->SetActive(hasRoulette);
    if (hasRoulette) {
        _roulletTf->SetLocalPosition(Vec2(roulletPositionsX[furthest] - 1, _roulletTf->LocalPosition().y));
        ObserverManager::Instance().AddListener<eObserverType::RouletUpdate>(this, &UIWave::OnRouletUpdate);
    }
    _rewardBox_01->SetActive(!user.StageInfo()->IsClearMiddle);
    ResetTexts();
}

void UIWave::Release() {
    ObserverManager::Instance().RemoveListener<eObserverType::RouletUpdate>(this, &UIWave::OnRouletUpdate);
}

void UIWave::ResetTexts() {
    const int number = UserDataManager::Instance().StageInfo()->RealStageClearCount;
    _stage->SetText(TableManager::Instance().GetString("BATTLE_STAGE", number));
}

float UIWave::CalculateSliderValue(float playerX) const {
    float fromX = 0, fromValue = 0;
    for (size_t i = 0; i < std::min(bossPositionsX.size(), bossSliderValues.size()); ++i) {
        // By default the marks are passed at x 19, 35 and so on. For a car at 27 the first is
        // behind, and the second gives (27 - 19) / (35 - 19) = 0.5, halfway from 0.19 to 0.344, or
        // 0.267.
        const float toX = bossPositionsX[i] + _PlayerOffset;
        // The second condition skips a stop that lies no further than the last one, which would
        // otherwise divide by zero. Left of the start, the `max` holds the share at 0.
        if (playerX <= toX && toX > fromX) {
            return std::lerp(fromValue, bossSliderValues[i], std::max((playerX - fromX) / (toX - fromX), 0.0f));
        }
        fromX = toX;
        fromValue = bossSliderValues[i];
    }
    // Past the last stop the bar rests at its last value, so that list must not be empty.
    return bossSliderValues.back();
}

void UIWave::OnAfterFrame() {
    if (!Player || !UnitCtr) return;
    bossSlider->SetValue(CalculateSliderValue(Player->Pos().x));
    // The barrack in play is not cleared yet: number 3 lights the first two marks. Marks are only
    // ever switched on here, and the `min` covers stages with more barracks than marks.
    const int cleared = UnitManager::Instance().BarracNumber() - 1;
    for (int i = 0; i < std::min<int>(cleared, _clearMarks.size()); ++i) _clearMarks[i]->SetActive(true);
}

void UIWave::OnRouletUpdate(bool isShown) {
    _roulletTf->SetActive(isShown);
}

void UIWave::Fields(FieldList& fields) {
    fields("BossSlider", bossSlider);
    fields("Stage", _stage);
    fields("RewardBox_01", _rewardBox_01);
    fields("RoulletTf", _roulletTf);
    fields("ClearMarks", _clearMarks);
    fields("BossSliderValues", bossSliderValues);
    fields("RoulletPositionsX", roulletPositionsX);
    fields("PlayerOffset", _PlayerOffset);
}
