/*
 * Lists the results of a level-up with a sound, and holds off the back key for a moment so that
 * they are seen.
 */
#include "screens/collection/survivors/UIPopupSurvivorLvupResult.h"

#include "engine/time/Time.h"
#include "framework/sound/GameSoundManager.h"

namespace {

const RegisterComponent<UIPopupSurvivorLvupResult> UIPopupSurvivorLvupResultType("UIPopupSurvivorLvupResult");

}  // namespace

void UIPopupSurvivorLvupResult::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const auto* levelups = data.As<Lvups::Data>();
    if (!levelups) return;

    // A copy, because the rows read it whenever the scroll fills them.
    _results = levelups->Results;
    // Opened at 12.0 seconds, the popup refuses the back key until 12.5.
    DelayTime = Time::Real() + MinShowTime;
    RefreshScrollDO(static_cast<int>(_results.size()));
    GameSoundManager::Instance().Play2D(GameSoundManager::LvUP);
}

bool UIPopupSurvivorLvupResult::IsDeactiveABB() {
    return Time::Real() >= DelayTime;
}
