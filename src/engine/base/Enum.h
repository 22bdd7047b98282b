#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// Names and members of the enumerations that are described with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// Every member, in the order of the description.
template <DescribedEnum E>
inline constexpr auto EnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array<EnumMember<E>, sizeof...(Member)>{{{Member::value, Member::name}...}};
}(boost::describe::describe_enumerators<E>());

/// Empty when no member has the value.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumMembers<E>) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}
