/*
 * Keeps one clip set per combination of files and markup, and gives listed animators their turns,
 * dropping those that are no longer live.
 */
#include "engine/animation/Animators.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Xml.h"

const ClipSet& Animators::SetOf(const std::string& files, const XmlElement* markup) {
    // Without children the markup adds nothing, so animators with the same files can share one
    // set.
    if (markup && markup->children.empty()) markup = nullptr;
    const auto [entry, isNew] = _sets.try_emplace({markup, files});
    ClipSet& set = entry->second;
    if (!isNew) return set;

    for (std::string_view file : Split(files, " ,")) {
        if (const XmlElement* shared = Assets::Get().Document(fmt::format("animations/{}.xml", file)))
            set.Read(*shared);
    }
    if (markup) set.Read(*markup);
    set.Link();
    return set;
}

void Animators::List(Animator& animator) {
    if (!std::exchange(animator._isListed, true)) _listed.push_back(animator);
}

void Animators::Advance(float seconds) {
    // Listeners may add to the list.
    for (size_t i = 0; i < _listed.size(); ++i) {
        if (Animator* animator = _listed[i]; animator && animator->IsLive()) animator->Advance(seconds);
    }
    // Removal waits until the loop is done, so indexes stay valid. Clearing the flag lets `List`
    // add the animator again.
    std::erase_if(_listed, [](Animator* animator) {
        if (animator) animator->_isListed = animator->IsLive();
        return !animator || !animator->_isListed;
    });
}
