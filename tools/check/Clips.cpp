#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "units/survivors/UnitModel.h"

namespace {

void CheckEnemy(const EnemyTableData& enemy, const Finding& check) {
    // A missing template or skill is reported with the other references.
    const std::string path = "Units/Enemys/Prefabs/" + enemy.Path;
    const TemplatePtr model = Template::Exists(path) ? Template::Load(path) : nullptr;
    const auto* skill = RowOf<SkillTableData>(enemy.Skill_01);
    if (!model || !skill) return;

    const Animator* animator = model->Root().Get<Animator>();
    const auto has = [&](const char* suffix) { return animator && animator->FindClip(enemy.AniName + suffix); };
    const auto needs = [&](const char* suffix) {
        check.Needs(has(suffix), "there is no clip {}{}", enemy.AniName, suffix);
    };
    needs("_RUN");
    if (skill->Type == eSkillType::ATTACK && !has("_LATK")) needs("_ATK");
    if (skill->Type == eSkillType::SPAWN_BOMB_MAN) {
        for (const char* suffix : {"_SKILL", "_SKILL_LOOP", "_SKILL_END"}) needs(suffix);
    }
}

/// The survivors' heads and bodies load clips by name from these folders.
constexpr std::array SurvivorParts{"Heads", "Bodys"};

void CheckGun(const GunTableData& gun, const Finding& check) {
    if (gun.SlotType != GunTableData::MainSlot) return;
    for (const auto& [type, typeName] : EnumMembers<eModelAniType>) {
        if (!FirstRow<SurvivorTableData>([type = type](const auto& row) { return row.AniType == type; })) continue;
        for (const char* part : SurvivorParts) {
            const std::string file = fmt::format("animations/{}/{}_{}.xml", part, gun.Ani, typeName);
            check.Needs(std::filesystem::exists(Assets::Get().ContentFolder() / file), "there is no clip {}", file);
        }
    }
}

/// The game loads every clip of those folders as it starts, with the survivors' other art, whether a row names it or
/// not. This loads them as it does, so that a broken one is reported with its file and line.
void CheckSurvivorClips() {
    for (const char* part : SurvivorParts) {
        std::error_code absent;
        for (const auto& file :
             std::filesystem::directory_iterator(Assets::Get().ContentFolder() / "animations" / part, absent)) {
            const std::string name = file.path().stem();
            if (!Assets::Get().LoadNow(fmt::format("Assets/{}", UnitModel::ClipPath(part, name))))
                Log::Error("animations/{}/{}:1: it does not load as a clip", part, file.path().filename().string());
        }
    }
}

}  // namespace

void CheckClips() {
    CheckEach<EnemyTableData>(CheckEnemy);
    CheckEach<GunTableData>(CheckGun);
    CheckSurvivorClips();
}
