/*
 * Drains the queue into a fresh frame until an event that must stand alone ends it, leaving the
 * rest for later frames.
 */
#include "engine/host/Input.h"

void Input::BeginFrame() {
    _frame = {};
    while (!_queue.empty()) {
        const Event event = std::move(_queue.front());
        _queue.pop_front();
        switch (event.kind) {
            case Kind::Move: _pointer = event.position; break;
            case Kind::Wheel: _frame.wheel += event.wheel; break;
            case Kind::Text: _frame.text += event.text; break;
            case Kind::Press:
            case Kind::Release:
                // A press while held or a release while up changes nothing, so it is skipped
                // without ending the frame.
                if (_held == (event.kind == Kind::Press)) break;
                _pointer = event.position;
                _held = !_held;
                _frame.pressed = _held;
                return;
            case Kind::Back: _frame.back = true; return;
            case Kind::Erase: _frame.erase = true; return;
            case Kind::Submit: _frame.submit = true; return;
        }
    }
}
