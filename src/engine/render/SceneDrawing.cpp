/*
 * Gathers the drawables of the node trees, sorts them and draws them as one frame. A single walk
 * fills a DrawList with pictures, overlays and the first perspective camera. Members of a group
 * get one shared key during the walk, and because the sorts are stable, a later sort moves them
 * together and leaves equal keys in tree order. DrawNode uses the same walk and sort for one
 * node's tree, on behalf of an overlay that supplies its own view.
 */
#include "engine/render/SceneDrawing.h"

#include <algorithm>
#include <span>

#include "engine/host/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

// The members are compared in the order they are declared, so moving one changes the drawing
// order.
struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

struct DrawItem {
    SortKey key;
    Drawable* drawable;
};

SortKey KeyOf(const Drawable& drawable) {
    // Depth is negated to put the far first: depths 10 and 2 become -10 and -2, so the picture at
    // 10 is drawn earlier and ends up underneath.
    return {drawable.Layer.rank, drawable.SortingOrder, -drawable.GetNode().Depth()};
}

void Sort(std::span<DrawItem> items) {
    std::ranges::stable_sort(items, {}, &DrawItem::key);
}

Drawable* LiveDrawable(Component& component) {
    return component.IsLive() ? dynamic_cast<Drawable*>(&component) : nullptr;
}

/// What one walk over a tree finds to draw, in tree order.
struct DrawList {
    std::vector<DrawItem> pictures;
    std::vector<DrawItem> overlays;
    const Camera* camera = nullptr;

    void Collect(const Node& node) {
        // Marks where this node's part of the list begins, so that an overlay can drop just that
        // part and a group can join it.
        const size_t first = pictures.size();
        const Drawable* group = nullptr;
        for (const auto& component : node.Components()) {
            if (Drawable* drawable = LiveDrawable(*component)) {
                switch (drawable->GetRole()) {
                    case Drawable::Role::Picture: pictures.push_back({KeyOf(*drawable), drawable}); break;
                    // A model adds no picture itself and changes nothing in this walk; DrawNode
                    // looks for the role to choose sorted drawing.
                    case Drawable::Role::Model: break;
                    case Drawable::Role::Group: group = drawable; break;
                    case Drawable::Role::Overlay:
                        overlays.push_back({KeyOf(*drawable), drawable});
                        // The overlay draws its own tree, so pictures already taken from this node
                        // are removed and the children are not visited.
                        pictures.resize(first);
                        return;
                }
            } else if (!camera && component->IsLive()) {
                const auto* candidate = dynamic_cast<const Camera*>(component.get());
                if (candidate && !candidate->Orthographic) camera = candidate;
            }
        }
        for (const auto& child : node.Children()) {
            if (child->IsActive()) Collect(*child);
        }
        // This comes after the children, so inner groups already share a key and move as one when
        // the outer group sorts.
        if (group) Join(std::span(pictures).subspan(first), *group);
    }

    /// Sorts the members and gives them one key, so that later (stable) sorts move them together.
    static void Join(std::span<DrawItem> members, const Drawable& group) {
        if (members.empty()) return;
        Sort(members);
        // A group left at the defaults takes the key of its first member after sorting: members at
        // depths 5 and 3 in the same layer and order both get a nearness of -5. Otherwise the
        // group's own layer, order and depth count.
        const bool isPlaced = group.Layer != SortingLayer() || group.SortingOrder != 0;
        const SortKey key = isPlaced ? KeyOf(group) : members.front().key;
        for (DrawItem& member : members) member.key = key;
    }
};

void DrawWorld(Renderer& renderer, const Camera& camera, std::span<const DrawItem> pictures) {
    float depth = 0;
    std::optional<Affine> toScreen = camera.PlaneToScreen(depth);
    for (const DrawItem& item : pictures) {
        // The transform is worked out again only when the depth changes, so a run of pictures at
        // one depth shares it. Pictures whose plane has no transform are skipped.
        if (const float own = item.drawable->GetNode().Depth(); own != depth) {
            depth = own;
            toScreen = camera.PlaneToScreen(depth);
        }
        if (toScreen) item.drawable->Draw({renderer, *toScreen});
    }
}

}  // namespace

void DrawScene(Renderer& renderer) {
    DrawList list;
    list.Collect(Scene::Get().Root());
    // Walked second, so a camera in the scene's tree wins over one here, and on equal keys the
    // pictures from here are drawn later, on top.
    list.Collect(Scene::Get().PersistentRoot());
    Sort(list.pictures);
    Sort(list.overlays);

    // The frame begins and ends even without a camera, on black, so that the overlays still
    // appear.
    renderer.BeginFrame(Display::Get().View(), list.camera ? list.camera->Background : Color{0, 0, 0});
    if (list.camera) DrawWorld(renderer, *list.camera, list.pictures);
    for (const DrawItem& overlay : list.overlays) overlay.drawable->Draw({renderer, Affine()});
    renderer.EndFrame();
}

bool DrawNode(Node& node, const DrawView& view) {
    const bool sortsParts = std::ranges::any_of(node.Components(), [](const auto& component) {
        const Drawable* drawable = LiveDrawable(*component);
        return drawable &&
               (drawable->GetRole() == Drawable::Role::Model || drawable->GetRole() == Drawable::Role::Group);
    });
    if (sortsParts) {
        DrawList list;
        list.Collect(node);
        Sort(list.pictures);
        for (const DrawItem& item : list.pictures) item.drawable->Draw(view);
        return true;
    }
    for (const auto& component : node.Components()) {
        Drawable* drawable = LiveDrawable(*component);
        // Without the check for the role, an overlay that passes in its own node would be drawn
        // again from within its own Draw.
        if (drawable && drawable->GetRole() == Drawable::Role::Picture) drawable->Draw(view);
    }
    return false;
}
