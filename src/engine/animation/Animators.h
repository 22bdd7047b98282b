#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"

class Animator;

/// Gives the live animators their turns, and keeps the clips that they share.
class Animators : public Service<Animators> {
public:
    /// The shared `files`, separated by commas, and then the children of `markup`, if any. Read once for the run.
    const ClipSet& SetOf(const std::string& files, const XmlElement* markup);
    void List(Animator& animator);

    void Advance(float seconds);

private:
    std::map<std::pair<const XmlElement*, std::string>, ClipSet> _sets;
    std::vector<Handle<Animator>> _listed;  // in the order in which they became live
};
