#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// Premultiplied RGBA, one byte a channel, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// A position in art pixels, y down as in the SVG.
struct ArtPoint {
    double x = 0;
    double y = 0;
};

/// A rectangle in art pixels, y down. Its corners are kept, not its size, so that boxes cut along one texel's edge
/// meet there exactly.
struct ArtBox {
    ArtPoint min;
    ArtPoint max;
};

/// One picture cut from a source file. Positions are measured from the top left of its untrimmed box.
struct CutSprite {
    std::string name;  // without the atlas
    int line = 1;
    ArtPoint size;
    ArtPoint pivot;
    std::array<double, 4> slice{};  // left, top, right, bottom
    ArtPoint inkStart;              // the part of the box that `bitmap` covers
    ArtPoint inkSize;
    ArtBox solid;                // a part of the box that the picture covers fully at every level and filtering, if any
    std::vector<ArtBox> pieces;  // the parts of the ink that all its visible pixels lie in, where they save much
    Bitmap bitmap;               // empty when nothing is drawn
    int pageGroup = 0;           // sprites share a page only within a group; 0 is the atlas's common group
    std::string pageSet;         // a sheet's groups that name one set share pages with no other sprite
    int file = 0;                // the source file within its atlas, whose sprites are kept on one page where they fit
};

struct CutLimb {
    std::string id;
    std::string parent;
    ArtPoint pivot;  // from the rig's pivot
    bool isHidden = false;
};

struct CutRig {
    std::string name;
    int line = 1;
    std::vector<CutLimb> limbs;  // back to front
};

/// All that one SVG file yields, its recolours included.
struct CutArt {
    std::vector<CutSprite> sprites;
    std::vector<CutRig> rigs;
    bool hasOwnPages = false;  // its sprites share no page with another file's
};

/// Renders and cuts a picture, a rig or a sheet (see docs/art.md). Throws BakeError.
CutArt CutArtFile(const std::filesystem::path& file, const std::string& palette);
