#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColdStart.h"
#include "ReturningPlayer.h"
#include "VortaProcess.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TempDataFolder.h"
#if VORTA_WINDOW
#include "platform/window/PngFile.h"
#endif

namespace vorta_e2e {
namespace {

using nlohmann::json;

std::string Example() {
    return std::string(VORTA_EXAMPLES) + "/first-run.txt";
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

std::string Script(const platform::TempDataFolder& folder, const std::string& text) {
    const auto file = folder.Path() / "input.txt";
    std::ofstream(file) << text;
    return file.string();
}

// `vorta --window` runs, where they can: a build with the window and a display (CI runs the tests
// under `xvfb-run -a`).
class WindowRun : public ::testing::Test {
  protected:
    void SetUp() override {
#if !VORTA_WINDOW
        GTEST_SKIP() << "this build has no window";
#endif
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!x11 || !*x11) && (!wayland || !*wayland))
            GTEST_SKIP() << "no display: run the tests under xvfb-run -a";
        // The software OpenGL driver keeps a few blocks past its unloading, which the leak check
        // cannot name; the headless runs of every other test keep `vorta` itself checked.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options = std::string(asan ? asan : "") + ":detect_leaks=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    }

    // A run on its own data folder; `window` adds --window --fixed-step.
    VortaProcess Play(const platform::TempDataFolder& folder, std::vector<std::string> args,
                      bool window) {
        args.insert(args.begin(), {"--data-dir", folder.Path().string(), "--summary"});
        if (window) args.insert(args.end(), {"--window", "--fixed-step"});
        VortaProcess run = VortaProcess::Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }
};

TEST_F(WindowRun, AFixedStepWindowRunGivesTheHeadlessSummaryByteForByte) {
    const std::vector<std::string> args = {"--input", Example(),       "--seconds",
                                           "120",     "--until-popup", "LevelCompleted"};
    platform::TempDataFolder headless, window;
    const VortaProcess expected = Play(headless, args, false);
    ASSERT_NE(expected.out.find("\"popups\":[\"LevelCompleted\"]"), std::string::npos)
        << expected.out;
    EXPECT_EQ(Play(window, args, true).out, expected.out);
}

// A drag scripted in the window goes through the window's own event queue as a mouse would: the
// hero changes lane as the script's swipe makes him, and that is not the run without it.
TEST_F(WindowRun, AMouseDragChangesLaneAsTheScriptsSwipeDoes) {
    const std::string swipe = kAcceptLine + AfterStartUp(11) + " swipe_right\n";
    // About the swipe's stroke (4 cm across the middle of the 420 dpi screen), on points the
    // half-size window shows exactly.
    const std::string drag = kAcceptLine + AfterStartUp(11) + " drag 210 960 870 960\n";
    auto play = [this](const std::string& script, bool window) {
        platform::TempDataFolder folder;
        return json::parse(
            Play(folder, {"--input", Script(folder, script), "--seconds", AfterStartUp(20)}, window)
                .out);
    };
    const json swiped = play(swipe, false);
    const json dragged = play(drag, true);
    const json still = play(kAcceptLine, false);
    EXPECT_NE(swiped["meters"], still["meters"]) << "the swipe made no difference to the run";
    EXPECT_EQ(dragged, swiped);
}

// Closing the window mid-run ends it as its last second would: quit raised, the preferences
// flushed and readable, the player record in them.
TEST_F(WindowRun, ClosingTheWindowLeavesReadablePreferences) {
    platform::TempDataFolder folder;
    const json summary =
        json::parse(Play(folder,
                         {"--input", Script(folder, kAcceptLine + AfterStartUp(12) + " close\n"),
                          "--seconds", "75"},
                         true)
                        .out);
    EXPECT_LT(summary["game_seconds"].get<double>(), kStartUp + 13.0) << summary.dump();
    const json prefs = ReadJson(folder.Path() / "prefs.json");
    ASSERT_TRUE(prefs.is_object());
    const json player = json::parse(prefs["string"].value("player", std::string()), nullptr, false);
    ASSERT_TRUE(player.is_object()) << prefs.dump();
    EXPECT_EQ(player["player"]["id"], "player");
}

#if VORTA_WINDOW
using Image = platform::PngFile::Image;
using Rgb = std::array<int, 3>;

// Pixel rectangles, top-left origin, as fractions of the picture.
struct Region {
    float left, top, right, bottom;
};

std::vector<Rgb> PixelsIn(const Image& image, Region region) {
    std::vector<Rgb> pixels;
    for (int y = int(region.top * image.height); y < int(region.bottom * image.height); ++y)
        for (int x = int(region.left * image.width); x < int(region.right * image.width); ++x) {
            const auto* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            pixels.push_back({p[0], p[1], p[2]});
        }
    return pixels;
}

// The share of the pixels the most common colour covers.
double FlatShare(const std::vector<Rgb>& pixels) {
    std::map<Rgb, int> counts;
    int most = 0;
    for (const Rgb& p : pixels) most = std::max(most, ++counts[p]);
    return pixels.empty() ? 1.0 : double(most) / double(pixels.size());
}

// Lit or in shade, a surface keeps its colour's proportions.
bool OfColour(const Rgb& pixel, const std::array<float, 3>& colour) {
    const float sum = float(pixel[0] + pixel[1] + pixel[2]);
    const float colourSum = colour[0] + colour[1] + colour[2];
    if (sum < 30.f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(float(pixel[size_t(i)]) / sum - colour[size_t(i)] / colourSum) > 0.06f)
            return false;
    return true;
}

std::array<float, 3> HeroColour() {
    const json material =
        ReadJson(std::string(VORTA_TEST_RESOURCES) + "/Materials/Characters/MAT_Vorta.json");
    return {material["color"][0], material["color"][1], material["color"][2]};
}

// The colour of the first object named `name` under `root`: that of its first component (of
// `type`, when one is given) that has one.
std::array<float, 3> ColourOf(const json& root, const std::string& name,
                              const std::string& type = "") {
    json colour;
    std::function<void(const json&)> find = [&](const json& node) {
        if (!colour.is_null()) return;
        if (node.value("name", "") == name)
            for (const json& component : node.value("components", json::array()))
                if ((type.empty() || component.value("type", "") == type) &&
                    component.contains("fields") && component["fields"].contains("color") &&
                    colour.is_null())
                    colour = component["fields"]["color"];
        for (const json& child : node.value("children", json::array())) find(child);
    };
    find(root);
    if (colour.is_null()) return {0.f, 0.f, 0.f};
    return {colour[0], colour[1], colour[2]};
}

json Pair(const json& transform, const char* key, float fallback) {
    return transform.contains(key) ? transform[key] : json::array({fallback, fallback});
}

// The rect (screen pixels from the bottom-left: x, y, width, height) of the first object
// whose name holds `part` and that carries a component of `type` (any object, for an empty
// type), inside `parent`, laid out as rect transforms lay out.
std::optional<std::array<float, 4>> NamedRect(const json& object, std::array<float, 4> parent,
                                              const std::string& part, const std::string& type) {
    const json transform = object.value("transform", json::object());
    if (transform.value("type", "") == "RectTransform") {
        const json min = Pair(transform, "anchorMin", 0.5f),
                   max = Pair(transform, "anchorMax", 0.5f);
        const json pivot = Pair(transform, "pivot", 0.5f);
        const json position = Pair(transform, "anchoredPosition", 0.f);
        const json size = Pair(transform, "sizeDelta", 100.f);
        std::array<float, 4> rect{};
        for (int axis = 0; axis < 2; ++axis) {
            const float from = parent[size_t(axis)] + parent[size_t(axis + 2)] * float(min[axis]);
            const float to = parent[size_t(axis)] + parent[size_t(axis + 2)] * float(max[axis]);
            const float extent = to - from + float(size[axis]);
            rect[size_t(axis + 2)] = extent;
            rect[size_t(axis)] = from + (to - from) * float(pivot[axis]) + float(position[axis]) -
                                 extent * float(pivot[axis]);
        }
        parent = rect;
    }
    const std::string name = object.value("name", "");
    if (type.empty() && name.find(part) != std::string::npos) return parent;
    for (const json& component : object.value("components", json::array()))
        if (component.value("type", "") == type && name.find(part) != std::string::npos)
            return parent;
    for (const json& child : object.value("children", json::array()))
        if (auto found = NamedRect(child, parent, part, type)) return found;
    return std::nullopt;
}

// The rect of the pop-up's title text.
std::optional<std::array<float, 4>> TitleRect(const json& object, std::array<float, 4> parent) {
    return NamedRect(object, parent, "Title", "Text");
}

// A rect from NamedRect as fractions of the picture, top-left origin.
Region ScreenRegion(const std::array<float, 4>& rect) {
    return {rect[0] / 1080.f, 1.f - (rect[1] + rect[3]) / 1920.f, (rect[0] + rect[2]) / 1080.f,
            1.f - rect[1] / 1920.f};
}

// The share of the pixels in `rect` (screen pixels, as NamedRect gives them) drawn in `colour`.
double ColourShare(const Image& shot, const std::array<float, 4>& rect,
                   const std::array<float, 3>& colour) {
    const auto pixels = PixelsIn(shot, ScreenRegion(rect));
    const auto drawn = std::count_if(pixels.begin(), pixels.end(),
                                     [&](const Rgb& p) { return OfColour(p, colour); });
    return double(drawn) / double(std::max<size_t>(pixels.size(), 1));
}

// Each named button of the template drawn in its colour, with its "<name>Label" written on it.
void ExpectLabelledButtons(const Image& shot, const json& root,
                           std::initializer_list<const char*> names) {
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto button = NamedRect(root, screen, name, "Button");
        const auto label = NamedRect(root, screen, std::string(name) + "Label", "Text");
        ASSERT_TRUE(button && label);
        EXPECT_GT(ColourShare(shot, *button, ColourOf(root, name, "Image")), 0.5) << "no button";
        EXPECT_GT(ColourShare(shot, *label, ColourOf(root, std::string(name) + "Label")), 0.01)
            << "no label";
    }
}

struct Moment {
    const char* name;
    // --seconds, and --screenshot-at (none: at the end).
    std::string seconds;
    std::optional<std::string> at;
    std::function<void(const Image&)> check;
};

// Three moments of the first run in the window, each checked where it should show something:
// a story page, the hero running on the track, the level's end.
TEST_F(WindowRun, ScreenshotsShowTheStoryTheTrackAndTheLevelsEnd) {
    const Moment moments[] = {
        {"a story page", AfterStartUp(5), AfterStartUp(4), {}},
        {"the hero on the track", AfterStartUp(15), AfterStartUp(14),
         [](const Image& shot) {
             const auto colour = HeroColour();
             const auto pixels = PixelsIn(shot, {0.35f, 0.5f, 0.65f, 0.95f});
             const auto hero = std::count_if(pixels.begin(), pixels.end(),
                                             [&](const Rgb& p) { return OfColour(p, colour); });
             EXPECT_GT(hero, std::ptrdiff_t(pixels.size() / 200)) << "no hero in the lower middle";
         }},
        {"the LevelCompleted pop-up", AfterStartUp(55), std::nullopt,
         [](const Image& shot) {
             const json popUp =
                 ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_LevelCompleted.json");
             const auto title = TitleRect(popUp, {0.f, 0.f, 1080.f, 1920.f});
             ASSERT_TRUE(title) << "the LevelCompleted pop-up holds no title text";
             EXPECT_LT(FlatShare(PixelsIn(shot, ScreenRegion(*title))), 0.97)
                 << "no text where the title stands";
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        platform::TempDataFolder folder;
        const auto file = folder.Path() / "shot.png";
        std::vector<std::string> args = {"--input", Example(),      "--seconds",
                                         m.seconds, "--screenshot", file.string()};
        if (m.at) args.insert(args.end(), {"--screenshot-at", *m.at});
        Play(folder, args, true);
        std::string error;
        const auto shot = platform::PngFile::Read(file, error);
        ASSERT_TRUE(shot) << error;
        EXPECT_EQ(shot->width, 540);
        EXPECT_EQ(shot->height, 960);
        EXPECT_LT(FlatShare(PixelsIn(*shot, {0.f, 0.f, 1.f, 1.f})), 0.97) << "one flat colour";
        if (m.check) m.check(*shot);
    }
}

// The first tutorial of the first run stops the hero: its caption is written, its arrow drawn
// in its own colour, and the track goes on being drawn around the window.
TEST_F(WindowRun, TheFirstTutorialShowsItsCaptionAndArrowOverTheTrack) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--input", Example(), "--seconds", AfterStartUp(40), "--until-popup", "Tutorial",
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json window =
        ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_GameHUD_Tutorial.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    const auto caption = NamedRect(window, screen, "Caption", "Text");
    const auto arrow = NamedRect(window, screen, "TutorialArrow", "Image");
    ASSERT_TRUE(caption && arrow) << "the tutorial window has no caption or arrow";
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*caption))), 0.97) << "no caption text";

    const json& arrowColour = window["children"][4]["components"][0]["fields"]["color"];
    const std::array<float, 3> colour{arrowColour[0], arrowColour[1], arrowColour[2]};
    const auto arrowPixels = PixelsIn(*shot, ScreenRegion(*arrow));
    const auto coloured = std::count_if(arrowPixels.begin(), arrowPixels.end(),
                                        [&](const Rgb& p) { return OfColour(p, colour); });
    EXPECT_GT(coloured, std::ptrdiff_t(arrowPixels.size() / 2)) << "no arrow where it stands";

    // Below the arrow and above the continue button, the track.
    EXPECT_LT(FlatShare(PixelsIn(*shot, {0.05f, 0.6f, 0.95f, 0.7f})), 0.97) << "no track";
}

