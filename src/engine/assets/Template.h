#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

class Template;
using TemplatePtr = std::shared_ptr<const Template>;

/// A node tree read from content/templates/<name>.xml, from which instances are cloned. docs/templates.md describes
/// the format. Its components hold their fields and can be read, but get no callbacks.
class Template final : public Asset {
public:
    explicit Template(std::unique_ptr<Node> root) : _root(std::move(root)) {}

    /// Null when the template is missing or broken; every problem is logged with its file and line.
    static TemplatePtr Load(const std::string& name);
    static bool Exists(const std::string& name);
    static std::vector<std::string> AllNames();

    const Node& Root() const { return *_root; }
    const std::string& Name() const { return _root->Name(); }
    /// Under `parent`, or at the top of the scene.
    Node& Instantiate(Node* parent = nullptr) const { return _root->Clone(parent); }

private:
    std::unique_ptr<Node> _root;
};

/// A template as a field of a component, by its name.
bool Parse(std::string_view name, TemplatePtr& value);

/// Keeps each template that has been built for the rest of the run, so that reloading a scene reads no file.
class Templates : public Service<Templates> {
private:
    friend class Template;

    std::map<std::string, TemplatePtr> _built;
};
