/*
 * Runs tests on an engine whose content folder is written as the test goes. The constructor puts
 * the settings in place before the first start, and `Spawn` turns inline markup into a numbered
 * template file, loads it and instantiates it.
 */
#include "support/EngineFixture.h"

#include <stdexcept>

EngineFixture::EngineFixture(std::string_view settings) {
    content.Write("settings.json", settings);
    options.contentFolder = content.Root();
    Restart();
}

void EngineFixture::Restart() {
    // The old engine goes first; assignment alone would build the new one while it still existed.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

void EngineFixture::RunFrames(int count) {
    while (count-- > 0) engine->RunFrame(FrameSeconds);
}

void EngineFixture::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

TemplatePtr EngineFixture::Build(std::string_view xml) {
    const std::string name = fmt::format("Inline{}", ++_templateCount);
    content.Write("templates/" + name + ".xml", xml);
    return Template::Load(name);
}

Node& EngineFixture::Spawn(std::string_view xml, Node* parent) {
    const TemplatePtr built = Build(xml);
    // Taking the errors moves them into the exception, so `LogWatch` does not report them again.
    if (!built) throw std::runtime_error(log.TakeErrors());
    return built->Instantiate(parent);
}
