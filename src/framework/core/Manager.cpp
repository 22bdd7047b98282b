/*
 * Ends a manager's node along with the manager, unless the handle is empty.
 */
#include "framework/core/Manager.h"

#include "engine/scene/Node.h"

void ManagerNode::DestroyNode() {
    if (_node) _node->Destroy();
}