// Chapter 0's map, shown over the first run by the map test behaviour from a resource root of
// the test's own (once the run's mode has loaded the map list): every base's picture and
// number, and the player's indicator on the first base.
TEST_F(WindowRun, TheAdventureMapShowsItsBasesTheirNumbersAndTheIndicatorOnTheFirstBase) {
    platform::TempDataFolder folder, resources;
    const auto root = resources.Path() / "resources";
    std::filesystem::copy(VORTA_TEST_RESOURCES, root, std::filesystem::copy_options::recursive);
    json scene = ReadJson(root / "Scenes/Gameplay.json");
    scene["objects"].push_back(json::parse(R"({
        "name": "MapShow",
        "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                      "sizeDelta": [0, 0]},
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 40}},
                       {"type": "Vorta.MapTest", "fields": {"TimeToShow": 4, "MapId": "0"}}]})"));
    std::ofstream(root / "Scenes/Gameplay.json") << scene.dump();

    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--resources", root.string(), "--input", Example(), "--seconds", AfterStartUp(10),
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;

    const json map = ReadJson(root / "Maps/Map_0.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    for (const json& base : map["children"]) {
        const std::string name = base.value("name", "");
        if (name.rfind("Base_", 0) != 0) continue;
        SCOPED_TRACE(name);
        const json& image = base["components"][0]["fields"]["color"];
        const std::array<float, 3> colour{image[0], image[1], image[2]};
        const auto area = NamedRect(base, screen, name, "Vorta.MapBase");
        const auto number = NamedRect(base, screen, "Number", "Text");
        ASSERT_TRUE(area && number);
        const auto pixels = PixelsIn(*shot, ScreenRegion(*area));
        const auto coloured = std::count_if(pixels.begin(), pixels.end(),
                                            [&](const Rgb& p) { return OfColour(p, colour); });
        EXPECT_GT(coloured, std::ptrdiff_t(pixels.size() / 3)) << "no base picture";
        if (name != "Base_01") {
            EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*number))), 0.97) << "no number";
        }
    }

    const json& avatar = map["children"].back()["children"][0]["components"][0]["fields"]["color"];
    const std::array<float, 3> orange{avatar[0], avatar[1], avatar[2]};
    const auto pivot = NamedRect(map["children"][0], screen, "IndicatorPivot", "");
    ASSERT_TRUE(pivot);
    const auto pixels = PixelsIn(*shot, ScreenRegion(*pivot));
    const auto indicator = std::count_if(pixels.begin(), pixels.end(),
                                         [&](const Rgb& p) { return OfColour(p, orange); });
    EXPECT_GT(indicator, std::ptrdiff_t(pixels.size() / 3)) << "no indicator on the first base";
}

