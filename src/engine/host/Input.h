#pragma once

#include <deque>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

/// What the player did in this frame, with one pointer. The window or a script posts events between frames. A frame
/// takes at most one press or release, so however quick a tap is, the game sees it down in one frame and up in a later.
class Input : public Service<Input> {
public:
    enum class Kind { Move, Press, Release, Wheel, Back, Text, Erase, Submit };
    struct Event {
        Kind kind;
        Vec2 position;    // Move, Press, Release
        float wheel = 0;  // notches; positive is away from the player
        std::string text;
    };

    /// In screen pixels; it may lie outside the view.
    static Vec2 Pointer() { return Get()._pointer; }
    static bool PointerHeld() { return Get()._held; }
    static bool PointerPressed() { return Get()._frame.pressed; }
    static float Wheel() { return Get()._frame.wheel; }
    static bool BackPressed() { return Get()._frame.back; }
    /// UTF-8, typed before any erasing of this frame.
    static const std::string& TypedText() { return Get()._frame.text; }
    static bool ErasePressed() { return Get()._frame.erase; }
    static bool SubmitPressed() { return Get()._frame.submit; }

    /// Set while a text field has the focus, so that the window runs the input method only then.
    bool wantsText = false;

    void Post(Event event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

private:
    struct Frame {
        bool pressed = false, back = false, erase = false, submit = false;
        float wheel = 0;
        std::string text;
    };

    std::deque<Event> _queue;
    Frame _frame;
    Vec2 _pointer;
    bool _held = false;
};
