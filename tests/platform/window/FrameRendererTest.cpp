/*
 * Draws small scenes with FrameRenderer into an offscreen framebuffer and checks the pixels read
 * back. One GL context, made before the tests run, serves them all, and without it each test is
 * skipped. A test builds objects in its own world, then Draw steps one frame, renders and copies
 * the framebuffer into pixels_, which the pixel helpers read until the next Draw. Three scales
 * meet here: 10 canvas units are 5 reference pixels, which are 1 framebuffer pixel.
 */
#include "platform/window/FrameRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScene.h"
#include "platform/window/PngFile.h"

namespace platform {
namespace {

// A fifth of the reference screen: 5 reference pixels to a framebuffer pixel.
constexpr int kWidth = 216;
constexpr int kHeight = 384;
// 216 × 5 = 1080 and 384 × 5 = 1920, so one factor serves both axes. Change it together with
// kWidth and kHeight, or PixelAt and ScreenPointOf point at the wrong places.
constexpr float kReferencePerPixel = 5.f;

const Color kSky{0.f, 0.f, 1.f, 1.f};
const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};
const Color kWhite{1.f, 1.f, 1.f, 1.f};

struct Rgb {
    int r, g, b;
};

// Compares channel by channel in 0 .. 255 and ignores alpha. A colour of 0.5 becomes int(127.5) =
// 127, so by default 119 .. 135 passes.
bool Near(Rgb pixel, Color color, int tolerance = 8) {
    return std::abs(pixel.r - int(color.r * 255.f)) <= tolerance &&
           std::abs(pixel.g - int(color.g * 255.f)) <= tolerance &&
           std::abs(pixel.b - int(color.b * 255.f)) <= tolerance;
}

// Red, however lit or blended over black.
bool Reddish(Rgb pixel) {
    // The low bar for red lets through the darkened edge pixels of glyphs and shaded faces, while
    // the green and blue limits keep out white and the sky.
    return pixel.r > 100 && pixel.g < 40 && pixel.b < 40;
}

std::string Describe(Rgb pixel) {
    return "(" + std::to_string(pixel.r) + ", " + std::to_string(pixel.g) + ", " +
           std::to_string(pixel.b) + ")";
}

// A hidden window whose GL 3.3 core context every test draws with, into an offscreen
// framebuffer of kWidth × kHeight; none without a display, and `failure` says why.
class GlEnvironment : public ::testing::Environment {
  public:
    // The context is the last thing SetUp can fail on, so having one means the framebuffer calls
    // were reached too.
    static bool ready() { return context_ != nullptr; }
    static const std::string& failure() { return failure_; }

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The system's bus and display libraries keep a few blocks for the process's life,
        // some in drivers unloaded before the leak check can name them.
        __lsan::ScopedDisabler systemLibraries;
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            failure_ = std::string("no video: ") + SDL_GetError();
            return;
        }
        // The attributes apply to windows and contexts made afterwards, so they come before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        // The window exists to give the context something to belong to. Its 16 × 16 size doesn't
        // limit the pictures, which go to the framebuffer below.
        window_ = SDL_CreateWindow("test", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) {
            failure_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
            return;
        }
        glGenFramebuffers(1, &framebuffer_);
        // Left bound when SetUp returns. The tests bind no framebuffer themselves, so drawing and
        // glReadPixels count on this binding staying in place.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers_[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        // Gives the cubes a depth buffer of the same size as the colour buffer.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers_[1]);
    }
    void TearDown() override {
        // Copes with a SetUp that stopped early, at no video, no window or no context. The GL
        // objects go first, because deleting them needs the context, and the context goes before
        // its window.
        if (context_) {
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteRenderbuffers(2, buffers_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

  private:
    static inline std::string failure_;
    static inline SDL_Window* window_ = nullptr;
    static inline SDL_GLContext context_ = nullptr;
    static inline GLuint framebuffer_ = 0;
    static inline GLuint buffers_[2] = {};
};

// Registered while statics are initialised, before the tests run. GoogleTest takes ownership of
// the object and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const glEnvironment =
    ::testing::AddGlobalTestEnvironment(new GlEnvironment);

// A world of the test's own (pictures go in its resource folder), drawn and read back.
class FrameRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine without
        // a display reports skips, and the bodies can use world_ and renderer_ without checking
        // for null.
        if (!GlEnvironment::ready()) GTEST_SKIP() << GlEnvironment::failure();
        world_ = std::make_unique<testing::TestWorld>(resources_.Path());
        renderer_ = std::make_unique<FrameRenderer>();
    }

    // ---- the world
    Camera* MakeCamera() {
        GameObject* object = world_->Create("Main Camera");
        // The tag goes on before the first frame. The tests never hand the camera to the renderer,
        // which has to find it in the world.
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<Camera>();
        camera->SetBackgroundColor(kSky);
        return camera;
    }
    MeshRenderer* MakeCube(Vector3 position, Color color) {
        // A material for each cube, so colouring one leaves the others alone. The renderer gets a
        // raw pointer and materials_ keeps the ownership; as the vector holds pointers, growing it
        // doesn't move a material already handed out.
        materials_.push_back(std::make_unique<Material>("Unlit"));
        materials_.back()->SetColor(color);
        GameObject* object = world_->Create("Cube");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(PrimitiveMesh::Cube);
        renderer->SetSharedMaterial(materials_.back().get());
        return renderer;
    }

    // ---- the interface, laid out on a canvas that halves a 2160 × 3840 layout
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* object = world_->Create(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        auto* scaler = object->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Twice the reference screen on both axes, so the scale is 0.5 by width and by height
        // alike. A canvas coordinate of 1000 lands on reference pixel 500 and framebuffer pixel
        // 100.
        scaler->SetReferenceResolution(Vector2(2160.f, 3840.f));
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // Anchored at the parent's bottom-left, covering `area` of it in canvas units.
    template <class T>
    T* Make(const std::string& name, GameObject* parent, Rect area, Color color) {
        GameObject* object = world_->Create(name, parent);
        // Placed before the graphic is added, so the object already has its RectTransform when the
        // graphic arrives.
        testing::UiScene::PlaceRect(object, area);
        auto* graphic = object->AddComponent<T>();
        graphic->SetColor(color);
        return graphic;
    }

    // ---- drawing
    // A frame of the game (canvases fitted), then the drawing, read back.
    void Draw() {
        // The step comes first because layout happens in the frame: a rect or scaler changed since
        // the last frame would otherwise be drawn as it was.
        world_->StepFrames(1);
        renderer_->Draw(kWidth, kHeight);
        // Cleared on each call, so a read that fails leaves zeros and not the previous picture. A
        // row is 216 × 4 = 864 bytes, a multiple of 4, so GL's default row alignment adds no
        // padding and the buffer is exactly large enough.
        pixels_.assign(size_t(kWidth) * kHeight * 4, 0);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    // From the bottom-left of the framebuffer.
    Rgb Pixel(int x, int y) const {
        // Rows run bottom to top, as glReadPixels delivers them: pixel (5, 5) starts at byte (5 ×
        // 216 + 5) × 4 = 4340. Nothing checks the range, so x must stay in 0 .. 215 and y in 0 ..
        // 383.
        const std::uint8_t* p = &pixels_[(size_t(y) * kWidth + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The framebuffer pixel under a point of the reference screen.
    Rgb PixelAt(Vector2 screenPoint) const {
        // The conversion drops the fraction: reference point (540, 960) is pixel (108, 192), and
        // so is (544, 964).
        return Pixel(int(screenPoint.x / kReferencePerPixel),
                     int(screenPoint.y / kReferencePerPixel));
    }
    // The centre of a framebuffer pixel on the reference screen.
    static Vector2 ScreenPointOf(int x, int y) {
        // The half keeps the point off the border between two pixels: pixel (108, 192) gives
        // (542.5, 962.5), which PixelAt takes back to the same pixel.
        return (Vector2(float(x), float(y)) + 0.5f) * kReferencePerPixel;
    }
    // Counts from (x0, y0) up to but not including (x1, y1), so kWidth and kHeight can be passed
    // as the far corner.
    int CountReddish(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += Reddish(Pixel(x, y)) ? 1 : 0;
        return count;
    }

    // Declared before world_, which is given its path, so the folder is there first and is removed
    // after the world is gone.
    TempDataFolder resources_;
    std::unique_ptr<testing::TestWorld> world_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::uint8_t> pixels_;
};

TEST_F(FrameRendererTest, ACubeBeforeTheCameraShowsItsColourOverTheSky) {
    MakeCamera();
    MakeCube({0.f, 0.f, 4.f}, kRed);
    Draw();
    const Rgb middle = Pixel(kWidth / 2, kHeight / 2);
    // Looser than Near, as the test is about the cube being there in its own hue and not about an
    // exact shade.
    EXPECT_GT(middle.r, 150) << Describe(middle);
    EXPECT_LT(middle.g, 20) << Describe(middle);
    EXPECT_LT(middle.b, 20) << Describe(middle);
    // The four corners show that the cube doesn't fill the view and that the background reaches
    // the ends of the framebuffer.
    for (auto [x, y] :
         {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(Pixel(x, y), kSky)) << x << ", " << y << ": " << Describe(Pixel(x, y));
}

TEST_F(FrameRendererTest, TheCameraLooksAlongItsForward) {
    Camera* camera = MakeCamera();
    MakeCube({0.f, 0.f, 4.f}, kRed);
    camera->transform()->SetEulerAngles({0.f, 180.f, 0.f});
    Draw();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), kSky)) << "the cube is behind it";
    // An object to the camera's right is drawn right of the middle.
    camera->transform()->SetEulerAngles({0.f, 0.f, 0.f});
    // From x = -1 the cube at x = 0 is one unit to the right. A mirrored picture would put it in
    // the left half and leave the count at zero.
    camera->transform()->SetPosition({-1.f, 0.f, 0.f});
    Draw();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), kSky));
    EXPECT_GT(CountReddish(kWidth / 2, 0, kWidth, kHeight), 0);
}

