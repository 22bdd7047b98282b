#pragma once

#include <memory>
#include <string>

class Node;

/// Relative to the content folder.
inline std::string TemplateFile(const std::string& name) {
    return "templates/" + name + ".xml";
}

/// Builds the tree of a template outside the scene. Null when anything in it was reported.
std::unique_ptr<Node> BuildTemplate(const std::string& name);
