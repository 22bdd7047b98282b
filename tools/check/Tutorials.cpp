#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Template.h"
#include "engine/widgets/Canvas.h"
#include "framework/scenes/BattleSceneLoaders.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/StageTables.h"
#include "ui/ScreenTable.h"
#include "ui/UICanvasData.h"

namespace {

/// The node below which the HUD keeps its copies of the widgets that its template has at the top.
constexpr std::string_view HudWidgets = "Widgets/";

/// Where that screen's root stands in a running game, as "Canvas_01/UI_Main/".
std::string PlaceOf(const ScreenEntry& entry, const UICanvasData& canvases, const Template& screen) {
    const Canvas* canvas = canvases.CanvasOf(entry.canvas);
    return fmt::format("{}/{}/", canvas ? canvas->GetNode().Name() : "", screen.Name());
}

bool IsControl(std::string_view target) {
    const TemplatePtr root = Template::Load("screens/Commons/CanvasData");
    const UICanvasData* canvases = root ? root->Root().Get<UICanvasData>() : nullptr;
    if (!canvases) return false;

    for (const auto& type : EnumMembers<eUIType>) {
        const ScreenEntry* entry = ScreenEntry::Find(type.value);
        const TemplatePtr screen = entry ? Template::Load(fmt::format("screens/{}", entry->path)) : nullptr;
        if (!screen) continue;
        const std::string place = PlaceOf(*entry, *canvases, *screen);
        if (!target.starts_with(place)) continue;

        std::string_view path = target.substr(place.size());
        if (type.value == eUIType::HUD && path.starts_with(HudWidgets)) path.remove_prefix(HudWidgets.size());
        return screen->Root().Find(path) != nullptr;
    }
    return false;
}

/// The game looks a scene object up by its path from the top of the scene. What has a fixed place there is the battle
/// scene and the map of each stage, each under the name of its template; the units, shots and pools that a battle adds
/// as it runs come and go, so a step cannot count on one of them.
bool IsWorldObject(std::string_view target) {
    const size_t slash = target.find('/');
    const std::string_view top = target.substr(0, slash);
    const std::string_view below = slash == target.npos ? "" : target.substr(slash + 1);

    std::vector<std::string> tops{"scenes/" + SceneController::Stage::StageSceneLoader({}).SceneName()};
    for (const auto* stage : AllRows<StageTableData>()) tops.push_back("Stages/Prefabs/" + stage->Path);
    for (const auto* stage : AllRows<BossStageTableData>()) tops.push_back("Stages/Prefabs/" + stage->Path);
    return std::ranges::any_of(tops, [&](const std::string& name) {
        const TemplatePtr built = Template::Exists(name) ? Template::Load(name) : nullptr;
        return built && built->Name() == top && (below.empty() || built->Root().Find(below));
    });
}

}  // namespace

void CheckTutorials() {
    CheckEach<TutorialTableData>([](const TutorialTableData& step, const Finding& check) {
        const bool exists = step.IsTargetUI() ? IsControl(step.Target_Path) : IsWorldObject(step.Target_Path);
        check.Needs(exists, "there is no node {}", step.Target_Path);
    });
}
