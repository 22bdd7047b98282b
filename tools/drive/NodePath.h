#pragma once

#include <string_view>

class Node;

/// The node that `path` names below `top`. Each name is the shallowest descendant so called, one that is showing before
/// one that is not; "Slot#3" is the third showing one. Null when there is none.
Node* FindNode(Node& top, std::string_view path);
