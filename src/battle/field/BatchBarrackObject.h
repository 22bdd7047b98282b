#pragma once

#include "engine/scene/Node.h"

class BarrackUnit;

/// The place on a stage's map where one barrack of the chain is built.
class BatchBarrackObject final : public Component {
public:
    Vec2 Pos() const { return GetNode().Position(); }

    void Fields(FieldList& fields) override;

    int Number = 0;                          // its place in the chain, from 1
    Handle<BatchBarrackObject> NextBarrack;  // empty for the last
    Handle<::BarrackUnit> BarrackUnit;       // once it is built
    Handle<Node> SpawnTf;                    // where its zombies come out
};