// The banner scene 2 s into its banner, on a resource root of the test's own whose ads host is
// the test's server: the ad configuration names this game, so a banner loads during the
// pre-splash and the scene shows it over its background, faded in from black.
TEST_F(WindowRun, TheBannerSceneShowsItsBackgroundFadedIn) {
    platform::LoopbackHttpServer server;
    server.Route("/papi/v2/config/dfputility", R"({"data": {"GameConfigs": [{"GameName": "Vorta",
        "AdUnitId": "/1/vorta", "KeyValuePairs": [{"key": "section", "value": "games"}]}]}})");
    platform::TempDataFolder folder, resources;
    const auto root = resources.Path() / "resources";
    std::filesystem::copy(VORTA_TEST_RESOURCES, root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "Files/AdsHost.txt") << server.BaseUrl() << "\n";

    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--resources", root.string(), "--input", Script(folder, kAcceptLine), "--seconds",
          AfterStartUp(3.5), "--screenshot", file.string(), "--screenshot-at", AfterStartUp(3)},
         true);
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/papi/v2/config/dfputility"});
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const auto pixels = PixelsIn(*shot, {0.1f, 0.1f, 0.9f, 0.9f});
    const auto lit = std::count_if(pixels.begin(), pixels.end(), [](const Rgb& p) {
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    });
    EXPECT_GT(lit, std::ptrdiff_t(pixels.size() * 9 / 10)) << "the background is not faded in";
}

