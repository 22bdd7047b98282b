#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"

struct XmlElement;

/// Anything that is loaded by address. Dropping the last pointer releases it.
class Asset {
public:
    virtual ~Asset() = default;
};
using AssetPtr = std::shared_ptr<const Asset>;

/// A kind of asset that the catalogue's rules can name. Its source file holds one in its anonymous namespace.
struct RegisterAssetKind {
    /// Gives null when there is no such source or it is broken.
    using Load = AssetPtr (*)(const std::string& source);
    /// Every source of this kind, for labels. Without it, the sources are the files of the content folder.
    using List = std::vector<std::string> (*)();

    RegisterAssetKind(std::string_view name, Load load, List list = nullptr);
};

/// Finds assets by address and label, through the rules in the content's catalogue.xml:
///
///     <Rule address="Assets/*.prefab" kind="template" source="*"/>
///     <Label name="default" address="Assets/Car/*"/>
///
/// The first rule whose address matches holds; each * in its source stands for the same * of the address.
class Assets : public Service<Assets> {
public:
    Assets(Path contentFolder, Path bakedFolder);
    ~Assets();

    const Path& ContentFolder() const { return _contentFolder; }
    const Path& BakedFolder() const { return _bakedFolder; }

    /// Calls `done` on a later frame, with null when the load failed, unless `owner` has been destroyed by then.
    void Load(const Object& owner, std::string address, std::function<void(AssetPtr)> done);
    AssetPtr LoadNow(std::string_view address) const;
    /// The addresses that carry a label, sorted.
    std::vector<std::string> Addresses(std::string_view label) const;

    /// The root element of a file of the content folder, read once. Null, and reported, when it is missing or broken.
    const XmlElement* Document(const std::string& file);

    /// Completes the loads that were asked for in earlier frames.
    void FinishLoads();

private:
    struct Rule {
        std::string address, kind, source;
    };
    struct Request {
        Life owner;
        std::string address;
        std::function<void(AssetPtr)> done;
        int64_t frame;
    };

    void ReadCatalogue();

    Path _contentFolder, _bakedFolder;
    std::vector<Rule> _rules;
    std::multimap<std::string, std::string, std::less<>> _labels;  // name to address pattern
    std::map<std::string, std::unique_ptr<XmlElement>> _documents;
    std::vector<Request> _requests;
};
