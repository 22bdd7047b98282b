#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Node;
class Session;
class UIMono;
enum class eUIType;

/// Null unless the screen is showing.
UIMono* OpenScreen(eUIType type);
/// In the order of the enumeration.
std::vector<eUIType> OpenScreens();
std::string OpenScreenNames();
/// The texts that show on and below a node.
std::string TextOf(const Node& node);
/// The screen is showing, has finished opening, and no loading screen lies over it.
bool TakesTaps(eUIType type);

/// Throws StepFailure when the screen is not open or has no such node (see `FindNode`).
Node& NodeOf(eUIType type, std::string_view path);
/// Where the battle camera shows a point of the battlefield.
Vec2 WorldToScreen(Vec2 point);

/// Taps a button of a screen, then lets the button's click lock run out.
void TapButton(Session& session, eUIType type, std::string_view path);