// A screenshot that cannot be written costs one line, not the run.
TEST_F(WindowRun, AScreenshotThatCannotBeWrittenIsOneErrorLine) {
    platform::TempDataFolder folder;
    const VortaProcess run =
        Play(folder, {"--seconds", "1", "--screenshot", "/no/such/folder/shot.png"}, true);
    EXPECT_NE(run.out.find("\"frames\":"), std::string::npos);
    EXPECT_NE(run.err.find("vorta: --screenshot: "), std::string::npos) << run.err;
}
#endif

#if VORTA_WINDOW
// Moves every local id of a template past `offset`, so it can join a scene's own ids.
void OffsetIds(json& node, int offset) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if ((key == "id" || key == "ref") && value.is_number_integer())
                value = value.get<int>() + offset;
            else
                OffsetIds(value, offset);
        }
    } else if (node.is_array()) {
        for (json& element : node) OffsetIds(element, offset);
    }
}

// The packaged store window, placed over the first run's gameplay scene of a resource root of
// the test's own: the counters' digits, and on every tile wholly on screen its price and its
// item's own picture, drawn from the store's sheet over the tile.
TEST_F(WindowRun, TheStoreWindowShowsItsCountersPricesAndEveryTilesPicture) {
    platform::TempDataFolder folder, resources;
    const auto root = resources.Path() / "resources";
    std::filesystem::copy(VORTA_TEST_RESOURCES, root, std::filesystem::copy_options::recursive);
    json window = ReadJson(root / "UI/PopUps/UI_Store.json");
    ASSERT_TRUE(window.is_object());
    OffsetIds(window, 100000);
    window["components"][0]["fields"]["sortingOrder"] = 60;
    json scene = ReadJson(root / "Scenes/Gameplay.json");
    scene["objects"].push_back(window);
    std::ofstream(root / "Scenes/Gameplay.json") << scene.dump();

    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--resources", root.string(), "--input", Example(), "--seconds", AfterStartUp(10),
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const auto sheet = platform::PngFile::Read(root / "UI/Store/sheet_store.png", error);
    ASSERT_TRUE(sheet) << error;
    std::map<std::string, Rgb> pictureColour;
    const json atlas = ReadJson(root / "UI/Store/Atlas_store.json");
    for (const json& sprite : atlas["sprites"]) {
        // Sprite rects count rows from the bottom of the sheet.
        const json& r = sprite["rect"];
        const int x = int(r[0]) + int(r[2]) / 2;
        const int y = sheet->height - 1 - (int(r[1]) + int(r[3]) / 2);
        const auto* p = &sheet->rgba[(size_t(y) * size_t(sheet->width) + size_t(x)) * 4];
        pictureColour[sprite["name"]] = {p[0], p[1], p[2]};
    }

    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    for (const char* counter : {"StoreCoinsText", "StoreHardCoinsText", "StoreLivesText"}) {
        SCOPED_TRACE(counter);
        const auto digits = NamedRect(window, screen, counter, "Text");
        ASSERT_TRUE(digits);
        EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*digits))), 0.97) << "no digits";
    }
    int tilesSeen = 0;
    for (const auto& [id, rgb] : pictureColour) {
        const auto tile = NamedRect(window, screen, "StoreTile_" + id, "Image");
        if (!tile || (*tile)[1] < 0.f || (*tile)[1] + (*tile)[3] > 1920.f) continue;
        SCOPED_TRACE(id);
        ++tilesSeen;
        const auto picture = NamedRect(window, screen, "StoreTilePicture_" + id, "Image");
        ASSERT_TRUE(picture);
        const std::array<float, 3> colour{float(rgb[0]), float(rgb[1]), float(rgb[2])};
        const auto pixels = PixelsIn(*shot, ScreenRegion(*picture));
        const auto drawn = std::count_if(pixels.begin(), pixels.end(),
                                         [&](const Rgb& p) { return OfColour(p, colour); });
        EXPECT_GT(drawn, std::ptrdiff_t(pixels.size() / 2)) << "not the item's picture";
        // The tile's own rect, with its price inside it.
        json tileObject;
        std::function<void(const json&)> find = [&](const json& node) {
            if (node.value("name", "") == "StoreTile_" + id) tileObject = node;
            for (const json& child : node.value("children", json::array())) find(child);
        };
        find(window);
        std::optional<std::array<float, 4>> price;
        for (const json& child : tileObject["children"])
            if (!price) price = NamedRect(child, *tile, "SoftPrice", "Text");
        ASSERT_TRUE(price);
        EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*price))), 0.97) << "no price";
    }
    EXPECT_GT(tilesSeen, 10);
}

