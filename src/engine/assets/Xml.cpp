/*
 * Parses a content file with pugixml and copies it into a tree of XmlElement that outlives the
 * parser's document. Load reads the text, has it parsed, and hands the root to a Converter, which
 * gives each element its line. Problems inside a parsed file go through Report, which logs them
 * and adds to one count for the whole process. A failed Load is logged but not counted; its null
 * result tells of it.
 */
#include "engine/assets/Xml.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace {

int reportCount = 0;

/// Converts a document in reading order, counting lines as it goes.
class Converter {
public:
    Converter(const Path& file, std::string_view text) : _file(std::make_shared<Path>(file)), _text(text) {}

    XmlElement Convert(pugi::xml_node node) {
        const auto offset = static_cast<size_t>(node.offset_debug());
        _line += LineAt(_text.substr(_offset), offset - _offset) - 1;
        _offset = offset;

        XmlElement element{.name = node.name(), .file = _file, .line = _line};
        for (pugi::xml_attribute attribute : node.attributes()) {
            // Both are kept, and Find gives the first.
            if (element.Find(attribute.name())) element.Report(fmt::format("{} is set twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // The default parse flags drop comments and text of white space alone, so neither
                // is reported here.
                element.Report(fmt::format("stray text in <{}>", element.name));
            }
        }
        return element;
    }

private:
    std::shared_ptr<const Path> _file;
    std::string_view _text;
    size_t _offset = 0;
    int _line = 1;
};

}  // namespace

std::unique_ptr<XmlElement> XmlElement::Load(const Path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        Log::Error("{}: cannot be read", file.string());
        return nullptr;
    }
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        Log::Error("{}:{}: {}", file.string(), LineAt(*text, result.offset), result.description());
        return nullptr;
    }
    return std::make_unique<XmlElement>(Converter(file, *text).Convert(document.document_element()));
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// The view points into this element's attribute and lasts no longer than it.
std::string_view XmlElement::Text(std::string_view attribute) const {
    const std::string* text = Find(attribute);
    return text ? *text : std::string_view();
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) != known.end()) continue;
        Report(fmt::format("<{}> has no attribute {}", name, attribute.name));
    }
}

void XmlElement::Report(std::string_view problem) const {
    ++reportCount;
    Log::Error("{}:{}: {}", file->string(), line, problem);
}

void XmlElement::ReportBadValue(std::string_view attribute, std::string_view text) const {
    Report(fmt::format("<{}>: {} cannot be \"{}\"", name, attribute, text));
}

int XmlElement::ReportCount() {
    return reportCount;
}