TEST_F(FrameRendererTest, WithoutACameraOnlyTheInterfaceIsDrawnOverBlack) {
    MakeCube({0.f, 0.f, 4.f}, kRed);
    Canvas* canvas = MakeCanvas("Canvas");
    // 100 canvas units are 10 framebuffer pixels, so the square covers 0 .. 9 both ways and (5, 5)
    // is well inside it.
    Make<Image>("Corner", canvas->gameObject(), Rect{0, 0, 100, 100}, kGreen);
    Draw();
    const Rgb middle = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(middle, Color{0.f, 0.f, 0.f, 1.f})) << Describe(middle);
    EXPECT_TRUE(Near(Pixel(5, 5), kGreen)) << Describe(Pixel(5, 5));
}

TEST_F(FrameRendererTest, FogPullsAFarObjectTowardTheFogColour) {
    struct Case {
        const char* name;
        FogMode mode;
        float density, start, end;
    };
    const Case cases[] = {
        {"linear", FogMode::Linear, 0.f, 0.f, 60.f},
        {"exponential", FogMode::Exponential, 0.02f, 0.f, 0.f},
        {"exponential squared", FogMode::ExponentialSquared, 0.03f, 0.f, 0.f},
    };
    MakeCamera();
    // Ten times as large, so that at a depth of 40 it still covers the middle pixel.
    MakeCube({0.f, 0.f, 40.f}, kWhite)->transform()->SetLocalScale(Vector3(10.f));
    Draw();
    const Rgb clear = Pixel(kWidth / 2, kHeight / 2);
    // The unfogged picture is the measure for the cases. Were its green not above 120, a drop of
    // 60 would be hard to tell from a cube that was dark or absent.
    ASSERT_GT(clear.g, 120) << "without fog the cube is light: " << Describe(clear);
    RenderSettings::SetFogColor(kRed);
    RenderSettings::SetFog(true);
    // The cube's centre is 40 deep. Linear fog is two thirds of the way there (40 of 60); the
    // usual exponential formulas keep e^-0.8, about 0.45, and e^-1.44, about 0.24, of the cube's
    // colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderSettings::SetFogMode(c.mode);
        RenderSettings::SetFogDensity(c.density);
        RenderSettings::SetFogStartDistance(c.start);
        RenderSettings::SetFogEndDistance(c.end);
        Draw();
        const Rgb fogged = Pixel(kWidth / 2, kHeight / 2);
        EXPECT_LT(fogged.g, clear.g - 60) << Describe(fogged);
        // White has equal red and green. Mixing in red fog lowers green and not red, so a pixel
        // that merely went darker would pass the line above, and this one asks that it did not
        // turn green.
        EXPECT_GE(fogged.r, fogged.g) << Describe(fogged);
    }
}

