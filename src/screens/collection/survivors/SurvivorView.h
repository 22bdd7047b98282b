#pragma once

#include <string>

#include "engine/base/Object.h"

class Image;
class Label;
class Node;
class PlayerUnitInfo;
class Slider;
class UnitModel;
struct SurvivorTableData;

/// How the screens show a survivor.
namespace SurvivorView {

/// Dresses `model` as the survivor, with the leader's gun. While it is empty, one is first put under `parent`.
void Show(Handle<UnitModel>& model, Node& parent, const PlayerUnitInfo& unit);
/// The same for someone who has not joined yet: in their own clothes, and unarmed.
void Show(Handle<UnitModel>& model, Node& parent, const SurvivorTableData& row);
/// Returns the model to its pool and empties the handle.
void Release(Handle<UnitModel>& model);

void SetPortrait(Image& image, const SurvivorTableData& row);
/// The cards held, against those that the next level takes. At the highest level, a full bar without a text.
void SetCards(Slider& bar, Label& count, const PlayerUnitInfo& unit);
/// `attack` and `hp` are per myriad.
void SetBonuses(Label& attackLabel, int attack, Label& hpLabel, int hp);
std::string LevelText(int level);

}  // namespace SurvivorView
