/*
 * Builds a node tree from a template's XML, following the templates it uses. BuildTemplate runs
 * one Builder in two passes: BuildFile walks the elements, then ResolveReferences fills the fields
 * that point at other nodes, which may be written further down. In the first pass BuildOnto
 * applies an element to a node, BuildChildren decides what each child is, and BuildComponent sets
 * fields, with the parameters in scope handed down the tree. Most problems are reported without
 * stopping the walk, and the count of reports decides at the end whether the tree is kept.
 */
#include "engine/assets/TemplateBuilder.h"

#include <cctype>
#include <deque>
#include <map>

#include "engine/assets/Template.h"
#include "engine/assets/Xml.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

// The depth is 1 inside the first file, so sixteen uses may nest and the seventeenth is reported.
// This is what ends a template that uses itself.
constexpr int MaxUseDepth = 16;
// Has to name every attribute that SetNodeAttributes reads, plus `if`, which BuildChildren reads.
// One left out would be reported as unknown on a Node and taken for a parameter on a Use.
constexpr std::string_view NodeAttributes[] = {"name",  "tag",  "layer",  "active", "pos",   "depth", "rot",
                                               "scale", "size", "anchor", "pivot",  "inset", "if"};

using Parameters = std::map<std::string, std::string, std::less<>>;

struct Anchors {
    Vec2 min, max;
};

bool Parse(std::string_view text, Anchors& anchors) {
    static const std::map<std::string_view, Vec4> Named = {
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
        {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}}};
    Vec4 corners;
    if (const auto named = Named.find(text); named != Named.end()) {
        corners = named->second;
    } else if (Vec2 point; ::Parse(text, point)) {
        corners = Vec4(point, point);
    } else if (!::Parse(text, corners)) {
        return false;
    }
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    return true;
}

bool IsNodeAttribute(std::string_view name) {
    return std::ranges::find(NodeAttributes, name) != std::end(NodeAttributes);
}

// Absent attributes leave the node as it is, so a Use or an Edit changes only what it names. The
// order matters: anchor resets the pivot, inset is worked out from both, and pos and size replace
// what inset gave.
void SetNodeAttributes(const XmlElement& element, Node& node) {
    if (std::string name; element.Read("name", name)) node.SetName(name);
    if (std::string tag; element.Read("tag", tag)) node.SetTag(tag);
    if (std::string layer; element.Read("layer", layer)) {
        const int index = Scene::Get().LayerIndex(layer);
        index < 0 ? element.ReportBadValue("layer", layer) : node.SetLayer(index);
    }
    if (bool active; element.Read("active", active)) node.SetActive(active);
    if (float depth; element.Read("depth", depth)) node.SetLocalDepth(depth);
    if (float degrees; element.Read("rot", degrees)) node.SetLocalRotation(degrees);
    if (Vec2 scale; element.Read("scale", scale)) node.SetLocalScale(scale);
    if (Anchors anchors; element.Read("anchor", anchors)) {
        node.SetAnchors(anchors.min, anchors.max);
        // For fill-left, which runs from (0, 0) to (0, 1), the pivot becomes (0, 0.5).
        node.SetPivot((anchors.min + anchors.max) * 0.5f);
    }
    if (Vec2 pivot; element.Read("pivot", pivot)) node.SetPivot(pivot);
    if (Vec4 inset; element.Read("inset", inset)) {
        // The order is left, top, right, bottom, with y pointing up. For 10, 20, 30, 40, low is
        // (10, 40) and high is (30, 20); the size delta is (-40, -60) and, with a pivot of (0.5,
        // 0.5), the position is (-10, 10).
        const Vec2 low(inset.x, inset.w), high(inset.z, inset.y);
        // Insets are distances from edges, so anchors that meet in one point are first spread over
        // the whole parent.
        if (node.AnchorMin() == node.AnchorMax()) node.SetAnchors(Vec2(0), Vec2(1));
        node.SetSizeDelta(-low - high);
        node.SetLocalPosition(low - (low + high) * node.Pivot());
    }
    if (Vec2 position; element.Read("pos", position)) node.SetLocalPosition(position);
    if (Vec2 size; element.Read("size", size)) node.SetSizeDelta(size);
}

/// Walks the elements of a template and of those it uses. References wait until the whole tree stands.
class Builder {
public:
    Builder() {
        // The file is optional, and Document would report a missing one.
        if (!std::filesystem::exists(Assets::Get().ContentFolder() / "constants.xml")) return;
        if (const XmlElement* constants = Assets::Get().Document("constants.xml")) Declare(*constants, _constants);
    }

    /// Builds the template `name` onto `node`. `use` is the element that asks for it, if any.
    bool BuildFile(const std::string& name, Node& node, const XmlElement* use) {
        const XmlElement* root = Assets::Get().Document(TemplateFile(name));
        if (!root) return false;
        Parameters parameters;
        // Defaults come first and passed values replace them. A default that mentions another
        // parameter is already worked out by then and keeps that one's default.
        Declare(*root, parameters);
        if (use) Pass(*use, parameters);
        ++_useDepth;
        BuildOnto(*root, parameters, node);
        --_useDepth;
        return true;
    }

