#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Template.h"
#include "engine/widgets/Canvas.h"
#include "tables/rows/GuideTables.h"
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

/// The battlefield is put together as the game runs, so only the last name of the path can be looked for.
bool IsWorldObject(std::string_view target) {
    const std::string_view name = target.substr(target.rfind('/') + 1);
    return std::ranges::any_of(Template::AllNames(), [name](const std::string& file) {
        const bool isWorld = file.starts_with("Units/") || file.starts_with("Stages/") || file.starts_with("Objects/");
        const TemplatePtr built = isWorld && file.find("/Prefabs/") != file.npos ? Template::Load(file) : nullptr;
        return built && (built->Name() == name || built->Root().FindBelow(name));
    });
}

}  // namespace

void CheckTutorials() {
    CheckEach<TutorialTableData>([](const TutorialTableData& step, const Finding& check) {
        const bool exists = step.IsTargetUI() ? IsControl(step.Target_Path) : IsWorldObject(step.Target_Path);
        check.Needs(exists, "there is no node {}", step.Target_Path);
    });
}
