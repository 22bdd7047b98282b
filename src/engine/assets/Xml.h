#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Parse.h"

/// An element of a content file, which knows where it stands so that errors can say so.
struct XmlElement {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::shared_ptr<const Path> file;
    int line = 0;

    /// Reports what is wrong, and gives null, when the file is missing or is not well-formed.
    static std::unique_ptr<XmlElement> Load(const Path& file);

    const std::string* Find(std::string_view attribute) const;
    /// Empty when absent.
    std::string_view Text(std::string_view attribute) const;

    /// Says whether the attribute was there and could be read. One that cannot is reported.
    template <class T>
    bool Read(std::string_view attribute, T& value) const {
        const std::string* text = Find(attribute);
        if (!text) return false;
        if (Parse(*text, value)) return true;
        ReportBadValue(attribute, *text);
        return false;
    }
    /// Reports every attribute that is not one of `known`.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// Logs "file:line: problem" as an error. The template that is being built, if any, fails.
    void Report(std::string_view problem) const;
    void ReportBadValue(std::string_view attribute, std::string_view text) const;
    /// How many problems have been reported so far.
    static int ReportCount();
};
