/*
 * Builds a named template on its first request and keeps the result in Templates, null for a
 * failure, so that a broken one is not built or reported again.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TemplateBuilder.h"

namespace {

// Exists is asked first so that an address without a template gives null quietly, where Load would
// log an error.
AssetPtr LoadTemplateAsset(const std::string& name) {
    return Template::Exists(name) ? Template::Load(name) : nullptr;
}

const RegisterAssetKind TemplateKind("template", LoadTemplateAsset, Template::AllNames);

}  // namespace

TemplatePtr Template::Load(const std::string& name) {
    // The entry is null while it is being built, so a template that names itself fails instead of recursing.
    const auto [entry, isNew] = Templates::Get()._built.try_emplace(name);
    if (isNew) {
        if (auto root = BuildTemplate(name)) entry->second = std::make_shared<Template>(std::move(root));
    }
    return entry->second;
}

bool Template::Exists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(Assets::Get().ContentFolder() / TemplateFile(name), ignored);
}

std::vector<std::string> Template::AllNames() {
    const Path folder = Assets::Get().ContentFolder() / "templates";
    std::vector<std::string> names;
    for (const Path& file : FilesBelow(folder, ".xml")) {
        // Turns templates/Car/Red.xml into Car/Red, the form of name that Load takes.
        names.push_back(file.lexically_relative(folder).replace_extension());
    }
    return names;
}

bool Parse(std::string_view name, TemplatePtr& value) {
    value = Template::Load(std::string(name));
    return value != nullptr;
}