    void ResolveReferences() {
        FieldList fields;
        for (const Built& built : _built) {
            fields.Collect(*built.component);
            for (const FieldList::Field& field : fields.All()) {
                const auto setter = built.setters.find(field.name);
                if (setter == built.setters.end()) {
                    // Left until now because a later element could still have set the field.
                    if (field.required) Report(*built.element, "<{}> needs {}", built.element->name, field.name);
                } else if (field.codec->isReference) {
                    const std::string_view path = setter->second->Text(field.name);
                    if (field.codec->read(path, built.component->GetNode(), field.address)) continue;
                    Report(*setter->second, "{}=\"{}\" does not name exactly one node of the right kind", field.name,
                           path);
                }
            }
        }
    }

private:
    struct Built {
        Component* component;
        const XmlElement* element;
        std::map<std::string_view, const XmlElement*> setters;  // the last element to set each field
    };

    template <class... Args>
    static void Report(const XmlElement& element, fmt::format_string<Args...> format, Args&&... args) {
        element.Report(fmt::format(format, std::forward<Args>(args)...));
    }

    void Declare(const XmlElement& root, Parameters& parameters) {
        for (const XmlElement& child : root.children) {
            if (child.name != "Param") continue;
            child.AllowOnly({"name", "value"});
            // Such a name could not be passed: on a Use it goes to the node, and Pass skips it.
            if (IsNodeAttribute(child.Text("name"))) Report(child, "{} is a node's attribute", child.Text("name"));
            parameters[std::string(child.Text("name"))] = Substitute(child, child.Text("value"), parameters);
        }
    }

    static void Pass(const XmlElement& use, Parameters& parameters) {
        for (const auto& [name, value] : use.attributes) {
            if (name == "template" || IsNodeAttribute(name)) continue;
            if (!parameters.contains(name)) Report(use, "{} has no parameter {}", use.Text("template"), name);
            parameters[name] = value;
        }
    }

