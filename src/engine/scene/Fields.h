#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Parse.h"
#include "engine/scene/Node.h"

struct XmlElement;

/// The objects of a cloned subtree and their copies.
struct CopyMap {
    std::vector<std::pair<const Object*, Object*>> pairs;  // sorted

    /// An object outside the subtree stands for itself.
    template <class T>
    T* CopyOf(T* original) const {
        return static_cast<T*>(Lookup(original));
    }

private:
    Object* Lookup(Object* original) const;
};

/// Finds the node that a template's reference names, as seen from `from`. Each name of the path is the shallowest
/// descendant so called, and must be the only one at its depth; "." is the node itself and ".." its parent.
Node* ResolveReference(Node& from, std::string_view path);

/// How a field of type T is read from a template and copied by a clone. Values need only a `Parse` overload.
template <class T>
struct FieldCodec {
    static constexpr bool IsReference = false;
    static bool Read(std::string_view text, Node&, T& value) { return Parse(text, value); }
    static T Copy(const T& value, const CopyMap&) { return value; }
};

/// A reference to a node, or to the component of type T on it.
template <class T>
struct FieldCodec<Handle<T>> {
    static constexpr bool IsReference = true;
    static bool Read(std::string_view text, Node& from, Handle<T>& value) {
        Node* node = ResolveReference(from, text);
        if constexpr (std::same_as<T, Node>) {
            value = node;
        } else {
            value = node ? node->Get<T>() : nullptr;
        }
        return value;
    }
    static Handle<T> Copy(const Handle<T>& value, const CopyMap& copies) { return copies.CopyOf(value.Get()); }
};

template <class T>
struct FieldCodec<std::vector<Handle<T>>> {
    static constexpr bool IsReference = true;
    static bool Read(std::string_view text, Node& from, std::vector<Handle<T>>& values) {
        values.clear();
        return std::ranges::all_of(Split(text, ","), [&](std::string_view path) {
            return FieldCodec<Handle<T>>::Read(path, from, values.emplace_back());
        });
    }
    static std::vector<Handle<T>> Copy(std::vector<Handle<T>> values, const CopyMap& copies) {
        for (Handle<T>& value : values) value = copies.CopyOf(value.Get());
        return values;
    }
};

/// The one list of a component's template fields:
///
///     void Gauge::Fields(FieldList& fields) {
///         fields("Fill", _fill);             // a reference: the template must set it
///         fields("Speed", _speed);           // a value: keeps its default when the template is silent
///         fields.Optional("Label", _label);
///         fields.Required("Unit", _unit);
///     }
class FieldList {
public:
    struct Codec {
        bool (*read)(std::string_view text, Node& from, void* field);
        void (*copy)(const void* from, void* to, const CopyMap& copies);
        bool isReference;
    };
    struct Field {
        std::string_view name;
        void* address;
        const Codec* codec;
        bool required;
    };

    template <class T>
    void operator()(std::string_view name, T& field) {
        Add({name, &field, &CodecOf<T>, FieldCodec<T>::IsReference});
    }
    template <class T>
    void Optional(std::string_view name, T& field) {
        Add({name, &field, &CodecOf<T>, false});
    }
    template <class T>
    void Required(std::string_view name, T& field) {
        Add({name, &field, &CodecOf<T>, true});
    }
    /// The component reads the children of its element itself. The element lives as long as the engine.
    void Markup(const XmlElement*& element) { _markup = &element; }

    /// Replaces the list with that of `component`.
    void Collect(Component& component);
    /// `other` lists a component of the same type.
    void CopyFrom(const FieldList& other, const CopyMap& copies);
    const std::vector<Field>& All() const { return _fields; }
    const Field* Find(std::string_view name) const;
    const XmlElement** MarkupField() const { return _markup; }

private:
    template <class T>
    static constexpr Codec CodecOf{[](std::string_view text, Node& from, void* field) {
                                       return FieldCodec<T>::Read(text, from, *static_cast<T*>(field));
                                   },
                                   [](const void* from, void* to, const CopyMap& copies) {
                                       *static_cast<T*>(to) = FieldCodec<T>::Copy(*static_cast<const T*>(from), copies);
                                   },
                                   FieldCodec<T>::IsReference};

    void Add(const Field& field);

    std::vector<Field> _fields;
    const XmlElement** _markup = nullptr;
};
