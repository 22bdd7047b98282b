/*
 * Sets up a private copy of the content in which four screens are plain probes and one cannot be
 * built. Tests then open the probes through OpenProbe and add further nodes to them through Spawn.
 */
#include "ui/UIFixture.h"

#include "ui/ScreenTable.h"

namespace {

const RegisterComponent<ProbeScreen> ProbeScreenType("ProbeScreen");

std::string FileOf(eUIType type) {
    return fmt::format("templates/screens/{}.xml", ScreenEntry::Find(type)->path);
}

}  // namespace

UIFixture::UIFixture() {
    // The copy must come before the option is pointed at it, or the source folder would already be
    // lost.
    std::filesystem::copy(options.contentFolder, _content.Root(), std::filesystem::copy_options::recursive);
    options.contentFolder = _content.Root();

    for (const eUIType type : {MainA, MainB, PopupA, PopupB}) {
        _content.Write(FileOf(type), fmt::format(R"(
            <ProbeScreen anchor="fill" Type="{}" AnimTarget="Panel">
              <Node name="Panel"/>
              <UIButton name="Go" pos="-300 800" size="100"/>
              <UIButton name="Close" pos="300 800" size="100"/>
            </ProbeScreen>)",
                                                 EnumName(type)));
    }
    // No component has this tag, so loading the screen fails.
    _content.Write(FileOf(Broken), "<NoSuchScreen/>");
}

ProbeScreen& UIFixture::OpenProbe(eUIType type, int number) {
    // The cast throws if the screen opened is not a probe.
    return dynamic_cast<ProbeScreen&>(Open(type, ProbeScreen::Data{.Number = number}));
}

Node& UIFixture::Spawn(std::string_view xml, UIMono& screen) {
    // A new name for each call, Inline1, Inline2 and so on, keeps one template from overwriting
    // another's file.
    const std::string name = fmt::format("Inline{}", ++_templateCount);
    _content.Write("templates/" + name + ".xml", xml);
    const TemplatePtr built = Template::Load(name);
    if (!built) throw std::runtime_error(log.TakeErrors());
    return built->Instantiate(&screen.GetNode());
}
