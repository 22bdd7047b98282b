/*
 * Posts presses, moves and releases to the engine's input and runs frames in between, so the game
 * sees them as time passes. Reach finds the point to press for a node, and calls ScrollTo when the
 * button cannot be touched where it is. Any frame may destroy nodes, which is why handles are held
 * and tested again after scrolling.
 */
#include "drive/Finger.h"

#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"

namespace {

constexpr int MaxScrollDrags = 60;

PointerTarget* LiveTargetOn(const Node& node) {
    const auto targets = node.AllBelow<PointerTarget>();
    const auto live = std::ranges::find_if(targets, &Component::IsLive);
    return live == targets.end() ? nullptr : *live;
}

}  // namespace

void Finger::RunFor(float seconds) const {
    // The loop runs one frame even for zero seconds, so a tap's press gets a frame before its
    // release.
    const double end = Time::Now() + seconds;
    do {
        _runFrame();
    } while (Time::Now() < end);
}

void Finger::Hold(Vec2 point, float seconds) const {
    Input::Get().Post({Input::Kind::Press, point});
    RunFor(seconds);
    Input::Get().Post({Input::Kind::Release, point});
    _runFrame();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds) const {
    Input::Get().Post({Input::Kind::Press, from});
    _runFrame();
    for (float along = 0; along < 1;) {
        // The clamp makes the last move land exactly on `to`, however uneven the frames are.
        along = std::min(along + Time::Delta() / seconds, 1.0f);
        Input::Get().Post({Input::Kind::Move, Lerp(from, to, along)});
        _runFrame();
    }
    Hold(to, 0.3f);
}

Vec2 Finger::Reach(Node& node) const {
    const std::string path = node.FullPath();
    const Handle<PointerTarget> target = LiveTargetOn(node);
    if (!target) throw StepFailure(path + " is hidden or is no button");
    if (!Widgets::Get().FindPointOn(*target)) ScrollTo(target->GetNode());
    if (!target) throw StepFailure(path + " went away while its list was scrolled");
    if (const auto point = Widgets::Get().FindPointOn(*target)) return *point;

    const Node* cover = Widgets::Get().HitTest(Canvas::ScreenRectOf(target->GetNode()).Center());
    throw StepFailure(path + (cover ? " is covered by " + cover->FullPath() : " is off screen"));
}

void Finger::ScrollTo(Node& node) const {
    const Handle<Node> wanted = node;
    const Handle<ScrollView> list = node.Parent() ? node.Parent()->GetAbove<ScrollView>() : nullptr;
    if (!list) return;
    // A list may itself lie in another list, so the outer ones are scrolled first to bring this
    // one into view.
    ScrollTo(list->GetNode());

    Vec2 lastWay;
    for (int drags = 0; drags < MaxScrollDrags && wanted && list; ++drags) {
        const Rect view = Canvas::ScreenRectOf(list->GetNode());
        const Vec2 axis = list->IsHorizontal() ? Vec2(1, 0) : Vec2(0, 1);
        // The way the content must move to centre the node. With the view's centre at 400, its
        // height 600 and the node at 900, that is -500, dragged at most 210 at a time: -210 leaves
        // -290, another leaves -80, and being under 210 that is near enough.
        const Vec2 way = (view.Center() - Canvas::ScreenRectOf(*wanted).Center()) * axis;
        const Vec2 reach = view.Size() * 0.35f;
        const Node* touched = Widgets::Get().HitTest(view.Center());
        // If the last drag changed the distance by less than a pixel, the list is at its end and
        // more drags would not help.
        const bool isStuck = glm::distance(way, std::exchange(lastWay, way)) < 1;
        if (isStuck || !touched || !touched->IsBelow(list->GetNode()) || glm::length(way) < glm::dot(reach, axis))
            return;
        Drag(view.Center(), view.Center() + glm::clamp(way, -reach, reach));
        while (list && list->IsMoving()) _runFrame();
    }
}
