/*
 * Bakes folders of SVG art into atlases, one for each folder, and skips those whose sources and
 * palette are unchanged. The files of an atlas are cut in parallel, merged into one list, packed
 * on pages and written out, with the index last. A fingerprint stored in that index tells the next
 * run whether there is anything to do. Errors in the art are gathered and returned together, and
 * an atlas with such errors keeps its earlier output.
 */
#include "ArtBaker.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>
#include <zstd.h>

#include "ArtSource.h"
#include "AtlasPacker.h"
#include "BakeError.h"
#include "BakeFiles.h"
#include "Parallel.h"

namespace fs = std::filesystem;

namespace {

constexpr int FormatVersion = 6;  // raise it when the same sources should bake differently

std::vector<fs::path> SourcesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".svg") files.push_back(file);
    }
    // A directory is listed in no fixed order. Sorting keeps the fingerprint, the file numbers and
    // the order of the index the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(const std::vector<fs::path>& files, const std::string& palette) {
    std::string all = palette;
    // Names count as well as contents, because a file's name becomes the name of its sprite or
    // rig.
    for (const fs::path& file : files) all += file.filename().string() + ReadSource(file);
    return fmt::format("{}-{:x}", FormatVersion, std::hash<std::string>()(all));
}

// Gives the fingerprint that the index was written with, or an empty string if the index cannot be
// read or one of its pages is missing. A fresh fingerprint starts with the format version and is
// never empty, so both cases lead to a new bake.
std::string BakedFingerprint(const fs::path& folder) {
    pugi::xml_document index;
    index.load_file((folder / "index.xml").c_str());
    for (pugi::xml_node page : index.child("atlas").children("page")) {
        if (!fs::exists(folder / page.attribute("file").value())) return "";
    }
    return index.child("atlas").attribute("sources").value();
}

std::string Compress(const Bitmap& page) {
    const size_t size = page.pixels.size() * sizeof(uint32_t);
    // Reserves the most that the data could need when packed; the string is cut to the true size
    // afterwards.
    std::string packed(ZSTD_compressBound(size), '\0');
    const size_t packedSize = ZSTD_compress(packed.data(), packed.size(), page.pixels.data(), size, 1);
    if (ZSTD_isError(packedSize)) throw std::runtime_error(ZSTD_getErrorName(packedSize));
    packed.resize(packedSize);
    return packed;
}

std::string PageName(size_t page) {
    return fmt::format("{}.rgba.zst", page);
}

// Writes its numbers into a single attribute, parted by spaces, so a page's width and height share
// one "size".
template <class... Numbers>
void SetNumbers(pugi::xml_node element, const char* name, Numbers... numbers) {
    // As many digits as it takes to read the same number back: boxes meant to meet must meet as stored.
    element.append_attribute(name) = fmt::format("{}", fmt::join(std::array{double(numbers)...}, " ")).c_str();
}

/// The index is in the engine's terms: y runs up from the bottom left of a sprite's box.
std::string Index(const CutArt& art, const PackedAtlas& packed, const std::string& fingerprint) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    root.append_attribute("sources") = fingerprint.c_str();
    for (size_t index = 0; index < packed.pages.size(); ++index) {
        pugi::xml_node page = root.append_child("page");
        page.append_attribute("file") = PageName(index).c_str();
        SetNumbers(page, "size", packed.pages[index].width, packed.pages[index].height);
    }
    for (size_t index = 0; index < art.sprites.size(); ++index) {
        const CutSprite& sprite = art.sprites[index];
        const Placement& place = packed.placements[index];
        pugi::xml_node element = root.append_child("sprite");
        element.append_attribute("name") = sprite.name.c_str();
        SetNumbers(element, "size", sprite.size.x, sprite.size.y);
        // Art measures y downwards from the top. In a sprite 100 high, a pivot 30 below the top is
        // stored as 70.
        SetNumbers(element, "pivot", sprite.pivot.x, sprite.size.y - sprite.pivot.y);
        // The slice comes as left, top, right, bottom and is stored as left, bottom, right, top,
        // hence the order 0, 3, 2, 1.
        SetNumbers(element, "border", sprite.slice[0], sprite.slice[3], sprite.slice[2], sprite.slice[1]);
        // A sprite without a place on a page is still listed with its name, size, pivot and
        // borders, but has no texels to describe.
        if (place.page < 0) continue;
        element.append_attribute("page") = place.page;
        SetNumbers(element, "texels", place.x, place.y, sprite.bitmap.width, sprite.bitmap.height);
        // The ink's lower edge, measured from the bottom: a box 100 high with ink that starts at
        // 10 and is 60 high gives 100 - 10 - 60 = 30.
        SetNumbers(element, "ink", sprite.inkStart.x, sprite.size.y - sprite.inkStart.y - sprite.inkSize.y,
                   sprite.inkSize.x, sprite.inkSize.y);
        // Corners in the engine's terms, y up from the bottom of the box: left, bottom, right, top.
        const auto upright = [&](const ArtBox& box) {
            return std::array{box.min.x, sprite.size.y - box.max.y, box.max.x, sprite.size.y - box.min.y};
        };
        // A solid part without width means that none was found, and the attribute is left out.
        if (sprite.solid.max.x > sprite.solid.min.x) {
            const auto [left, bottom, right, top] = upright(sprite.solid);
            SetNumbers(element, "solid", left, bottom, right, top);
        }
        if (!sprite.pieces.empty()) {
            std::vector<double> numbers;
            // All pieces go into one flat list, four numbers to a piece, so a reader has to take
            // them in fours.
            for (const ArtBox& piece : sprite.pieces) std::ranges::copy(upright(piece), std::back_inserter(numbers));
            element.append_attribute("pieces") = fmt::format("{}", fmt::join(numbers, " ")).c_str();
        }
    }
    for (const CutRig& rig : art.rigs) {
        pugi::xml_node rigElement = root.append_child("rig");
        rigElement.append_attribute("name") = rig.name.c_str();
        for (const CutLimb& limb : rig.limbs) {
            pugi::xml_node element = rigElement.append_child("limb");
            element.append_attribute("id") = limb.id.c_str();
            // A limb's pivot is an offset from the rig's origin and not a place in a box, so
            // turning y over takes just a change of sign.
            SetNumbers(element, "pivot", limb.pivot.x, -limb.pivot.y);
            if (!limb.parent.empty()) element.append_attribute("parent") = limb.parent.c_str();
            if (limb.isHidden) element.append_attribute("hidden") = true;
        }
    }
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

