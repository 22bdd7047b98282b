#pragma once

#include "drive/Screens.h"
#include "engine/assets/Template.h"
#include "engine/scene/Fields.h"
#include "support/ScreenFixture.h"

/// A screen of any type, which notes what happens to it.
class ProbeScreen final : public UIMono {
public:
    struct Data : IUIMonoData {
        int Number = 0;
    };

    std::vector<int> openings;  // the number of each record, or 0
    std::vector<std::string> keys;
    int releases = 0;
    int backQueries = 0;
    bool allowsBack = true;
    std::function<void()> onClick;

    eUIType UIType() const override { return _type; }
    bool IsDeactiveABB() override { return ++backQueries, allowsBack; }
    void RefreshUI(const OpenData& data) override {
        UIMono::RefreshUI(data);
        openings.push_back(data.As<Data>() ? data.As<Data>()->Number : 0);
    }
    void Release() override {
        UIMono::Release();
        ++releases;
    }
    void OnClick(std::string_view key) override {
        if (onClick) onClick();
        keys.emplace_back(key);
    }
    void Fields(FieldList& fields) override {
        UIMono::Fields(fields);
        fields("Type", _type);
    }

private:
    eUIType _type = eUIType::None;
};

/// Runs on a copy of the content, in which probes stand in for some screens. Each has the buttons "Go" and "Close".
class UIFixture : public ScreenFixture {
protected:
    static constexpr eUIType MainA = eUIType::Lobby, MainB = eUIType::PopupSurvivorInfo;
    static constexpr eUIType PopupA = eUIType::Option, PopupB = eUIType::UnlockContents;
    static constexpr eUIType Broken = eUIType::Gun;

    UIFixture();

    ProbeScreen& OpenProbe(eUIType type, int number = 0);
    /// Builds a template inside a screen.
    Node& Spawn(std::string_view xml, UIMono& screen);

private:
    TempFolder _content;
    int _templateCount = 0;
};
