#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

struct PreviewOptions {
    std::vector<std::string> subjects;  // templates, rigs or sprites
    Vec2 size{540, 960};                // of one frame, in pixels
    Color background{0.55f, 0.47f, 0.55f};

    // The world
    float zoom = 1;     // screen pixels to an art pixel
    Vec2 center{0, 1};  // the point in the middle of the frame
    float spacing = 3;  // units between subjects
    Vec2 velocity;      // units a second at which the subjects move, with the camera following
    bool onCanvas = false;

    std::vector<std::string> shown, hidden;  // names of nodes
    std::vector<std::string> triggers;

    float time = 0;  // seconds until the first frame
    int frames = 1;
    float step = 0.1f;  // seconds between frames
    int columns = 0;    // of the contact sheet; 0 picks a number
};

/// Plays the subjects in an engine of their own and returns the frames as one sheet. Failures are logged.
std::optional<Screenshot> RenderPreview(const PreviewOptions& options);
