/*
 * Renders named subjects into one image, a sheet of frames laid out in rows. It opens an offscreen
 * window and an engine, sets the subjects side by side on a stage with a camera, then runs the
 * scene on between captures and pastes the middle of each capture into its cell. The result is
 * empty when the window or a subject cannot be made.
 */
#include "Preview.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/host/Display.h"
#include "engine/host/Window.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Rig.h"
#include "engine/render/sprites/SpriteBank.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr float SheetWidth = 2000;  // pixels that a row of frames may take, unless told otherwise

/// The view is always portrait, so a frame of any other shape is cut from the middle of a larger one.
Vec2 WindowSizeFor(Vec2 frame) {
    // Aspect here is height over width. If MinAspect were 1.5, a frame of 300 by 300 would need a
    // window of 300 by 450.
    return glm::ceil(glm::max(frame, Vec2(frame.y / Display::MaxAspect, frame.x * Display::MinAspect)));
}

// A template wins over a rig of the same name, and a rig over a sprite. Bare art gets a node of
// its own to carry it. An unknown name ends at Load, whose null is passed on.
Node* Instantiate(const std::string& name, Node& parent) {
    if (!Template::Exists(name)) {
        if (const RigArt* art = SpriteBank::Get().FindRig(name)) {
            Node& node = parent.AddChild(name);
            node.Add<Rig>().SetArt(art);
            return &node;
        }
        if (const Sprite* sprite = SpriteBank::Get().Find(name)) {
            Node& node = parent.AddChild(name);
            node.Add<SpriteRenderer>().Image = sprite;
            return &node;
        }
    }
    const TemplatePtr subject = Template::Load(name);
    return subject ? &subject->Instantiate(&parent) : nullptr;
}

// Switches the node in each subject that has it, and logs an error only when none does.
void SetActive(Node& stage, const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        bool isFound = false;
        for (int index = 0; index < stage.ChildCount(); ++index) {
            Node* node = stage.Child(index).FindBelow(name);
            if (node) node->SetActive(active);
            isFound |= node != nullptr;
        }
        if (!isFound) Log::Error("no subject has a node \"{}\"", name);
    }
}

/// It comes last in the scene, so that a subject's own camera is preferred.
void AddCamera(Node& stage, const PreviewOptions& options) {
    // Below the stage, the camera travels along when Play moves the stage, so the subjects stay in
    // view.
    Node& node = (options.onCanvas ? Scene::Get().Root() : stage).AddChild("Camera");
    Camera& camera = node.Add<Camera>();
    camera.Background = options.background;
    // Half the height that the view must span where the subjects stand. The distance follows from
    // the field of view: a half height of 5 at 60 degrees needs 5 / tan(30°), about 8.66.
    const float halfHeight = Display::Size().y / 2 / (PixelsPerUnit * options.zoom);
    node.SetLocalPosition(options.center);
    node.SetLocalDepth(-halfHeight / std::tan(glm::radians(camera.FieldOfView / 2)));
}

/// The node that holds the subjects; null when one of them could not be made.
Node* BuildStage(const PreviewOptions& options) {
    Node& stage = Scene::Get().Create("Stage");
    if (options.onCanvas) stage.Add<Canvas>();
    // Centres the row on zero: three subjects with a spacing of 2 stand at -2, 0 and 2.
    float x = -options.spacing * float(options.subjects.size() - 1) / 2;
    for (const std::string& name : options.subjects) {
        Node* subject = Instantiate(name, stage);
        if (!subject) return nullptr;
        subject->SetActive(true);
        // Added to the subject's own position, so an offset from its template is kept.
        if (!options.onCanvas) subject->SetLocalPosition(subject->LocalPosition() + Vec2(x, 0));
        x += options.spacing;
    }
    SetActive(stage, options.shown, true);
    // Hiding comes second, so a name in both lists ends up hidden.
    SetActive(stage, options.hidden, false);
    for (const std::string& trigger : options.triggers) {
        for (Animator* animator : stage.AllBelow<Animator>()) animator->SetTrigger(trigger);
    }
    for (Body* body : stage.AllBelow<Body>()) body->SetEnabled(false);  // there is no floor to stand on
    AddCamera(stage, options);
    return &stage;
}

/// Runs at least one frame, and draws the last.
void Play(Node& stage, Vec2 velocity, float seconds) {
    // The time is spread evenly over whole frames, so none is lost: 0.04 seconds become 2 frames
    // of 0.02. Zero seconds still give one frame, of no length, so that there is something to
    // capture.
    const int count = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 1; frame <= count; ++frame) {
        const float length = seconds / float(count);
        stage.SetLocalPosition(stage.LocalPosition() + velocity * length);
        Engine::Get().RunFrame(length, frame == count ? Engine::Drawing::On : Engine::Drawing::Off);
    }
}

// The size must not exceed the shot's, or the corner would be negative. Rows are copied one by one
// because the two images differ in width; a pixel takes 4 bytes.
void PasteMiddle(const Screenshot& shot, glm::ivec2 size, Screenshot& sheet, glm::ivec2 corner) {
    const glm::ivec2 from = (glm::ivec2(shot.width, shot.height) - size) / 2;
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(&shot.pixels[(size_t(from.y + row) * shot.width + from.x) * 4], size.x * 4,
                    &sheet.pixels[(size_t(corner.y + row) * sheet.width + corner.x) * 4]);
    }
}

}  // namespace

std::optional<Screenshot> RenderPreview(const PreviewOptions& options) {
    const Vec2 windowSize = WindowSizeFor(options.size);
    // Declared before the engine, and so closed after it.
    const std::unique_ptr<Window> window = Window::OpenOffscreen(windowSize);
    if (!window) return std::nullopt;
    const Engine engine({.windowSize = windowSize});
    const Handle<Node> stage = BuildStage(options);
    if (!stage) return std::nullopt;

    const glm::ivec2 size = glm::min(options.size, Display::Size());
    // Frames 400 wide go 5 to a row, and one wider than the sheet still gets a column.
    const int fitting = std::max(ToInt(SheetWidth / options.size.x), 1);
    const int columns = std::min(options.columns > 0 ? options.columns : fitting, options.frames);
    // The rows are rounded up: 7 frames in 5 columns need (7 + 4) / 5 = 2.
    Screenshot sheet{size.x * columns, size.y * ((options.frames + columns - 1) / columns), {}};
    sheet.pixels.resize(size_t(sheet.width) * sheet.height * 4);

    for (int frame = 0; frame < options.frames; ++frame) {
        // The scene is never reset, so each later frame continues from the one before it.
        Play(*stage, options.velocity, frame == 0 ? options.time : options.step);
        // With 5 columns, frame 6 lands in column 1 of row 1, both counted from 0.
        PasteMiddle(Renderer::Get().Capture(), size, sheet, size * glm::ivec2(frame % columns, frame / columns));
    }
    return sheet;
}
