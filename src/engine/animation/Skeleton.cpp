/*
 * Builds poses in clip terms and writes them to nodes on top of their rest pose. `Bind` gives each
 * animated node a limb and maps the tracks to limbs. For each pose, `Begin` reads the nodes and
 * starts from neutral, `Blend` and `Fade` change the pose, and `Apply` combines it with the rest
 * pose. `Apply` also records what it wrote, so that the next `Begin` can tell outside changes from
 * its own.
 */
#include "engine/animation/Skeleton.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/Paintable.h"
#include "engine/scene/Node.h"

namespace {

using enum Channel;

/// Setting a node's world position nudges its other axis by rounding; that is not a new rest pose.
constexpr float ChangeTolerance = 1e-4f;

/// The shallowest node of each name, leaving alone what belongs to other animators.
std::map<std::string_view, Node*> NodesByName(Node& root) {
    // The empty name leads to the root. Nodes are visited level by level and `emplace` keeps an
    // existing entry, so the shallowest wins.
    std::map<std::string_view, Node*> nodes{{"", &root}};
    std::vector<Node*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            nodes.emplace(child->Name(), child.get());
            // A child with its own animator can still be moved as a whole, but the nodes below it
            // are not searched.
            if (!child->Get<Animator>()) queue.push_back(child.get());
        }
    }
    return nodes;
}

}  // namespace

void Skeleton::Bind(Node& root, const std::vector<const AnimationClip*>& clips, float pixel) {
    _isBound = true;
    _pixel = pixel;
    _limbs.clear();
    _limbOfTrack.clear();
    const auto nodes = NodesByName(root);
    for (const AnimationClip* clip : clips) {
        std::vector<int>& limbs = _limbOfTrack.emplace_back();
        for (const AnimationClip::Track& track : clip->tracks) {
            const auto node = nodes.find(track.node);
            limbs.push_back(node == nodes.end() ? -1 : LimbFor(*node->second, track.channel));
        }
    }
    // The nodes must be at rest here, which is why `Unbind` calls `Rest` first. Freezing
    // afterwards gives a fade already under way a neutral pose to start from.
    for (Limb& limb : _limbs) limb.rest = limb.written = limb.Read();
    Begin();
    Freeze();
}

int Skeleton::LimbFor(Node& node, Channel channel) {
    auto limb = std::ranges::find_if(_limbs, [&](const Limb& known) { return known.node == &node; });
    // Inserting may move the limbs in memory, so tracks refer to them by index.
    if (limb == _limbs.end()) limb = _limbs.insert(limb, Limb{.node = node});
    limb->animated.set(static_cast<size_t>(channel));
    limb->isPainted |= channel >= Red && channel != Active;
    return static_cast<int>(limb - _limbs.begin());
}

void Skeleton::Unbind() {
    Rest();
    _isBound = false;
}

void Skeleton::Begin() {
    for (Limb& limb : _limbs) {
        if (!limb.node) continue;
        const Values now = limb.Read();
        for (size_t i = 0; i < NumberCount; ++i) {
            // With rest 5 and a clip adding 2, 7 was written. Reading 7 keeps the rest at 5, but
            // if code has set 9, that becomes the rest and the same clip now gives 11.
            const bool isChanged = std::abs(now.numbers[i] - limb.written.numbers[i]) > ChangeTolerance;
            if (isChanged || !limb.animated[i]) limb.rest.numbers[i] = now.numbers[i];
        }
        if (now.sprite != limb.written.sprite) limb.rest.sprite = now.sprite;

        limb.pose = limb.rest;
        // Offsets start at 0 and scales at 1, since `Apply` adds or multiplies them onto the rest
        // pose. Colour, activity and sprite keep their rest values, which clips replace.
        limb.pose[X] = limb.pose[Y] = limb.pose[Rotation] = 0;
        limb.pose[ScaleX] = limb.pose[ScaleY] = 1;
    }
}