// Mid-run in the first run, the HUD stands over the track: the scoreboard's digits are written,
// the hit-point bar is drawn in its colour, and so is the pause button.
TEST_F(WindowRun, TheRunsHudShowsTheScoreTheHitPointsAndThePauseButton) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--input", Example(), "--seconds", AfterStartUp(22), "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json hud = ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_GameHUD.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    for (const char* digits : {"ScoreDigits", "CoinsDigits"}) {
        SCOPED_TRACE(digits);
        const auto rect = NamedRect(hud, screen, digits, "Text");
        ASSERT_TRUE(rect);
        const auto colour = ColourOf(hud, digits);
        const auto pixels = PixelsIn(*shot, ScreenRegion(*rect));
        const auto written = std::count_if(pixels.begin(), pixels.end(),
                                           [&](const Rgb& p) { return OfColour(p, colour); });
        EXPECT_GT(written, std::ptrdiff_t(pixels.size() / 100)) << "no digits";
    }
    struct Case {
        const char* name;
        // The part of the rect looked at, from its left: the bar fills from there only as far
        // as the hero's hit points go.
        float width;
    };
    for (const Case& c : {Case{"HitPointBar", 0.1f}, Case{"PauseButton", 1.f}}) {
        SCOPED_TRACE(c.name);
        auto rect = NamedRect(hud, screen, c.name, "Image");
        ASSERT_TRUE(rect);
        (*rect)[2] *= c.width;
        const auto colour = ColourOf(hud, c.name);
        const auto pixels = PixelsIn(*shot, ScreenRegion(*rect));
        const auto drawn = std::count_if(pixels.begin(), pixels.end(),
                                         [&](const Rgb& p) { return OfColour(p, colour); });
        EXPECT_GT(drawn, std::ptrdiff_t(pixels.size() / 2)) << "not drawn where it stands";
    }
}
#endif

#if VORTA_WINDOW
// A new player's cold start in the window: once the legal check is done the agreement stands
// uncovered, its Accept, terms and privacy buttons each drawn in their colour with their label.
TEST_F(WindowRun, TheColdStartShowsTheAgreementWithItsButtonsUncovered) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    Play(folder, {"--seconds", "0.5", "--screenshot", file.string()}, true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json scene =
        ReadJson(std::string(VORTA_TEST_RESOURCES) + "/Scenes/QXPopupAgreement.json");
    const json* agreement = nullptr;
    for (const json& root : scene["objects"])
        if (root.value("name", "") == "AgreementCanvas") agreement = &root;
    ASSERT_TRUE(agreement) << "the agreement scene has no agreement canvas";
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    for (const char* name : {"AcceptButton", "TermsButton", "PrivacyButton"}) {
        SCOPED_TRACE(name);
        const auto button = NamedRect(*agreement, screen, name, "Button");
        ASSERT_TRUE(button);
        const std::array<float, 3> rgb = ColourOf(*agreement, name);
        const auto pixels = PixelsIn(*shot, ScreenRegion(*button));
        const auto coloured = std::count_if(pixels.begin(), pixels.end(),
                                            [&](const Rgb& p) { return OfColour(p, rgb); });
        EXPECT_GT(coloured, std::ptrdiff_t(pixels.size() / 2)) << "covered, or not drawn";
        // The label's letters are the pixels not of the button's colour.
        EXPECT_GT(std::ptrdiff_t(pixels.size()) - coloured, std::ptrdiff_t(pixels.size() / 100))
            << "no label on the button";
    }
}
#endif

