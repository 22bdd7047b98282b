#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SpriteRenderer;

/// The car's model: its pictures, and the places where things ride on it.
class CarObject final : public Component {
public:
    void Fields(FieldList& fields) override;

    Handle<SpriteRenderer> BottomSprite;
    std::vector<Handle<SpriteRenderer>> TopSprites;  // they flash when the top is hit
    std::vector<Handle<Node>> BoxParentTfs;          // a slot for each box number
    Handle<Node> UnitTf;                             // carries the leader, and rides on the column
    Handle<Node> UnitParent;                         // the leader's own parent, below it
    Handle<Node> TopTf;                              // the roof, which rides on the column too
    Handle<Node> SkillStartTf, SkillEndTf;           // the weapons' skills sweep from one to the other
    std::vector<Handle<SpriteRenderer>> Wheels;
    Handle<Node> Parachute;
    float BoxMoveValue = 1.6f;  // the height of a box
};