void Skeleton::Blend(size_t index, const AnimationClip& clip, float time, float weight,
                     const std::vector<std::string>& only) {
    const std::vector<int>& limbs = _limbOfTrack[index];
    for (size_t i = 0; i < limbs.size(); ++i) {
        const AnimationClip::Track& track = clip.tracks[i];
        if (limbs[i] < 0 || (!only.empty() && std::ranges::find(only, track.node) == only.end())) continue;
        const float ahead = time + track.lead;
        // A track with a lead wraps once: at 1.5 with a lead of 0.8 in a clip of 2 seconds, it
        // reads the curve at 0.3.
        const float value = track.curve.At(ahead > clip.length ? ahead - clip.length : ahead);

        Values& pose = _limbs[limbs[i]].pose;
        // Numbers are mixed by weight. Activity and sprite cannot be mixed, so they switch over
        // once the weight reaches one half.
        if (track.channel < Active) {
            pose[track.channel] = Lerp(pose[track.channel], value, weight);
        } else if (weight >= 0.5f && track.channel == Active) {
            pose[Active] = value;
        } else if (weight >= 0.5f) {
            pose.sprite = track.sprites[ToInt(value)];
        }
    }
}

void Skeleton::Freeze() {
    for (Limb& limb : _limbs) limb.frozen = limb.pose;
}

// From 10 degrees, a frozen 350 becomes -10, so the fade turns 20 degrees instead of 340. Activity
// and sprite are not faded and change at once.
void Skeleton::Fade(float weight) {
    for (Limb& limb : _limbs) {
        // A spinning limb takes the short way round.
        limb.frozen[Rotation] =
            limb.pose[Rotation] + std::remainder(limb.frozen[Rotation] - limb.pose[Rotation], 360.0f);
        for (size_t i = 0; i < static_cast<size_t>(Active); ++i) {
            if (limb.animated[i]) limb.pose.numbers[i] = Lerp(limb.pose.numbers[i], limb.frozen.numbers[i], weight);
        }
    }
}

void Skeleton::Apply() {
    for (Limb& limb : _limbs) {
        if (!limb.node) continue;
        // Copies colour, activity and sprite as they are; the lines below combine the relative
        // channels with the rest pose.
        limb.written = limb.pose;
        limb.written[X] = limb.rest[X] + limb.pose[X] * _pixel;
        limb.written[Y] = limb.rest[Y] + limb.pose[Y] * _pixel;
        limb.written[Rotation] += limb.rest[Rotation];
        limb.written[ScaleX] *= limb.rest[ScaleX];
        limb.written[ScaleY] *= limb.rest[ScaleY];
        limb.Write();
    }
}

void Skeleton::Rest() {
    // `Begin` first takes in outside changes, so they survive, and its neutral pose then writes
    // back plain rest values.
    Begin();
    Apply();
}

/// A model that is shown on a screen swaps its sprite renderers for images on the same nodes.
void Skeleton::Limb::FindPainter() {
    // The painter is kept while it is enabled. If no enabled one is found, the last one stays in
    // use.
    if (painter && painter->IsEnabled()) return;
    for (const auto& component : node->Components()) {
        auto* candidate = dynamic_cast<Paintable*>(component.get());
        if (!candidate || !component->IsEnabled()) continue;
        painter = component.get();
        paintable = candidate;
        return;
    }
}

Skeleton::Values Skeleton::Limb::Read() {
    if (isPainted) FindPainter();
    const Node& source = *node;
    const Vec2 position = source.LocalPosition();
    const Vec2 scale = source.LocalScale();
    const Color color = paintable ? paintable->PaintColor() : Color();
    return {{position.x, position.y, source.LocalRotation(), scale.x, scale.y, color.r, color.g, color.b, color.a,
             source.IsActive() ? 1.0f : 0.0f},
            paintable ? paintable->PaintSprite() : nullptr};
}

void Skeleton::Limb::Write() {
    Node& target = *node;
    target.SetLocalPosition({written[X], written[Y]});
    target.SetLocalRotation(written[Rotation]);
    target.SetLocalScale({written[ScaleX], written[ScaleY]});
    if (paintable) {
        paintable->SetPaintColor({written[Red], written[Green], written[Blue], written[Alpha]});
        if (written.sprite != paintable->PaintSprite()) paintable->SetPaintSprite(written.sprite);
    }
    // Nodes that no clip switches on or off are left alone.
    if (animated[static_cast<size_t>(Active)]) target.SetActive(written[Active] != 0);
}