#if VORTA_WINDOW
// The packaged alien upgrade screen over the first run in a resource root of the test's own,
// for a new player whose ice alien stands at level 3 with half of the 900 it needs: its
// portrait, its experience bar filled to half, the buy button's price and the title. The window
// rides on the pause pop-up, opened by the HUD's pause button mid-run, so that it is shown, as
// a pop-up is, after the run's start has set up the alien pictures and swept unused assets.
TEST_F(WindowRun, TheAlienUpgradeScreenShowsThePortraitItsHalfBarThePriceAndTheTitle) {
    platform::TempDataFolder folder, resources;
    const auto root = resources.Path() / "resources";
    std::filesystem::copy(VORTA_TEST_RESOURCES, root, std::filesystem::copy_options::recursive);
    // The record reader keeps its keys in order.
    std::ifstream playerFile(root / "GameData/playerdata.json");
    nlohmann::ordered_json player = nlohmann::ordered_json::parse(playerFile, nullptr, false);
    playerFile.close();
    for (auto& alien : player["player"]["chars"])
        if (alien["id"] == "Crystallor") {
            alien["level"] = "3";
            alien["exp"] = "450";
        }
    std::ofstream(root / "GameData/playerdata.json") << player.dump();
    json window = ReadJson(root / "UI/PopUps/UI_ImproveAlien.json");
    ASSERT_TRUE(window.is_object());
    OffsetIds(window, 100000);
    window["components"][0]["fields"]["sortingOrder"] = 60;
    json pause = ReadJson(root / "UI/PopUps/UI_Pause.json");
    pause["children"].push_back(window);
    std::ofstream(root / "UI/PopUps/UI_Pause.json") << pause.dump();
    json scene = ReadJson(root / "Scenes/Gameplay.json");
    // The team screens select the alien before they show the window.
    std::function<void(json&)> select = [&](json& node) {
        if (node.contains("components"))
            for (json& component : node["components"])
                if (component.value("type", "") == "Vorta.VortaGameplayGameMode")
                    component["fields"]["CharacterIdSelected"] = "Crystallor";
        if (node.contains("children"))
            for (json& child : node["children"]) select(child);
    };
    for (json& object : scene["objects"]) select(object);
    std::ofstream(root / "Scenes/Gameplay.json") << scene.dump();

    const auto file = folder.Path() / "shot.png";
    std::ifstream example(Example());
    std::stringstream script;
    script << example.rdbuf() << AfterStartUp(8) << " click PauseButton\n";
    Play(folder,
         {"--resources", root.string(), "--input", Script(folder, script.str()), "--seconds",
          AfterStartUp(10), "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const auto sheet = platform::PngFile::Read(root / "UI/HUD/sheet_hud.png", error);
    ASSERT_TRUE(sheet) << error;
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};

    // The portrait is the ice alien's picture from the HUD sheet, not a blank.
    const json atlas = ReadJson(root / "UI/HUD/Atlas_Hud.json");
    std::array<float, 3> portrait{};
    for (const json& sprite : atlas["sprites"])
        if (sprite["name"] == "hud_crystallor") {
            const json& r = sprite["rect"];
            const int x = int(r[0]) + int(r[2]) / 2;
            const int y = sheet->height - 1 - (int(r[1]) + int(r[3]) / 2);
            const auto* p = &sheet->rgba[(size_t(y) * size_t(sheet->width) + size_t(x)) * 4];
            portrait = {float(p[0]), float(p[1]), float(p[2])};
        }
    const auto avatar = NamedRect(window, screen, "ImproveAlienAvatar", "Vorta.UIAlienAvatar");
    ASSERT_TRUE(avatar);
    std::array<float, 4> middle = *avatar;
    middle = {middle[0] + middle[2] * 0.25f, middle[1] + middle[3] * 0.3f, middle[2] * 0.5f,
              middle[3] * 0.4f};
    EXPECT_GT(ColourShare(*shot, middle, portrait), 0.5) << "not the alien's picture";

    // Half the bar in its colour, the other half the track's.
    const auto bar = NamedRect(window, screen, "ImproveAlienExpBar", "Image");
    ASSERT_TRUE(bar);
    const std::array<float, 3> fill{0.3f, 0.9f, 1.f}, track{0.1f, 0.1f, 0.15f};
    const std::array<float, 4> left{(*bar)[0], (*bar)[1], (*bar)[2] * 0.45f, (*bar)[3]};
    const std::array<float, 4> right{(*bar)[0] + (*bar)[2] * 0.55f, (*bar)[1], (*bar)[2] * 0.45f,
                                     (*bar)[3]};
    EXPECT_GT(ColourShare(*shot, left, fill), 0.9) << "the held half is not filled";
    EXPECT_LT(ColourShare(*shot, right, fill), 0.1) << "the missing half is filled";
    EXPECT_GT(ColourShare(*shot, right, track), 0.5) << "the track does not show past the fill";

    // The price on the buy button and the title line are written in their texts' colours.
    for (const char* text : {"ImproveAlienBuyButtonLabel", "ImproveAlienTitle"}) {
        SCOPED_TRACE(text);
        const auto rect = NamedRect(window, screen, text, "Text");
        ASSERT_TRUE(rect);
        EXPECT_GT(ColourShare(*shot, *rect, ColourOf(window, text)), 0.001) << "nothing written";
    }
    const auto button = NamedRect(window, screen, "ImproveAlienBuyButton", "Button");
    ASSERT_TRUE(button);
    EXPECT_GT(ColourShare(*shot, *button, ColourOf(window, "ImproveAlienBuyButton")), 0.5)
        << "no buy button";
}
#endif

#if VORTA_WINDOW
// Mid-run in the first run, the HUD's objective list shows the level's distance and coins, each
// caption written beside its own icon, drawn from the objectives' sheet.
TEST_F(WindowRun, TheHudsObjectivesShowTheDistanceAndTheCoinsBesideTheirIcons) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--input", Example(), "--seconds", AfterStartUp(22), "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const std::string root = VORTA_TEST_RESOURCES;
    const auto sheet = platform::PngFile::Read(root + "/UI/HUD/sheet_winconditions.png", error);
    ASSERT_TRUE(sheet) << error;
    // The colour in the middle of each sprite of the sheet.
    std::map<std::string, std::array<float, 3>> iconColour;
    const json atlas = ReadJson(root + "/UI/HUD/Atlas_WinConditions.json");
    for (const json& sprite : atlas["sprites"]) {
        const json& r = sprite["rect"];
        const int x = int(r[0]) + int(r[2]) / 2;
        const int y = sheet->height - 1 - (int(r[1]) + int(r[3]) / 2);
        const auto* p = &sheet->rgba[(size_t(y) * size_t(sheet->width) + size_t(x)) * 4];
        iconColour[sprite["name"]] = {float(p[0]), float(p[1]), float(p[2])};
    }
    const json hud = ReadJson(root + "/UI/PopUps/UI_GameHUD.json");
    const auto container = NamedRect(hud, {0.f, 0.f, 1080.f, 1920.f}, "WinConditionContainer", "");
    ASSERT_TRUE(container) << "the HUD has no objective list";
    for (const char* kind : {"Meters", "Coins"}) {
        SCOPED_TRACE(kind);
        const json widget =
            ReadJson(root + "/UI/HUD/WinConditions/UI_WinConditionRun_" + kind + ".json");
        const auto icon = NamedRect(widget, *container, "Icon", "Image");
        const auto caption = NamedRect(widget, *container, "Caption", "Text");
        ASSERT_TRUE(icon && caption);
        const std::string sprite = widget["children"][0]["components"][0]["fields"]["sprite"]
                                       .value("asset", "")
                                       .substr(std::string("UI/HUD/Atlas_WinConditions/").size());
        ASSERT_TRUE(iconColour.count(sprite)) << sprite;
        EXPECT_GT(ColourShare(*shot, *icon, iconColour[sprite]), 0.5) << "not the objective's icon";
        EXPECT_GT(ColourShare(*shot, *caption, {1.f, 1.f, 1.f}), 0.01)
            << "no caption beside the icon";
    }
}
#endif

