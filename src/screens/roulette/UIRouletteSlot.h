#pragma once

#include "engine/time/Tween.h"
#include "ui/lists/UIBaseSlot.h"

/// One reel. Its symbols wait above the window and fall through it, at first evenly and then ever more slowly.
class UIRouletteSlot final : public UIBaseSlot {
public:
    /// Spins, and stops on the symbol `targetNum`, counted from 1. `delay` comes before every step of the spin.
    void Push(int targetNum, float delay, std::function<void()> endCall);
    void Release() override;
    void Fields(FieldList& fields) override;

private:
    void Run(float delay);
    void Stop();
    Tween Fall(Node& symbol, float duration) const;

    std::vector<Handle<Node>> _slots;  // the symbols, in their order
    Handle<Node> _blur;                // shown while it turns, so that the window is never empty
    int _loopCount = 5;                // passes of the spin
    Ease _startEase = Ease::InBounce;
    Ease _stopEase = Ease::OutBounce;
    float _startDuration = 0.2f;  // seconds of the first step
    float _loopDuration = 0.1f;   // of a step of the spin
    float _stopDuration = 1;      // of the slowest step of the stop
    float _endDelay = 0.05f;      // between the steps of the stop
    int _endLoop = 5;             // the last pass of the stop

    int _targetNum = 0;  // an index into the symbols
    std::function<void()> EndCall;
};