// What a tap hits is what is drawn there: a rotated panel in a nested layout, probed over
// the whole screen through the hit test, away from its edges.
TEST_F(FrameRendererTest, AnImageCoversThePixelsTheHitTestGivesIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* frame = Make<Image>("Frame", canvas->gameObject(), Rect{200, 400, 1200, 1600}, kSky);
    // The frame lies under the panel and around it, so as a target it would answer there too. Its
    // blue also keeps the pixels beside the panel from reading as red.
    frame->SetRaycastTarget(false);
    Image* panel = Make<Image>("Panel", frame->gameObject(), Rect{300, 500, 600, 400}, kRed);
    // The pivot set by PlaceRect is the bottom-left corner, so the panel turns and scales about
    // that corner, with unequal scales to catch transforms applied in the wrong order.
    panel->transform()->SetLocalEulerAngles({0.f, 0.f, 30.f});
    panel->transform()->SetLocalScale({1.2f, 0.8f, 1.f});
    Draw();
    auto hitsPanel = [&](Vector2 point) {
        const auto hits = EventSystem::current()->RaycastAll(point);
        return !hits.empty() && hits.front().gameObject.Get() == panel->gameObject();
    };
    int inside = 0;
    // Every third pixel each way, starting at 1 and stopping short of the last, so the neighbours
    // probed below are still on the screen.
    for (int y = 1; y + 1 < kHeight; y += 3)
        for (int x = 1; x + 1 < kWidth; x += 3) {
            const Vector2 point = ScreenPointOf(x, y);
            const bool hit = hitsPanel(point);
            bool edge = false;
            // Looks one framebuffer pixel, 5 reference pixels, to each side. Where a neighbour's
            // answer differs the panel's border is close, and rounding in the rasteriser may
            // settle the pixel either way, so it is left out.
            for (Vector2 step : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)})
                edge = edge || hitsPanel(point + step * kReferencePerPixel) != hit;
            if (edge) continue;
            inside += hit ? 1 : 0;
            EXPECT_EQ(Near(Pixel(x, y), kRed), hit)
                << "at " << x << ", " << y << ": " << Describe(Pixel(x, y));
        }
    // Keeps the test from passing when nothing is hit. The scaled panel is about 72 × 32
    // framebuffer pixels, 2304 in all, and one in nine is probed: some 256, less the edges.
    EXPECT_GT(inside, 50);
}