#if VORTA_WINDOW
// The first run stopped on the level complete window: its title is written, its star slots are
// drawn in their colour and so is its next button, with its label.
TEST_F(WindowRun, TheLevelCompleteWindowShowsItsTitleStarsAndNextButton) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--input", Example(), "--seconds", "120", "--until-popup", "LevelCompleted",
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json popUp =
        ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_LevelCompleted.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    const auto title = TitleRect(popUp, screen);
    ASSERT_TRUE(title);
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*title))), 0.97) << "no title text";
    for (const char* name : {"Star01", "Star02", "Star03", "LevelCompletedNextButton"}) {
        SCOPED_TRACE(name);
        const auto rect = NamedRect(popUp, screen, name, "Image");
        ASSERT_TRUE(rect);
        const auto colour = ColourOf(popUp, name, "Image");
        const auto pixels = PixelsIn(*shot, ScreenRegion(*rect));
        const auto drawn = std::count_if(pixels.begin(), pixels.end(),
                                         [&](const Rgb& p) { return OfColour(p, colour); });
        // A star's shape fills about a quarter of its box, the button all of it.
        const std::size_t share = std::string_view(name).starts_with("Star") ? 5 : 3;
        EXPECT_GT(drawn, std::ptrdiff_t(pixels.size() / share)) << "not drawn where it stands";
    }
    const auto next = NamedRect(popUp, screen, "LevelCompletedNextButton", "Button");
    ASSERT_TRUE(next);
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*next))), 0.97) << "no label on the button";
}
#endif

#if VORTA_WINDOW
// The first run paused by the back key after its last swipe: the pause window shows the
// level's objectives and its stars, and each of its buttons is drawn with its label.
TEST_F(WindowRun, ThePauseWindowShowsTheObjectivesTheStarsAndItsButtons) {
    platform::TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    std::ifstream example(Example());
    std::stringstream script;
    script << example.rdbuf() << "58 back\n";
    Play(folder,
         {"--input", Script(folder, script.str()), "--seconds", "120", "--until-popup", "Pause",
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json popUp = ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_Pause.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    const auto objectives = NamedRect(popUp, screen, "PauseWinConditionContainer", "");
    ASSERT_TRUE(objectives) << "the pause window has no objective list";
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*objectives))), 0.97) << "no objectives";
    for (const char* star : {"PauseStar01", "PauseStar02", "PauseStar03"}) {
        SCOPED_TRACE(star);
        const auto rect = NamedRect(popUp, screen, star, "Image");
        ASSERT_TRUE(rect);
        // The star's shape fills about a quarter of its box.
        EXPECT_GT(ColourShare(*shot, *rect, ColourOf(popUp, star, "Image")), 0.2) << "no star";
    }
    ExpectLabelledButtons(
        *shot, popUp,
        {"PauseContinueButton", "PauseRestartButton", "PauseMenuButton", "PauseSettingsButton"});
}
#endif

#if VORTA_WINDOW
// A returning player's main menu: the next level's title written in its colour, the three tab
// buttons and the run button each drawn where they stand.
TEST_F(WindowRun, TheMainMenuShowsTheNextLevelsTitleTheTabsAndTheRunButton) {
    platform::TempDataFolder folder;
    ASSERT_TRUE(RecordFirstLevel(folder));
    SkipMenuWalkthrough(folder);
    const auto file = folder.Path() / "shot.png";
    Play(folder, {"--seconds", "16", "--screenshot", file.string()}, true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const json menu = ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_MainMenu.json");
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    const auto title = NamedRect(menu, screen, "MainMenuLevelTitle", "Text");
    ASSERT_TRUE(title);
    EXPECT_GT(ColourShare(*shot, *title, ColourOf(menu, "MainMenuLevelTitle")), 0.03)
        << "no level title";
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*title))), 0.97) << "no level title";
    ExpectLabelledButtons(
        *shot, menu,
        {"MainMenuStoreTab", "MainMenuMapTab", "MainMenuTeamTab", "MainMenuRunButton"});
}

// The menu's map page of a returning player whose next level opens a later chapter: the
// chapter's map on its own ground (the night map's dark one) with every base drawn where the
// map places it inside the page, and the indicator on the next level's base.
TEST_F(WindowRun, TheMapPageShowsTheNextLevelsChapterMapWithEveryBase) {
    struct Case {
        int lastCompleted;
        const char* map;
        const char* indicatorBase;
    };
    for (const Case c : {Case{30, "Map_1", "Base_31"}, Case{90, "Map_4", "Base_91"}}) {
        SCOPED_TRACE(c.map);
        platform::TempDataFolder folder;
        ASSERT_TRUE(RecordFirstLevel(folder));
        SkipMenuWalkthrough(folder);
        const auto prefsFile = folder.Path() / "prefs.json";
        json prefs = ReadJson(prefsFile);
        json player = json::parse(prefs["string"].value("player", std::string()), nullptr, false);
        ASSERT_TRUE(player.is_object());
        json& levels = player["player"]["levels"] = json::array();
        char id[16];
        for (int level = 1; level <= c.lastCompleted; ++level) {
            std::snprintf(id, sizeof id, "LVL_%04d", level);
            levels.push_back({{"id", id}, {"score", "10"}, {"stars", "2"}, {"times_played", "1"}});
        }
        prefs["string"]["player"] = player.dump();
        prefs["string"]["pref_last_played_level"] = id;
        std::ofstream(prefsFile) << prefs.dump();

        const auto file = folder.Path() / "shot.png";
        std::ostringstream script;
        script << kMenuOpen + 0.5 << " click MainMenuMapTab\n";
        Play(folder,
             {"--input", Script(folder, script.str()), "--seconds", std::to_string(kMenuOpen + 3),
              "--screenshot", file.string()},
             true);
        std::string error;
        const auto shot = platform::PngFile::Read(file, error);
        ASSERT_TRUE(shot) << error;

        const json menu =
            ReadJson(std::string(VORTA_TEST_RESOURCES) + "/UI/PopUps/UI_MainMenu.json");
        const auto page = NamedRect(menu, {0.f, 0.f, 1080.f, 1920.f}, "MainMenuSections", "");
        ASSERT_TRUE(page);
        const json map = ReadJson(std::string(VORTA_TEST_RESOURCES) + "/Maps/" + c.map + ".json");
        const json& ground = map["components"][0]["fields"]["color"];
        EXPECT_GT(ColourShare(*shot, *page, {ground[0], ground[1], ground[2]}), 0.3)
            << "not this map's ground";
        int bases = 0;
        for (const json& base : map["children"]) {
            const std::string name = base.value("name", "");
            if (name.rfind("Base_", 0) != 0) continue;
            SCOPED_TRACE(name);
            ++bases;
            const auto area = NamedRect(base, *page, name, "Vorta.MapBase");
            ASSERT_TRUE(area);
            EXPECT_GT(ColourShare(*shot, *area, ColourOf(base, name, "Image")), 0.33)
                << "no base picture";
            if (name == c.indicatorBase) {
                const auto pivot = NamedRect(base, *page, "IndicatorPivot", "");
                ASSERT_TRUE(pivot);
                EXPECT_GT(ColourShare(*shot, *pivot, ColourOf(map, "Avatar", "Image")), 0.3)
                    << "no indicator";
            }
        }
        EXPECT_GE(bases, 15);
    }
}
#endif

