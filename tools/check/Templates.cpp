#include <set>

#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/Xml.h"
#include "engine/audio/Audio.h"
#include "ui/ScreenTable.h"
#include "ui/UIMono.h"
#include "ui/widgets/PlaySound.h"
#include "ui/widgets/UIString.h"

namespace {

void CollectUses(const XmlElement& element, std::set<std::string, std::less<>>& used) {
    if (element.name == "Use") used.emplace(element.Text("template"));
    for (const XmlElement& child : element.children) CollectUses(child, used);
}

void CheckNamesIn(const std::string& name, const Node& root) {
    const auto report = [&name](const Component& at, std::string_view kind, std::string_view missing) {
        Log::Error("{}: {}: there is no {} {}", TemplateFile(name), at.GetNode().FullPath(), kind, missing);
    };
    for (const UIString* label : root.AllBelow<UIString>()) {
        if (!label->Key.empty() && !TextExists(label->Key)) report(*label, "text", label->Key);
    }
    for (const PlaySound* player : root.AllBelow<PlaySound>()) {
        if (!AudioClip::Load(player->Sound())) report(*player, "sound", player->Sound());
    }
}

}  // namespace

void CheckTemplates() {
    const std::vector<std::string> names = Template::AllNames();
    std::set<std::string, std::less<>> used;
    for (const std::string& name : names) {
        if (const XmlElement* root = Assets::Get().Document(TemplateFile(name))) CollectUses(*root, used);
    }
    // A piece of other templates need not be whole by itself: it is checked in each of them.
    for (const std::string& name : names) {
        if (used.contains(name)) continue;
        if (const TemplatePtr built = Template::Load(name)) CheckNamesIn(name, built->Root());
    }
}

void CheckScreens() {
    for (const auto& [type, typeName] : EnumMembers<eUIType>) {
        const ScreenEntry* entry = ScreenEntry::Find(type);
        if (!entry) continue;
        const std::string name = fmt::format("screens/{}", entry->path);
        const TemplatePtr built = Template::Load(name);
        const UIMono* screen = built ? built->Root().Get<UIMono>() : nullptr;
        if (!screen || screen->UIType() != type)
            Log::Error("{}:1: its root must be the screen {}", TemplateFile(name), typeName);
    }
}