TEST_F(FrameRendererTest, TheHigherSortingOrderIsDrawnOnTopAsItIsHit) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 1);
    Make<Image>("Over", high->gameObject(), Rect{0, 0, 2160, 3840}, kRed);
    // Made after the image in the higher canvas, so going by the order of making would put green
    // on top in the first round.
    Make<Image>("Under", low->gameObject(), Rect{0, 0, 2160, 3840}, kGreen);
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "sorting orders swapped" : "as made");
        // -1 is below the other canvas's 0. The change is made on a live canvas that has been
        // drawn once, so an order remembered from the first frame would show.
        if (swapped) high->SetSortingOrder(-1);
        Draw();
        const Vector2 middle(540.f, 960.f);
        const std::string top =
            EventSystem::current()->RaycastAll(middle).front().gameObject->name();
        EXPECT_EQ(top, swapped ? "Under" : "Over");
        EXPECT_TRUE(Near(PixelAt(middle), swapped ? kGreen : kRed)) << Describe(PixelAt(middle));
    }
}

TEST_F(FrameRendererTest, CanvasGroupsFadeWhatIsUnderThem) {
    struct Case {
        const char* name;
        float outer, inner;
        bool ignoreParents;
        Rgb expected;
    };
    // The expected red is 255 × outer × inner: 0.5 × 0.5 × 255 is 63.75, hence 64. In the last
    // case the inner group drops the outer factor of 0 and the icon is fully red though its parent
    // is invisible.
    const Case cases[] = {
        {"opaque", 1.f, 1.f, false, {255, 0, 0}},
        {"hidden", 0.f, 1.f, false, {0, 0, 0}},
        {"halves multiply", 0.5f, 0.5f, false, {64, 0, 0}},
        {"inner ignores outer", 0.f, 1.f, true, {255, 0, 0}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = Make<Image>("Panel", canvas->gameObject(), Rect{0, 0, 2160, 3840}, kWhite);
    // Black over the black that is drawn without a camera, so the panel adds nothing however
    // faded, and the red channel measures the icon's alpha alone.
    panel->SetColor(Color{0.f, 0.f, 0.f, 1.f});
    Image* icon = Make<Image>("Icon", panel->gameObject(), Rect{0, 0, 2160, 3840}, kRed);
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* inner = icon->gameObject()->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outer->SetAlpha(c.outer);
        inner->SetAlpha(c.inner);
        inner->SetIgnoreParentGroups(c.ignoreParents);
        Draw();
        const Rgb middle = Pixel(kWidth / 2, kHeight / 2);
        EXPECT_NEAR(middle.r, c.expected.r, 3) << Describe(middle);
        EXPECT_LT(middle.g + middle.b, 6) << Describe(middle);
    }
}

TEST_F(FrameRendererTest, AFilledImageShowsItsFillFromTheLeft) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* bar = Make<Image>("Bar", canvas->gameObject(), Rect{0, 0, 2160, 3840}, kRed);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    Draw();
    // A quarter of 216 columns is 54. Column 27 is in the middle of the filled part and column 108
    // well past its end.
    const Rgb filled = Pixel(kWidth / 8, kHeight / 2);
    const Rgb empty = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(filled, kRed)) << Describe(filled);
    EXPECT_TRUE(Near(empty, Color{0.f, 0.f, 0.f, 1.f})) << Describe(empty);
}

