/*
 * Answers the game's shared yes-or-no and how-much questions: whether content is unlocked, which
 * version is newer, whether the network may be used, what a gun level costs and which weighted
 * entry is drawn. Most answers are computed afresh from the tables and the player's records. The
 * network check may also open a notice, whose buttons act long after the call has returned.
 * Loading a skill starts asynchronous creations that report back through a callback.
 */
#include <numeric>

#include "battle/flow/PlayManager.h"
#include "engine/assets/Settings.h"
#include "engine/base/Parse.h"
#include "engine/host/About.h"
#include "engine/host/Random.h"
#include "framework/core/Core.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "platform/Http.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "services/MyAnalytics.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/SkillTables.h"
#include "ui/UIManager.h"

namespace {

constexpr int SecondsPerDay = 86400;
constexpr int GunLevelsPerPriceStep = 5;

/// Takes the first component off a dotted version.
int TakeComponent(std::optional<std::string_view>& version) {
    // The caller makes sure that `version` holds a value. Without a dot the position is npos, and
    // `substr` then takes all that is left.
    const size_t dot = version->find('.');
    int component = 0;
    if (!Parse(version->substr(0, dot), component)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", *version));
    }
    // An empty optional means that no component is left, while an empty text is a component that
    // fails to parse: "1." yields 1 and then throws.
    version = dot == version->npos ? std::nullopt : std::optional(version->substr(dot + 1));
    return component;
}

void ShowNetworkNotice(bool isPlayingMode) {
    const auto resume = [isPlayingMode] {
        if (isPlayingMode) PlayManager::Instance().OnStopGame(false);
    };
    // The closures hold copies, since a button is pressed after this function has returned.
    // `resume` is handed on to the connection attempt, so that a retry can resume the battle too.
    const auto retry = [resume] { Core::Instance().ConnectNetwork(true, true, resume); };
    const TableManager& tables = TableManager::Instance();
    UIManager::Instance().ActiveNotice(tables.GetString("CanNotNetwork"), tables.GetString("CanNotNetwork_01"), retry,
                                       tables.GetString("POPUP_CONFIRM"), resume);
}

void FillPool(const Object& owner, std::string_view folder, std::string_view name, int count,
              const std::function<void(int)>& load) {
    // Runs when a creation ends, with or without an object, so that each +1 is met by a -1 even on
    // failure. It keeps its own copy of `load`, which may be empty.
    const auto putBack = [load](PoolObject* object) {
        if (object) object->End();
        if (load) load(-1);
    };
    for (int i = 0; i < count && !name.empty(); ++i) {
        if (load) load(1);
        PoolManager::Instance().AsyncCreateObject<PoolObject>(owner, folder, name, Vec2(), eAssetBundlePathType::InGame,
                                                              putBack, true);
    }
}

}  // namespace

bool Utility::Unlock(const UnlockTableData* table) {
    if (!table) return false;
    const UserDataManager& user = UserDataManager::Instance();
    const int clearCount = user.StageInfo()->StageClearCount();
    if (table->NeedStage > 0 && clearCount < table->NeedStage) return false;
    // The barrack counts only for a player who stands exactly at the needed stage. With NeedStage
    // 3 and NeedBarrack 5, three clears also require barrack 5, while a fourth clear passes
    // without it.
    if (table->NeedBarrack > 0 && clearCount == table->NeedStage) {
        if (user.PlayData()->LastBarrackNumber < table->NeedBarrack) return false;
    }
    return table->NeedBoss <= 0 || user.BossStageInfo()->Diffculty() >= table->NeedBoss;
}

bool Utility::Unlock(int tid) {
    return Unlock(TableManager::Instance().GetTable<UnlockTableData>(tid));
}

int Utility::CompareNewVersions(std::string_view version) {
    return CompareVersions(About::Version(), version);
}

int Utility::CompareVersions(std::string_view own, std::string_view other) {
    std::optional ownRest = own, otherRest = other;
    // Components compare as numbers, so 1.10 is newer than 1.9. The first difference decides, and
    // what follows it is not even parsed.
    while (ownRest && otherRest) {
        const int ownComponent = TakeComponent(ownRest);
        const int otherComponent = TakeComponent(otherRest);
        if (ownComponent != otherComponent) return ownComponent > otherComponent ? 1 : -1;
    }
    // All shared components are equal here, so the longer version is the newer: 1.2 against 1.2.0
    // gives 0 - 1 = -1.
    return ownRest.has_value() - otherRest.has_value();
}

bool Utility::IsConnectNetwork(bool isNoticePopup, bool isPlayingMode) {
    // The address is tried only once the server time is connected.
    if (ServerTime::IsConnectTime() && Http::Get().IsReachable(Settings::Get().Text("time_url"))) return true;
    if (isNoticePopup) {
        MyAnalytics::Log("CanNotDoItNetwork");
        ShowNetworkNotice(isPlayingMode);
    }
    return false;
}

int Utility::TotalSeconds(eBuyLimitedType type) {
    switch (type) {
        case eBuyLimitedType::DAILY: return SecondsPerDay;
        case eBuyLimitedType::WEEKLY: return 7 * SecondsPerDay;
        // A month is a flat 30 days, whatever the calendar says.
        case eBuyLimitedType::MONTH: return 30 * SecondsPerDay;
        default: return 0;
    }
}

int Utility::CalGunNeedGear(int lv) {
    const TableManager& tables = TableManager::Instance();
    // The price rises once every five levels: levels 1 to 5 give 0 steps, 6 to 10 give 1. The 1.0
    // keeps the division from truncating before `floor`.
    const double steps = std::floor((lv - 1.0) / GunLevelsPerPriceStep);
    return ToInt(tables.GetValueInt("Gun_Need_Gear") + tables.GetValueInt("Gun_Need_GearP") * steps);
}

int Utility::GetProbability(std::span<const int> probabilities) {
    // The roll starts at 1 so that an entry of weight 0 cannot win. With weights 20 and 30, a roll
    // of 25 leaves 5 after the first and -25 after the second, which picks index 1.
    int roll = Random::Range(0, std::accumulate(probabilities.begin(), probabilities.end(), 0)) + 1;
    for (int i = 0; i < std::ssize(probabilities); ++i) {
        roll -= probabilities[i];
        if (roll <= 0) return i;
    }
    return -1;
}

void Utility::LoadSkills(const Object& owner, int tid, int preCount, const std::function<void(int)>& load) {
    const TableManager& tables = TableManager::Instance();
    const auto* skill = tables.GetTable<SkillTableData>(tid);
    if (!skill) return;

    // A bomber's skill holds the id of its bomb's.
    const bool isBomber = skill->Type == eSkillType::SPAWN_BOMB_MAN;
    // The bomb and its effect are created once each, whatever `preCount` is, and in addition to
    // the bomber's own objects.
    if (const auto* bomb = isBomber ? tables.GetTable<SkillTableData>(skill->AttackP) : nullptr) {
        FillPool(owner, "Skill/Prefabs", bomb->Prefab, 1, load);
        FillPool(owner, "Effect/Prefabs", bomb->HitEffect, 1, nullptr);
    }
    FillPool(owner, "Skill/Prefabs", skill->Prefab, preCount, load);
    FillPool(owner, "Effect/Prefabs", skill->HitEffect, preCount, load);
}
