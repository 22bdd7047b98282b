/*
 * Turns addresses into assets through pattern rules read once from catalogue.xml, and answers the
 * reverse question of which addresses carry a label. Asset kinds register in one table for the
 * whole program, which must hold them before an Assets object is constructed, because a rule of an
 * unknown kind is reported and left out there. Load only queues a request; FinishLoads later
 * passes it to LoadNow.
 */
#include "engine/assets/Assets.h"

#include <set>

#include "engine/assets/Xml.h"
#include "engine/time/Time.h"

namespace {

struct Kind {
    RegisterAssetKind::Load load;
    RegisterAssetKind::List list;
};

// A static inside a function is built on first use, so kinds can register from static constructors
// in any order of source files. The keys are views: a registered name must outlive the table, as a
// literal does.
std::map<std::string_view, Kind>& Kinds() {
    static std::map<std::string_view, Kind> kinds;
    return kinds;
}

/// Appends what each * of the pattern stands for to `pieces`.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& pieces) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (size_t end = text.size() + 1; end-- > star;) {
        pieces.push_back(text.substr(star, end - star));
        if (Match(pattern.substr(star + 1), text.substr(end), pieces)) return true;
        pieces.pop_back();
    }
    return false;
}

/// `text`, when it matches the pattern `from`, rewritten into the pattern `to`.
std::optional<std::string> Rewrite(std::string_view text, std::string_view from, std::string_view to) {
    std::vector<std::string_view> pieces;
    if (!Match(from, text, pieces)) return std::nullopt;
    std::string result;
    size_t next = 0;
    for (const char c : to) {
        result += c == '*' && next < pieces.size() ? pieces[next++] : std::string_view(&c, 1);
    }
    return result;
}

}  // namespace

RegisterAssetKind::RegisterAssetKind(std::string_view name, Load load, List list) {
    Kinds()[name] = {load, list};
}

Assets::Assets(Path contentFolder, Path bakedFolder)
    : _contentFolder(std::move(contentFolder)), _bakedFolder(std::move(bakedFolder)) {
    if (std::filesystem::exists(_contentFolder / "catalogue.xml")) ReadCatalogue();
}

// Defined here because destroying _documents needs the full XmlElement, which the header only
// declares.
Assets::~Assets() = default;

void Assets::ReadCatalogue() {
    const XmlElement* catalogue = Document("catalogue.xml");
    if (!catalogue) return;
    for (const XmlElement& entry : catalogue->children) {
        const std::string address(entry.Text("address"));
        if (entry.name == "Label") {
            entry.AllowOnly({"name", "address"});
            _labels.emplace(entry.Text("name"), address);
        } else if (entry.name == "Rule" && Kinds().contains(entry.Text("kind"))) {
            entry.AllowOnly({"address", "kind", "source"});
            _rules.push_back({address, std::string(entry.Text("kind")), std::string(entry.Text("source"))});
        } else {
            entry.Report("expected a <Label>, or a <Rule> of a known kind");
        }
    }
}

void Assets::Load(const Object& owner, std::string address, std::function<void(AssetPtr)> done) {
    _requests.push_back({owner.GetLife(), std::move(address), std::move(done), Time::Frame()});
}

AssetPtr Assets::LoadNow(std::string_view address) const {
    for (const Rule& rule : _rules) {
        // The first matching rule decides, even when its load gives null; later rules are not
        // tried.
        if (const auto source = Rewrite(address, rule.address, rule.source)) return Kinds()[rule.kind].load(*source);
    }
    return nullptr;
}

std::vector<std::string> Assets::Addresses(std::string_view label) const {
    const auto [firstPattern, lastPattern] = _labels.equal_range(label);
    std::vector<std::string> files;
    for (const Path& file : FilesBelow(_contentFolder)) files.push_back(file.lexically_relative(_contentFolder));

    std::set<std::string> addresses;
    std::set<std::pair<std::string, std::string>> claimed;  // a source has the address of its first rule only
    for (const Rule& rule : _rules) {
        const Kind& kind = Kinds()[rule.kind];
        for (const std::string& source : kind.list ? kind.list() : files) {
            const auto address = Rewrite(source, rule.source, rule.address);
            // The claim comes before the label check, so a source whose first address lacks the
            // label is not tried under a later rule.
            if (!address || !claimed.emplace(rule.kind, source).second) continue;
            const auto covers = [&](const auto& entry) { return Rewrite(*address, entry.second, {}).has_value(); };
            if (std::any_of(firstPattern, lastPattern, covers)) addresses.insert(*address);
        }
    }
    return {addresses.begin(), addresses.end()};
}

const XmlElement* Assets::Document(const std::string& file) {
    const auto [entry, isNew] = _documents.try_emplace(file);
    // A failed load stays as a null entry and is not tried again.
    if (isNew) entry->second = XmlElement::Load(_contentFolder / file);
    return entry->second.get();
}

void Assets::FinishLoads() {
    // Taking the list out first lets `done` ask for more loads without disturbing this loop; those
    // carry the current frame and wait.
    for (Request& request : std::exchange(_requests, {})) {
        if (request.frame == Time::Frame()) {
            _requests.push_back(std::move(request));
        } else if (request.owner.IsAlive()) {
            request.done(LoadNow(request.address));
        }
    }
}