// A picture two pixels wide, red in its upper two rows and green in its lower two, drawn
// whole and by its lower half (a sprite's rect counts from the bottom); a sprite without a
// picture shows its colour and is logged once.
TEST_F(FrameRendererTest, ASpriteShowsItsPartOfThePicture) {
    PngFile::Image picture{2, 4, {}};
    // The first row pushed is the top one, the opposite of a sprite's rect. A reader that mixed
    // the two up would swap red and green.
    for (Color row : {kRed, kRed, kGreen, kGreen})
        for (int x = 0; x < 2; ++x)
            for (float channel : {row.r, row.g, row.b, 1.f})
                picture.rgba.push_back(std::uint8_t(channel * 255.f));
    std::filesystem::create_directories(resources_.Path() / "UI");
    std::string error;
    // The sprites name the file by its path in the resource folder without the extension:
    // "UI/sheet" is UI/sheet.png here. It is written before the first Draw needs it.
    ASSERT_TRUE(PngFile::Write(resources_.Path() / "UI" / "sheet.png", picture, error)) << error;
    Sprite whole("whole", "UI/sheet", Rect{0, 0, 2, 4});
    Sprite lower("lower", "UI/sheet", Rect{0, 0, 2, 2});
    Sprite missing("missing", "UI/nothing", Rect{0, 0, 2, 2});
    Canvas* canvas = MakeCanvas("Canvas");
    // Framebuffer pixels 0 .. 107 and 108 .. 215 across the lower half, and the upper half.
    Make<Image>("Whole", canvas->gameObject(), Rect{0, 0, 1080, 1920}, kWhite)->SetSprite(&whole);
    Make<Image>("Lower", canvas->gameObject(), Rect{1080, 0, 1080, 1920}, kWhite)
        ->SetSprite(&lower);
    Make<Image>("Missing", canvas->gameObject(), Rect{0, 1920, 2160, 1920}, kSky)
        ->SetSprite(&missing);
    // Drawn twice so that the count at the end covers a second frame, in which the lost picture is
    // wanted again.
    Draw();
    Draw();
    // The whole picture fills rows 0 .. 191, red from 96 up, so row 180 is red and row 10 green.
    // Pixel (162, 96) is the centre of the lower half's image, and row 300 belongs to the sprite
    // without a picture.
    EXPECT_TRUE(Near(Pixel(54, 180), kRed)) << Describe(Pixel(54, 180));
    EXPECT_TRUE(Near(Pixel(54, 10), kGreen)) << Describe(Pixel(54, 10));
    EXPECT_TRUE(Near(Pixel(162, 96), kGreen)) << Describe(Pixel(162, 96));
    EXPECT_TRUE(Near(Pixel(108, 300), kSky)) << Describe(Pixel(108, 300));
    EXPECT_EQ(world_->log().Count("UI/nothing"), 1);
}

