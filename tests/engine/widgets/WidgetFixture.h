#pragma once

#include "engine/host/Input.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineFixture.h"

/// An engine with fonts, a half-size view and a canvas that lies far from the world's origin. Points are the canvas's.
class WidgetFixture : public EngineFixture {
protected:
    WidgetFixture()
        : EngineFixture(R"({"layers": ["Default"], "fonts": {
        "default": ["BM JUA:charset=20-7e ac00-d7a3", "Dosis:style=ExtraBold", "Noto Sans CJK JP:style=Bold",
                    "Noto Sans Thai:style=Bold"],
        "French": ["Dosis:style=ExtraBold"]}})") {
        options.windowSize = {540, 960};
        Restart();
    }

    /// Makes a canvas with these children, and runs a frame.
    Node& Show(std::string_view children) {
        _canvas = Spawn(fmt::format(R"(<Canvas pos="0 -500">{}</Canvas>)", children));
        RunFrames();
        return *_canvas;
    }
    Node& NodeNamed(std::string_view name) const {
        Node* node = _canvas->FindBelow(name);
        if (!node) throw std::runtime_error(fmt::format("no node named {}", name));
        return *node;
    }
    template <class T>
    T& The(std::string_view name) const {
        return *NodeNamed(name).Get<T>();
    }
    Vec2 MiddleOf(std::string_view name) const {
        return glm::round(Canvas::ScreenToCanvas(Canvas::ScreenRectOf(NodeNamed(name)).Center()));
    }

    void Send(Input::Event event) {
        Input::Get().Post(std::move(event));
        RunFrames();
    }
    void Send(Input::Kind kind, Vec2 point) { Send({kind, Canvas::CanvasToScreen(point)}); }
    void Tap(Vec2 point) {
        Send(Input::Kind::Press, point);
        Send(Input::Kind::Release, point);
    }
    /// Ten frames of motion, then `restFrames` before letting go.
    void Drag(Vec2 from, Vec2 to, int restFrames = 30) {
        Send(Input::Kind::Press, from);
        for (int step = 1; step < 10; ++step) Send(Input::Kind::Move, Lerp(from, to, float(step) / 10));
        for (int frame = 0; frame < restFrames; ++frame) Send(Input::Kind::Move, to);
        Send(Input::Kind::Release, to);
    }

private:
    Handle<Node> _canvas;
};

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm
