/*
 * Plays one configured effect, started either by a timer after enabling or by a named event of an
 * animator above. A missing sound manager makes `Play` do nothing.
 */
#include "ui/widgets/PlaySound.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "framework/sound/GameSoundManager.h"

namespace {

const RegisterComponent<PlaySound> PlaySoundType("PlaySound");

}  // namespace

void PlaySound::OnEnable() {
    // Never at once: a screen is live for a moment when it is made, before `Init` hides it.
    if (_event.empty()) return Timers::After(*this, _delay, [this] { Play(); });

    auto* animator = GetNode().GetAbove<Animator>();
    if (!animator) return Log::Error("{} has no animator to fire {}", GetNode().FullPath(), _event);
    animator->eventFired.Set(*this, [this](std::string_view event) {
        // `OnDisable` does not take this listener off, so a disabled component has to be kept
        // silent here.
        if (event == _event && IsLive()) Play();
    });
}

void PlaySound::OnDisable() {
    // A sound whose delay is still running is dropped when the node is hidden.
    Timers::CancelAll(*this);
}

void PlaySound::Play() const {
    if (GameSoundManager::IsLoad()) GameSoundManager::Instance().Play2D(_sound, _volume);
}

void PlaySound::Fields(FieldList& fields) {
    fields.Required("Sound", _sound);
    fields("Event", _event);
    fields("Delay", _delay);
    fields("Volume", _volume);
}