TEST_F(FrameRendererTest, ATextDrawsInItsColourWhereItsAlignmentPutsIt) {
    struct Case {
        TextAnchor alignment;
        // Where the text's pixels centre, in thirds of its rect (0 left or bottom, 2 right or top).
        int column, row;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 2},
        {TextAnchor::MiddleCenter, 1, 1},
        {TextAnchor::LowerRight, 2, 0},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    // 100 .. 199 × 100 .. 249 framebuffer pixels.
    Text* text = Make<Text>("Title", canvas->gameObject(), Rect{1000, 1000, 1000, 1500}, kRed);
    text->SetText("Go!");
    // In canvas units, so about 24 framebuffer pixels: small enough for the text to sit clearly in
    // one third of a rect 100 wide and 150 high.
    text->SetFontSize(240);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        text->SetAlignment(c.alignment);
        Draw();
        // Equal counts over the whole picture and over the rect mean that no text pixel fell
        // outside. Two zeros would be equal as well, which the count below rules out.
        EXPECT_EQ(CountReddish(0, 0, kWidth, kHeight), CountReddish(100, 100, 200, 250))
            << "nothing outside its rect";
        Vector2 sum(0.f);
        int count = 0;
        for (int y = 100; y < 250; ++y)
            for (int x = 100; x < 200; ++x)
                if (Reddish(Pixel(x, y))) {
                    sum += Vector2(float(x), float(y));
                    ++count;
                }
        // Stops the case here, because the mean divides by the count.
        ASSERT_GT(count, 50);
        const Vector2 centre = sum / float(count);
        // A third is 33.3 pixels wide and 50 high. A mean of x = 150 gives 50 / 33.3 = 1.5, cut to
        // column 1; y = 225 gives 125 / 50 = 2.5, row 2.
        EXPECT_EQ(int((centre.x - 100.f) / (100.f / 3.f)), c.column) << centre.x;
        EXPECT_EQ(int((centre.y - 100.f) / (150.f / 3.f)), c.row) << centre.y;
    }
}

}  // namespace
}  // namespace platform
