/*
 * Animates one reel, whose symbols fall through a window one after another. `Push` lays them out
 * and starts `Run`; when that sequence completes, `Stop` slows the reel down, brings the target
 * into the window and calls `EndCall`. The sequences and the timer are bound to this component, so
 * that `Release` can cut the chain short. The reel needs at least one symbol.
 */
#include "screens/roulette/UIRouletteSlot.h"

#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "framework/sound/GameSoundManager.h"

namespace {

const RegisterComponent<UIRouletteSlot> UIRouletteSlotType("UIRouletteSlot");

const Vec2 InWindow{0, 0}, Above{0, 200}, Below{0, -200};

}  // namespace

void UIRouletteSlot::Push(int targetNum, float delay, std::function<void()> endCall) {
    EndCall = std::move(endCall);
    // Symbols count from 1 and the index from 0: with five symbols, 3 becomes index 2, and a 9 is
    // clamped to 5 and becomes index 4.
    _targetNum = std::clamp(targetNum, 1, static_cast<int>(_slots.size())) - 1;
    // Must come before the layout, which a running spin would disturb, and before the blur, which
    // it turns off.
    Release();
    for (Node* symbol : _slots) symbol->SetLocalPosition(symbol == _slots.front() ? InWindow : Above);
    _blur->SetActive(true);
    Run(delay);
}

void UIRouletteSlot::Release() {
    Tween::KillAll(*this);
    Timers::CancelAll(*this);
    _blur->SetActive(false);
}

Tween UIRouletteSlot::Fall(Node& symbol, float duration) const {
    return Tween::LocalMove(symbol, Below, duration).SetEase(Ease::Linear).OnComplete(symbol, [&symbol] {
        // Back to the top, so the same node can fall again in the next pass.
        symbol.SetLocalPosition(Above);
        GameSoundManager::Instance().Play2D("reel_tick");
    });
}

void UIRouletteSlot::Run(float delay) {
    Tween spin = Tween::Sequence(*this).OnComplete(*this, [this] { Stop(); });
    // With a loop count of 2 and five symbols this makes ten falls in a row. The first has its own
    // duration and ease, to set the reel in motion.
    for (int step = 0; step < _loopCount * std::ssize(_slots); ++step) {
        Tween fall = Fall(*_slots[step % _slots.size()], step == 0 ? _startDuration : _loopDuration).SetDelay(delay);
        spin.Append(step == 0 ? fall.SetEase(_startEase) : fall);
    }
}

void UIRouletteSlot::Stop() {
    for (Node* symbol : _slots) symbol->SetLocalPosition(Above);
    const int count = static_cast<int>(_slots.size()), lastPass = std::max(_endLoop, 1);
    // With five symbols, two passes and target index 2 this is step 12: ten falls for the full
    // passes, two more, then the target. At least one pass is kept, which also keeps the division
    // by `lastPass` valid.
    const int lastStep = lastPass * count + _targetNum;
    Tween stop = Tween::Sequence(*this);
    for (int step = 0; step <= lastStep; ++step) {
        const int pass = step / count, index = step % count;
        const int distance = step == lastStep ? 0 : std::abs(pass - count);
        // Grows with the pass and reaches 1 at the last step. With five symbols and two passes,
        // pass 0 gives 0, pass 1 gives 0.35 + 0.06 = 0.41, pass 2 gives 0.7 + 0.12 = 0.82, and the
        // target gets the full `_stopDuration`.
        const float slowness = Clamp01(0.7f * pass / lastPass + 0.3f * (1 - static_cast<float>(distance) / count));
        const float duration = Lerp(_loopDuration, _stopDuration, slowness);
        Node& symbol = *_slots[index];
        Tween move =
            step == lastStep ? Tween::LocalMove(symbol, InWindow, duration).SetEase(_stopEase) : Fall(symbol, duration);
        // The moves are joined and not appended, so this delay alone spaces them out. With five
        // symbols, steps 4 and 5 both wait four times `_endDelay`: a new pass starts together with
        // the last symbol of the one before.
        const float delay = _endDelay * (index + pass * (count - 1));
        stop.Join(move.SetDelay(delay));
        // The blur ends as the target begins its final move, so the symbol is sharp while it
        // settles.
        if (step == lastStep) Timers::After(*this, delay, [this] { _blur->SetActive(false); });
    }
    stop.OnComplete(*this, [this] {
        // The steps overlap, and an earlier one may be the last to move its symbol.
        for (Node* symbol : _slots) symbol->SetLocalPosition(symbol == _slots[_targetNum] ? InWindow : Above);
        GameSoundManager::Instance().Play2D("reel_stop");
        // Empty for a reel that was pushed without a callback.
        if (EndCall) EndCall();
    });
}

void UIRouletteSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Slots", _slots);
    fields("Blur", _blur);
    fields("LoopCount", _loopCount);
    fields("StartEase", _startEase);
    fields("StopEase", _stopEase);
    fields("StartDuration", _startDuration);
    fields("LoopDuration", _loopDuration);
    fields("StopDuration", _stopDuration);
    fields("EndDelay", _endDelay);
    fields("EndLoop", _endLoop);
}
