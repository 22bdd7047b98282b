#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/base/TempFolder.h"
#include "engine/scene/Scene.h"
#include "support/LogWatch.h"

/// An engine without a window, on a content folder that the test fills.
class EngineFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit EngineFixture(std::string_view settings = R"({"layers": ["Default"]})");

    /// Ends the running engine and starts another, for files that are read at the start.
    void Restart();
    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Null when the template is broken.
    TemplatePtr Build(std::string_view xml);
    Node& Spawn(std::string_view xml, Node* parent = nullptr);

    LogWatch log;
    TempFolder content;
    EngineOptions options;
    std::unique_ptr<Engine> engine;

private:
    int _templateCount = 0;
};
