#pragma once

#include "bake/ArtBaker.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

/// An engine with a 90x160 view and a little art of its own, in the atlas "T":
/// `Red`, `Green`, `Blue` and `White` are squares of one unit; `Frame` is a nine-slice, blue in a red border of 10;
/// `Doll` is a rig whose red `arm` hangs on, and lies behind, its green `body`; `Giant` is another skin for it.
/// `Steps` is big enough to be cut into pieces of its ink: opaque red steps, `StepsInk`, at four texels to a pixel.
class ArtFixture : public EngineFixture {
protected:
    ArtFixture() : EngineFixture(R"({"layers": ["Default"], "sorting_layers": ["Back", "Default", "Front"]})") {
        content.Write("art/palette.css", ".paint{fill:#f00}");
        WriteArt("Red", "", R"(<rect class='paint' width='75' height='75'/>
            <variant name='Green'>.paint{fill:#0f0}</variant><variant name='Blue'>.paint{fill:#00f}</variant>
            <variant name='White'>.paint{fill:#fff}</variant>)");
        WriteArt("Frame", "data-slice='10 10 10 10'",
                 "<rect fill='#f00' width='75' height='75'/><rect fill='#00f' x='10' y='10' width='55' height='55'/>");
        WriteArt("Doll", "data-pivot='0 75'", R"(
            <g id='arm' data-pivot='75 0' data-parent='body'><rect fill='#f00' width='75' height='75'/></g>
            <g id='body' data-pivot='0 0'><rect fill='#0f0' width='75' height='40'/></g>
            <g id='hat' data-pivot='0 0' data-hidden='true'><rect width='9' height='9'/></g>
            <g id='hp' data-pivot='0 -75'/>)");
        WriteArt("Steps", "data-scale='4'", R"(<rect class='paint' width='75' height='15'/>
            <rect class='paint' y='15' width='45' height='22'/><rect class='paint' y='37' width='19' height='38'/>)");
        WriteArt("Giant", "data-pivot='0 75'", "<g id='body' data-pivot='0 -75'><rect width='9' height='9'/></g>");
        options.bakedFolder = content.Root() / "baked";
        options.windowSize = {90, 160};
        EXPECT_THAT(BakeArt(content.Root(), options.bakedFolder), testing::IsEmpty());
        Restart();
    }
    ~ArtFixture() override { engine.reset(); }

    /// The steps of `Steps`, in its box with y up.
    static constexpr Rect StepsInk[] = {{{0, 60}, {75, 75}}, {{0, 38}, {45, 60}}, {{0, 0}, {19, 38}}};

    void WriteArt(const std::string& name, std::string_view attributes, std::string_view body) {
        content.Write("art/T/" + name + ".svg",
                      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='75' height='75' {}>{}</svg>",
                                  attributes, body));
    }

    void OpenWindow() {
        if (!_window) _window = Window::OpenOffscreen(options.windowSize);
        if (!_window) throw std::runtime_error(log.TakeErrors());
    }

    Screenshot Shoot() {
        OpenWindow();
        engine->RunFrame(FrameSeconds, Engine::Drawing::On);
        return Renderer::Get().Capture();
    }

    /// A camera at the origin for which a unit is 20 pixels, so that the origin is at (45, 80).
    Node& SpawnCamera() { return Spawn("<Camera depth='-4' FieldOfView='90'/>"); }

private:
    std::unique_ptr<Window> _window;
};

MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << "it is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(r, g, b)) < 0.02f;
}
