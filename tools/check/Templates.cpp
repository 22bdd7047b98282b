#include <set>

#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/animation/Animator.h"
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

/// The first element below `element` that names a node so, or null.
const XmlElement* ElementOf(const XmlElement& element, std::string_view nodeName) {
    for (const XmlElement& child : element.children) {
        if (child.Text("name") == nodeName) return &child;
        if (const XmlElement* found = ElementOf(child, nodeName)) return found;
    }
    return nullptr;
}

/// Degrees between the lowest and the highest angle that a track of rotation reaches.
float SweepOf(const AnimationClip& clip, const AnimationClip::Track& track) {
    constexpr int Steps = 64;
    float low = track.curve.At(0), high = low;
    for (int step = 1; step <= Steps; ++step) {
        const float angle = track.curve.At(clip.length * float(step) / Steps);
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    return high - low;
}

/// How far the middle of a node's rectangle lies from its pivot, as a share of its size. A sprite in the world turns
/// about the pivot that its art gives it on purpose, where a limb hangs or a thrown thing's weight is.
float OffCentre(const Node& node) {
    const Vec2 size = node.Size();
    if (size.x <= 0 && size.y <= 0) return 0;
    return glm::length(node.LocalRect().Center()) / std::max(size.x, size.y);
}

/// A picture on a canvas that a clip turns all the way round circles about any point off its middle, and slides off
/// its place: an anchor at an edge moves the pivot there too.
/// A track that names its node was written for it; one that names none moves whatever node plays it, so it counts
/// only in the clip that the animator starts in.
void CheckTurnsIn(const std::string& name, const Node& root) {
    constexpr float MostOffCentre = 0.02f;
    for (const Animator* animator : root.AllBelow<Animator>()) {
        const Node& owner = animator->GetNode();
        const AnimationClip* first = animator->StartClip();
        for (const AnimationClip* clip : animator->Clips()) {
            for (const AnimationClip::Track& track : clip->tracks) {
                if (track.node.empty() && clip != first) continue;
                if (track.channel != Channel::Rotation || SweepOf(*clip, track) < 360) continue;
                const Node* turned = track.node.empty() ? &owner : owner.FindBelow(track.node);
                if (!turned || OffCentre(*turned) <= MostOffCentre) continue;
                // The node may come from a template that this one uses; the root's line then stands for it.
                const XmlElement* document = Assets::Get().Document(TemplateFile(name));
                const XmlElement* element = document ? ElementOf(*document, turned->Name()) : nullptr;
                if (!element) element = document;
                Log::Error("{}:{}: {}: the clip {} turns it all the way round about a point off its middle",
                           TemplateFile(name), element ? element->line : 1, turned->FullPath(), clip->name);
            }
        }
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
        const TemplatePtr built = Template::Load(name);
        if (!built) continue;
        CheckNamesIn(name, built->Root());
        CheckTurnsIn(name, built->Root());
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