/// Moves every file's pieces into one list, reporting names that two of them claim.
CutArt Merge(std::vector<CutArt>& cuts, const std::vector<fs::path>& files, std::vector<std::string>& errors) {
    CutArt all;
    std::map<std::string, fs::path> spriteOwners, rigOwners;
    // Groups 1 to the number of files are the files with pages of their own; the sets of a sheet come after them.
    std::map<std::pair<size_t, std::string>, int> pageSets;
    for (size_t index = 0; index < cuts.size(); ++index) {
        const auto take = [&](auto& pieces, auto& into, std::map<std::string, fs::path>& owners) {
            for (auto& piece : pieces) {
                // emplace keeps the first owner of a name, so that file is the one reported. The
                // duplicate is still added to the list, and it is the error that stops the bake
                // later.
                if (const auto [owner, isNew] = owners.emplace(piece.name, files[index]); !isNew) {
                    const std::string what = fmt::format("\"{}\" is also in {}", piece.name, owner->second.string());
                    errors.push_back(BakeError(files[index], piece.line, what).what());
                }
                into.push_back(std::move(piece));
            }
        };
        for (CutSprite& sprite : cuts[index].sprites) {
            sprite.file = static_cast<int>(index);
            if (cuts[index].hasOwnPages) sprite.pageGroup = static_cast<int>(index) + 1;
            if (!sprite.pageSet.empty()) {
                // With 3 files the first set gets group 4 and the next one 5. The number is used
                // only if the set is new; otherwise try_emplace returns the one it already has.
                // The file is part of the key, so sets of the same name in two sheets stay apart.
                const int next = static_cast<int>(cuts.size() + pageSets.size()) + 1;
                sprite.pageGroup = pageSets.try_emplace({index, sprite.pageSet}, next).first->second;
            }
        }
        // Has to follow the loop above, because this moves the sprites out of their file's list.
        take(cuts[index].sprites, all.sprites, spriteOwners);
        take(cuts[index].rigs, all.rigs, rigOwners);
    }
    return all;
}

std::vector<std::string> BakeAtlas(const fs::path& source, const fs::path& target, const std::string& palette) {
    const std::vector<fs::path> files = SourcesIn(source);
    const std::string fingerprint = Fingerprint(files, palette);
    if (fingerprint == BakedFingerprint(target)) return {};

    std::vector<CutArt> cuts(files.size());
    // Each job writes to its own element of a vector that already has its full size, so the jobs
    // need no lock.
    std::vector<std::string> errors =
        RunInParallel(files.size(), [&](size_t index) { cuts[index] = CutArtFile(files[index], palette); });
    const CutArt art = Merge(cuts, files, errors);
    // Nothing in the target has been touched up to here, so a mistake in the art leaves the last
    // good atlas in place.
    if (!errors.empty()) return errors;

    const PackedAtlas packed = PackAtlas(art.sprites);
    // Removes the old index along with the pages. If the bake is cut short after this, no index is
    // left to claim that the atlas is up to date.
    fs::remove_all(target);
    fs::create_directories(target);
    errors = RunInParallel(packed.pages.size(),
                           [&](size_t page) { WriteBaked(target / PageName(page), Compress(packed.pages[page])); });
    // The index comes last: it is what marks the atlas as complete.
    if (errors.empty()) WriteBaked(target / "index.xml", Index(art, packed, fingerprint));
    return errors;
}

}  // namespace

std::vector<std::string> BakeArt(const fs::path& content, const fs::path& out) {
    const fs::path sources = content / "art", baked = out / "art";
    std::vector<std::string> errors;
    try {
        const std::string palette = ReadSource(sources / "palette.css");
        fs::create_directories(baked);
        // Drops baked atlases whose source folder is gone, which would otherwise stay in the
        // output for good.
        for (const fs::path& atlas : fs::directory_iterator(baked)) {
            if (!fs::is_directory(sources / atlas.filename())) fs::remove_all(atlas);
        }
        for (const fs::path& atlas : fs::directory_iterator(sources)) {
            if (fs::is_directory(atlas)) {
                // Errors of one atlas are added to the list and the loop goes on, so a single run
                // reports the mistakes of several atlases.
                std::ranges::move(BakeAtlas(atlas, baked / atlas.filename(), palette), std::back_inserter(errors));
            } else if (atlas.extension() == ".svg") {
                errors.push_back(BakeError(atlas, 1, "art belongs in the folder of an atlas").what());
            }
        }
    } catch (const std::exception& error) {
        // An exception ends the whole run, but the errors found before it are still returned.
        errors.push_back(error.what());
    }
    return errors;
}
