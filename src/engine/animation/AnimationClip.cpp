/*
 * Reads animation clips from XML and registers their loader. LoadClip passes a document to
 * AnimationClip::Read, which hands each child to ReadTrack or ReadEvent, and ParseKeys turns a
 * track's text into a curve. Mistakes are reported while reading goes on; LoadClip compares the
 * report count before and after, so a single report rejects the clip. Length and loop flag have to
 * be read before the children, which are checked against them.
 */
#include "engine/animation/AnimationClip.h"

#include <optional>

#include "engine/assets/Xml.h"
#include "engine/render/sprites/Sprite.h"

namespace {

/// What an attribute of a <Track> moves.
constexpr std::pair<std::string_view, Channel> Attributes[] = {
    {"x", Channel::X},          {"y", Channel::Y},       {"rot", Channel::Rotation}, {"scale", Channel::ScaleX},
    {"scale", Channel::ScaleY}, {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY},    {"tint", Channel::Red},
    {"tint", Channel::Green},   {"tint", Channel::Blue}, {"alpha", Channel::Alpha},  {"active", Channel::Active},
    {"sprite", Channel::Frame}};

// A sprite key's value is its index in sprites, taken before the slot is added, so the first key
// gets 0 and the second 1. A tint is parsed anew for each colour channel, which keeps just its own
// component.
bool ParseValue(std::string_view text, Channel channel, std::vector<const Sprite*>& sprites, float& value) {
    if (channel == Channel::Frame) {
        value = static_cast<float>(sprites.size());
        return Parse(text, sprites.emplace_back());
    }
    if (channel >= Channel::Red && channel <= Channel::Blue) {
        Color color;
        if (!Parse(text, color)) return false;
        value = channel == Channel::Red ? color.r : channel == Channel::Green ? color.g : color.b;
        return true;
    }
    return Parse(text, value);
}

/// Either every key is "seconds:value" or none is. Nothing when a key is malformed, out of order or past the end.
std::optional<AnimationClip::Track> ParseKeys(std::string_view text, Channel channel, Curve::Blend blend,
                                              const AnimationClip& clip) {
    const std::vector<std::string_view> words = Split(text);
    const bool isTimed = text.find(':') != text.npos;
    // Values that are never blended get an equal share of the clip each; the others are the ends of equal spans.
    const bool isStepped = channel >= Channel::Active || blend == Curve::Blend::Step;
    // In a clip of 2 seconds, four stepped keys start at 0, 0.5, 1 and 1.5, while four blended
    // ones fall at 0, 0.67, 1.33 and 2. A lone key counts as one span, since zero spans would
    // divide by zero below.
    const size_t spans = isStepped || words.size() == 1 ? words.size() : words.size() - 1;

    std::vector<Curve::Key> keys;
    std::vector<const Sprite*> sprites;
    for (std::string_view word : words) {
        Curve::Key key{clip.length * (static_cast<float>(keys.size()) / static_cast<float>(spans))};
        if (isTimed) {
            const size_t colon = word.find(':');
            if (colon == word.npos || !Parse(word.substr(0, colon), key.time)) return std::nullopt;
            word.remove_prefix(colon + 1);
        }
        // Times must rise strictly, so two keys at one time are refused. A key exactly at the end
        // is allowed, as the last of the evenly spaced blended keys falls there.
        if (key.time < 0 || key.time > clip.length || (!keys.empty() && key.time <= keys.back().time))
            return std::nullopt;
        if (!ParseValue(word, channel, sprites, key.value)) return std::nullopt;
        keys.push_back(key);
    }
    if (keys.empty()) return std::nullopt;
    // Set only when a looping clip has keys at both ends, where the end of one round is the start
    // of the next.
    const bool wraps = clip.loops && keys.front().time == 0 && keys.back().time == clip.length;
    return AnimationClip::Track{"", channel, Curve(std::move(keys), isStepped ? Curve::Blend::Step : blend, wraps),
                                std::move(sprites)};
}

Curve::Blend ReadEase(const XmlElement& element) {
    const std::string_view ease = element.Text("ease");
    if (ease == "linear") return Curve::Blend::Linear;
    if (ease == "step") return Curve::Blend::Step;
    // An unknown ease is reported and then read as smooth; an absent one is smooth without a
    // report.
    if (!ease.empty() && ease != "smooth") element.ReportBadValue("ease", ease);
    return Curve::Blend::Smooth;
}

void ReadTrack(const XmlElement& element, AnimationClip& clip) {
    element.AllowOnly(
        {"node", "ease", "phase", "x", "y", "rot", "scale", "sx", "sy", "tint", "alpha", "active", "sprite"});
    std::vector<std::string_view> nodes = Split(element.Text("node"), " ,");
    if (nodes.empty() && element.Find("active")) return element.Report("an animator cannot switch its own node off");
    // An empty name stands for the animator's own node, which is why "active" without a node is
    // refused above.
    if (nodes.empty()) nodes.emplace_back();
    float phase = 0;
    if (element.Read("phase", phase) && !clip.loops) element.Report("only a clip that loops can have a phase");
    const Curve::Blend blend = ReadEase(element);

    // An attribute listed more than once gives a track for each of its channels: a tint on two
    // nodes adds six tracks.
    for (const auto& [attribute, channel] : Attributes) {
        const std::string* text = element.Find(attribute);
        if (!text) continue;
        std::optional<AnimationClip::Track> track = ParseKeys(*text, channel, blend, clip);
        if (!track) return element.ReportBadValue(attribute, *text);
        // Only the fraction of the phase counts, so 1.25 equals 0.25, and -0.25 becomes 0.75, a
        // lead of 1.5 seconds in a clip of 2.
        track->lead = (phase - std::floor(phase)) * clip.length;
        for (std::string_view node : nodes) {
            track->node = node;
            clip.tracks.push_back(*track);
        }
    }
}

void ReadEvent(const XmlElement& element, AnimationClip& clip) {
    element.AllowOnly({"at", "name"});
    AnimationClip::Event event{0, std::string(element.Text("name"))};
    // Both ends of the clip are valid times, and a missing "at" fails like one out of range.
    if (!element.Read("at", event.time) || event.time < 0 || event.time > clip.length || event.name.empty()) {
        return element.Report("an <Event> needs a name, and a time within its clip");
    }
    clip.events.push_back(std::move(event));
}

AssetPtr LoadClip(const std::string& file) {
    const XmlElement* element = Assets::Get().Document(file);
    if (!element) return nullptr;
    const int reportsBefore = XmlElement::ReportCount();
    if (element->name != "Clip") element->Report("expected a single <Clip>");
    const auto clip = AnimationClip::Read(*element);
    if (clip->name.empty()) clip->name = Path(file).stem();
    return XmlElement::ReportCount() == reportsBefore ? clip : nullptr;
}

const RegisterAssetKind ClipKind("clip", LoadClip);

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Read(const XmlElement& element) {
    element.AllowOnly({"name", "length", "loop", "state", "next", "fade", "speed", "layer", "only"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = element.Text("name");
    element.Read("loop", clip->loops);
    // A bad length is not stored, so the children are still checked against the clip's initial
    // length.
    if (float length; element.Read("length", length) && length > 0) {
        clip->length = length;
    } else {
        element.Report("a <Clip> needs a length above 0");
    }
    for (const XmlElement& child : element.children) {
        if (child.name == "Track") {
            ReadTrack(child, *clip);
        } else if (child.name == "Event") {
            ReadEvent(child, *clip);
        } else {
            child.Report("expected a <Track> or an <Event>");
        }
    }
    // Events may be written in any order; those at the same time keep the order they were written
    // in.
    std::ranges::stable_sort(clip->events, {}, &Event::time);
    return clip;
}