#if VORTA_WINDOW
// The experience screen over the gameplay scene of a resource root of the test's own, whose
// player's three aliens and device hold half their first level's experience: each alien avatar
// stands in its frame with its portrait and its half-filled bar, the device's bar is drawn and
// the counter's digits are written.
TEST_F(WindowRun, TheExperienceScreenShowsTheAvatarsTheirBarsAndTheCounter) {
    platform::TempDataFolder folder, resources;
    const auto root = resources.Path() / "resources";
    std::filesystem::copy(VORTA_TEST_RESOURCES, root, std::filesystem::copy_options::recursive);
    std::ifstream playerFile(root / "GameData/playerdata.json");
    nlohmann::ordered_json player = nlohmann::ordered_json::parse(playerFile, nullptr, false);
    playerFile.close();
    for (auto& alien : player["player"]["chars"])
        if (alien["id"] == "Crystallor" || alien["id"] == "Pyrokin" || alien["id"] == "Quadrox")
            alien["exp"] = "50";
    player["player"]["shiftcore"]["exp"] = "250";
    std::ofstream(root / "GameData/playerdata.json") << player.dump();
    json window = ReadJson(root / "UI/PopUps/UI_LevelCompleteExperience.json");
    ASSERT_TRUE(window.is_object());
    OffsetIds(window, 100000);
    window["components"][0]["fields"]["sortingOrder"] = 60;
    json scene = ReadJson(root / "Scenes/Gameplay.json");
    scene["objects"].push_back(window);
    std::ofstream(root / "Scenes/Gameplay.json") << scene.dump();

    const auto file = folder.Path() / "shot.png";
    Play(folder,
         {"--resources", root.string(), "--input", Example(), "--seconds", AfterStartUp(10),
          "--screenshot", file.string()},
         true);
    std::string error;
    const auto shot = platform::PngFile::Read(file, error);
    ASSERT_TRUE(shot) << error;
    const std::array<float, 4> screen{0.f, 0.f, 1080.f, 1920.f};
    auto left = [](const std::array<float, 4>& r) {
        return std::array<float, 4>{r[0], r[1], r[2] * 0.45f, r[3]};
    };
    auto right = [](const std::array<float, 4>& r) {
        return std::array<float, 4>{r[0] + r[2] * 0.55f, r[1], r[2] * 0.45f, r[3]};
    };
    for (const char* alien : {"ExperienceAlien0", "ExperienceAlien1", "ExperienceAlien2"}) {
        SCOPED_TRACE(alien);
        const auto avatar = NamedRect(window, screen, alien, "Vorta.UIAlienAvatar");
        const auto portrait = NamedRect(window, screen, std::string(alien) + "Portrait", "Image");
        ASSERT_TRUE(avatar && portrait);
        EXPECT_GT(ColourShare(*shot, *avatar, ColourOf(window, alien, "Image")), 0.05)
            << "no avatar";
        EXPECT_LT(ColourShare(*shot, *portrait, ColourOf(window, "Panel")), 0.1) << "no portrait";
        const std::string barName = std::string(alien) + "ExpBar";
        const auto bar = NamedRect(window, screen, barName, "Image");
        ASSERT_TRUE(bar);
        const auto fill = ColourOf(window, barName);
        const auto track = ColourOf(window, std::string(alien) + "ExpTrack");
        EXPECT_GT(ColourShare(*shot, left(*bar), fill), 0.9) << "the held half is not filled";
        EXPECT_LT(ColourShare(*shot, right(*bar), fill), 0.1) << "the missing half is filled";
        EXPECT_GT(ColourShare(*shot, right(*bar), track), 0.5)
            << "the track does not show past the fill";
    }
    const auto device = NamedRect(window, screen, "ExperienceDeviceExpBar", "Image");
    ASSERT_TRUE(device);
    EXPECT_GT(ColourShare(*shot, left(*device), ColourOf(window, "ExperienceDeviceExpBar")), 0.9)
        << "no device bar";
    const auto counter = NamedRect(window, screen, "ExperienceCounter", "Text");
    ASSERT_TRUE(counter);
    EXPECT_GT(ColourShare(*shot, *counter, ColourOf(window, "ExperienceCounter")), 0.01)
        << "no digits";
    EXPECT_LT(FlatShare(PixelsIn(*shot, ScreenRegion(*counter))), 0.97) << "no digits";
}
#endif

}  // namespace
}  // namespace vorta_e2e
