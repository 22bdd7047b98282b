#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Texture;

/// Art pixels to a world unit.
inline constexpr float PixelsPerUnit = 75;

/// A named picture on an atlas page. Lengths are art pixels, from the bottom left of the box that it was drawn in.
/// Sprites belong to the `SpriteBank` and are valid for the run.
struct Sprite {
    std::string path;  // "Common/Icon_Gold"
    std::string name;  // "Icon_Gold"
    Vec2 size;
    Vec2 pivot;
    Vec4 border{};  // of a nine-slice: left, bottom, right, top

    const Texture* texture = nullptr;  // null when the picture is blank
    Rect ink;                          // the part of the box that is stored
    Rect uv;                           // the texture coordinates at `ink.min` and `ink.max`
    Rect solid;                        // a part of the box that the picture covers fully, or none
    std::vector<Rect> pieces;          // parts of `ink` outside which nothing shows; none when it is drawn whole

    bool HasBorder() const { return border != Vec4(); }
    /// The box around the pivot, in world units.
    Rect Bounds() const { return {-pivot / PixelsPerUnit, (size - pivot) / PixelsPerUnit}; }
};

/// The limbs that a character was cut into.
struct RigArt {
    struct Limb {
        std::string id;
        std::string parent;              // empty for a limb that hangs on the rig itself
        Vec2 pivot;                      // world units from the rig's pivot
        const Sprite* sprite = nullptr;  // null for a marker
        bool isHidden = false;
    };

    std::string path;         // "Units/Walker"
    std::vector<Limb> limbs;  // back to front
};

// As template fields both are written by their path. An empty text is none; an unknown path is an error.
bool Parse(std::string_view text, const Sprite*& sprite);
bool Parse(std::string_view text, const RigArt*& rig);
