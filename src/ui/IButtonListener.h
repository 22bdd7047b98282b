#pragma once

#include <string_view>

/// A component to which the `UIButton`s on its node and below it report, unless they meet another one first.
/// Screens, panels and list cells are such listeners.
class IButtonListener {
public:
    /// `key` is the button's `Key`, or else the name of its node.
    virtual void OnButton(std::string_view key) = 0;
    /// The pointer has let go of a button, with or without a click.
    virtual void OnButtonUp() {}

protected:
    ~IButtonListener() = default;
};
