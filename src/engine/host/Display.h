#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

/// The view: the portrait part of the window in which the game is drawn. Screen positions are its pixels, from its
/// bottom left corner.
class Display : public Service<Display> {
public:
    /// Height over width. A window outside this range gets bars.
    static constexpr float MinAspect = 16.0f / 9, MaxAspect = 21.0f / 9;

    explicit Display(Vec2 windowSize) { SetWindowSize(windowSize); }

    static Vec2 Size() { return Get()._view.Size(); }
    /// The part of the view that nothing covers: on a desktop, all of it.
    static Rect SafeArea() { return {Vec2(), Size()}; }

    /// In pixels.
    Vec2 WindowSize() const { return _windowSize; }
    /// Where the view lies in the window, in whole pixels from its bottom left corner.
    const Rect& View() const { return _view; }

    void SetWindowSize(Vec2 size) {
        _windowSize = glm::max(size, Vec2(2));
        const float width = std::min(_windowSize.x, std::round(_windowSize.y / MinAspect));
        const Vec2 view(width, std::min(_windowSize.y, std::round(width * MaxAspect)));
        const Vec2 corner = glm::floor((_windowSize - view) * 0.5f);
        _view = {corner, corner + view};
    }

private:
    Vec2 _windowSize;
    Rect _view;
};
