#pragma once

#include <string>
#include <vector>

struct EngineOptions;

/// Starts the game's managers on the content of `options`, in a data folder of its own, and runs every check below.
/// Gives each error that was logged meanwhile, in order: none when the content is sound.
std::vector<std::string> CheckContent(EngineOptions options);

// Each check logs what it finds as errors that name a file and a line. They need a game whose tables have loaded.

/// Every id, template, sprite, sound and text key that a row names exists.
void CheckReferences();
/// What the rules take for granted about the rows is true.
void CheckAssumptions();
/// Every text exists in every language, with the placeholders of the English one and characters that a font draws.
void CheckTexts();
/// Every text that promises clips of a grade or better, by ending its key in the grade's name, names that grade in
/// every language, and each row that it describes gives no clip below it.
void CheckGradePromises();
/// Every template builds, the texts and sounds that it names exist, and a picture on a canvas that a clip turns all the
/// way round turns about its middle.
void CheckTemplates();
/// Every screen has a template.
void CheckScreens();
/// Every tutorial step points at a node that it can find: a control of a screen, or a node of the battle scene or of a
/// map, by its path from the top of the scene.
void CheckTutorials();
/// Enemies and survivors have the animation clips that their rows name, and every clip that survivors load by name
/// reads.
void CheckClips();