    // A parameter hides a constant of the same name; an unknown name is reported and replaced by
    // nothing. Values put in are not searched for further dollars.
    std::string Substitute(const XmlElement& element, std::string_view text, const Parameters& parameters) const {
        std::string result;
        for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const bool braced = text.starts_with('{');
            const auto end = std::find_if(text.begin() + braced, text.end(),
                                          [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
            const std::string_view name(text.begin() + braced, end);
            // In ${w}px with w set to 40, the name is w, three characters are removed with the
            // braces, and the result is 40px. The limit matters when the text ends without a
            // closing brace.
            text.remove_prefix(std::min(text.size(), name.size() + 2 * braced));
            const Parameters& scope = parameters.contains(name) ? parameters : _constants;
            if (const auto value = scope.find(name); value != scope.end()) {
                result += value->second;
            } else {
                Report(element, "there is no parameter or constant ${}", name);
            }
        }
        return result += text;
    }

    /// The element without its children, with parameters filled in. An attribute that they leave empty is left out.
    const XmlElement& Fill(const XmlElement& source, const Parameters& parameters) {
        XmlElement& element = _filled.emplace_back(XmlElement{source.name, {}, {}, source.file, source.line});
        for (const auto& [name, text] : source.attributes) {
            std::string value = Substitute(source, text, parameters);
            // An empty parameter thus leaves its target at the default, while an attribute written
            // as empty is kept.
            if (!value.empty() || text.empty()) element.attributes.push_back({name, std::move(value)});
        }
        return element;
    }

    /// Applies an element that stands for a node: <Node>, <Use>, <Edit> or a component with a node's attributes.
    void BuildOnto(const XmlElement& source, const Parameters& parameters, Node& node) {
        const XmlElement& element = Fill(source, parameters);
        if (element.name == "Use") {
            const std::string name(element.Text("template"));
            if (_useDepth > MaxUseDepth) return Report(element, "{} uses itself", name);
            // The used template builds onto this same node first, so the attributes applied below
            // win over those of its root.
            if (!Template::Exists(name) || !BuildFile(name, node, &element)) {
                return Report(element, "cannot use the template \"{}\"", name);
            }
        }
        SetNodeAttributes(element, node);
        const size_t inherited = node.Components().size();
        if (element.name == "Node" || element.name == "Edit") {
            for (const auto& [name, value] : element.attributes) {
                if (IsNodeAttribute(name) || (element.name == "Edit" && name == "path")) continue;
                Report(element, "<{}> has no attribute {}", element.name, name);
            }
        } else if (element.name != "Use" && BuildComponent(source, element, node, inherited, true)) {
            return;
        }
        BuildChildren(source, parameters, node, inherited);
    }

    /// The first `inherited` components of the node come from a used template: naming one again changes it.
    void BuildChildren(const XmlElement& source, const Parameters& parameters, Node& node, size_t inherited) {
        for (const XmlElement& child : source.children) {
            if (child.name == "Param") continue;
            if (const std::string* condition = child.Find("if")) {
                // Tested before the rest, so a skipped child has none of its other attributes
                // filled in or reported. Any text other than an empty one or false lets the child
                // in.
                const std::string value = Substitute(child, *condition, parameters);
                if (value.empty() || value == "false") continue;
            }
            if (child.name == "Repeat") {
                Repeat(child, parameters, node);
            } else if (child.name == "Edit" || child.Find("edit")) {
                const std::string path =
                    Substitute(child, child.Text(child.Find("edit") ? "edit" : "path"), parameters);
                // The path is looked up in the tree as it stands now, so the node to edit must
                // have been built before.
                Node* target = ResolveReference(node, path);
                target ? BuildOnto(child, parameters, *target)
                       : Report(child, "\"{}\" does not name exactly one node", path);
            } else if (child.name == "Node" || child.name == "Use" || child.Find("name")) {
                // A Use of Car/Red starts out as Red; a name on that template's root replaces
                // this, and a name on the Use replaces both.
                const Path unnamed =
                    child.name == "Use" ? Substitute(child, child.Text("template"), parameters) : "Node";
                BuildOnto(child, parameters, node.AddChild(unnamed.filename()));
            } else if (!BuildComponent(child, Fill(child, parameters), node, inherited, false) &&
                       !child.children.empty()) {
                Report(child, "<{}> needs a name to have children", child.name);
            }
        }
    }

    // Works on its own copy of the parameters, so the loop's name does not reach the siblings that
    // follow. With i in 1,2 the children are built twice, with $i as 1 and then as 2.
    void Repeat(const XmlElement& source, Parameters parameters, Node& node) {
        const XmlElement& element = Fill(source, parameters);
        element.AllowOnly({"each", "in", "if"});
        for (std::string_view value : Split(element.Text("in"), ",")) {
            parameters[std::string(element.Text("each"))] = value;
            // With no inherited components, each round attaches its own instead of changing
            // existing ones.
            BuildChildren(source, parameters, node, 0);
        }
    }

    Built& FindOrAdd(const ComponentType& type, const XmlElement& element, Node& node, size_t inherited) {
        for (const auto& component : node.Components().first(inherited)) {
            if (ComponentType::Find(typeid(*component)) != &type) continue;
            // The earlier record is reused so that the fields it has already seen set still count
            // when references are resolved.
            const auto built = std::ranges::find(_built, component.get(), &Built::component);
            return built != _built.end() ? *built : _built.emplace_back(Built{component.get(), &element});
        }
        return _built.emplace_back(Built{&node.Attach(type.create()), &element});
    }

    /// Says whether the component has taken the element's children for itself.
    bool BuildComponent(const XmlElement& source, const XmlElement& element, Node& node, size_t inherited,
                        bool isNode) {
        const ComponentType* type = ComponentType::Find(element.name);
        if (!type) {
            Report(element, "there is no component <{}>", element.name);
            return false;
        }
        Built& built = FindOrAdd(*type, element, node, inherited);
        FieldList fields;
        fields.Collect(*built.component);
        for (const auto& [name, value] : element.attributes) {
            // On an element that stands for a node, size goes to the node; on a bare component it
            // is looked up as a field.
            if (name == "enabled" || name == "edit" || name == "if" || (isNode && IsNodeAttribute(name))) continue;
            const FieldList::Field* field = fields.Find(name);
            if (!field) {
                Report(element, "<{}> has no field {}", element.name, name);
                continue;
            }
            // A later element overwrites the entry, so only the last path given for a reference is
            // resolved.
            built.setters[field->name] = &element;
            if (!field->codec->isReference && !field->codec->read(value, node, field->address)) {
                element.ReportBadValue(name, value);
            }
        }
        if (bool enabled; element.Read("enabled", enabled)) built.component->SetEnabled(enabled);
        const XmlElement** markup = fields.MarkupField();
        // Points into the document that Assets keeps, not at the filled copy, which has no
        // children and goes away with the Builder. An element without children leaves earlier
        // markup in place.
        if (markup && (!*markup || !source.children.empty())) *markup = &source;
        // Runs for each element that names the component, while references are still unresolved.
        built.component->Expand();
        return markup != nullptr;
    }

    Parameters _constants;
    // Deques, because setters and callers hold pointers and references to these entries, and
    // growing a deque at its end moves none of them.
    std::deque<XmlElement> _filled;
    std::deque<Built> _built;
    int _useDepth = 0;
};

}  // namespace

std::unique_ptr<Node> BuildTemplate(const std::string& name) {
    const int reportsBefore = XmlElement::ReportCount();
    const std::string fileName = Path(name).filename();
    auto root = std::make_unique<Node>(fileName);
    Builder builder;
    if (!builder.BuildFile(name, *root, nullptr)) return nullptr;
    builder.ResolveReferences();
    // Any report since the start, one for an unresolved reference included, discards the tree.
    return XmlElement::ReportCount() == reportsBefore ? std::move(root) : nullptr;
}
