#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::GameObject;
using platform::Renderer;

constexpr const char* kHero = "Hero/Hero";
constexpr const char* kForms = "Models/Characters/Aliens/AliensPrefabs";
constexpr const char* kTrack = "ModuleObjects";

// The resource paths of the templates under `folder`, in name order.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    const fs::path root(VORTA_TEST_RESOURCES);
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Every template that stands in the world: the track's objects, the hero, his other forms and
// the camper.
std::vector<std::string> WorldTemplates() {
    std::vector<std::string> paths = TemplatesIn(kTrack);
    const std::vector<std::string> models = TemplatesIn("Models");
    paths.insert(paths.end(), models.begin(), models.end());
    paths.push_back(kHero);
    return paths;
}

bool IsTrigger(const GameObject& root) {
    return root.GetComponent<PlexaRunnerEngine::TriggerModuleObject>() != nullptr;
}

// The renderers shown while the object stands as packaged.
std::vector<Renderer*> Shown(const GameObject& root) {
    std::vector<Renderer*> shown;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>())
        if (renderer->enabled()) shown.push_back(renderer);
    return shown;
}

// What is wrong with how the object is drawn; empty when nothing is. A trigger draws nothing;
// anything else shows at least one renderer, and each of its renderers, hidden parts included,
// has a shape and a colour that shows.
std::string DrawingFault(const GameObject& root) {
    const std::vector<Renderer*> all = root.GetComponentsInChildren<Renderer>(true);
    if (IsTrigger(root)) return all.empty() ? "" : "a trigger is drawn";
    for (const Renderer* renderer : all) {
        const std::string& part = renderer->gameObject()->name();
        if (renderer->mesh() == platform::PrimitiveMesh::None) return part + " has no shape";
        const platform::Material* material = renderer->sharedMaterial();
        if (!material) return part + " has no material";
        if (material->color().a <= 0.f) return part + "'s colour is clear";
    }
    return Shown(root).empty() ? "nothing is shown" : "";
}

// The colour the object shows first: its body's.
Color BodyColour(const GameObject& root) {
    const std::vector<Renderer*> shown = Shown(root);
    return shown.empty() ? Color{} : shown.front()->sharedMaterial()->color();
}

// Far enough apart to tell on screen, lit or in shade.
bool Apart(Color a, Color b) {
    const float most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    return most >= 0.15f;
}

TEST(TemplateRenderers, EveryWorldTemplateIsDrawnAndEveryTriggerStaysUnseen) {
    platform::testing::TestWorld world;
    int triggers = 0;
    int drawn = 0;
    for (const std::string& path : WorldTemplates()) {
        SCOPED_TRACE(path);
        const GameObject* root = platform::Resources::LoadTemplate(path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(DrawingFault(*root), "");
        if (IsTrigger(*root))
            ++triggers;
        else
            ++drawn;
    }
    EXPECT_GT(triggers, 0);
    EXPECT_GT(drawn, 0);
    for (const auto& line : world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Warning) << line.text;
}

// Each kind of track object has a colour of its own; each form of the hero has his own too,
// and the hero's human form is told from everything on the track at a glance.
TEST(TemplateRenderers, EachKindAndEachFormHasItsOwnColourAndTheHeroStandsOut) {
    platform::testing::TestWorld world;
    std::map<std::string, Color> trackColours;
    for (const std::string& path : TemplatesIn(kTrack))
        for (const Renderer* renderer :
             platform::Resources::LoadTemplate(path)->GetComponentsInChildren<Renderer>(true))
            if (const platform::Material* material = renderer->sharedMaterial())
                trackColours[material->name()] = material->color();
    for (auto one = trackColours.begin(); one != trackColours.end(); ++one)
        for (auto other = std::next(one); other != trackColours.end(); ++other)
            EXPECT_FALSE(one->second == other->second) << one->first << " / " << other->first;

    std::vector<std::string> forms = TemplatesIn(kForms);
    forms.push_back(kHero);
    std::map<std::string, Color> formColours;
    for (const std::string& path : forms)
        formColours[path] = BodyColour(*platform::Resources::LoadTemplate(path));
    for (auto one = formColours.begin(); one != formColours.end(); ++one)
        for (auto other = std::next(one); other != formColours.end(); ++other)
            EXPECT_TRUE(Apart(one->second, other->second)) << one->first << " / " << other->first;

    for (const auto& [material, colour] : trackColours)
        EXPECT_TRUE(Apart(formColours.at(kHero), colour)) << material;
}

// The gameplay scene holds its own copies of the hero and the camper: they are drawn as the
// templates are, under the sky the packaged camera shows.
TEST(TemplateRenderers, TheGameplaySceneDrawsItsHeroAndCamperUnderThePackagedSky) {
    platform::testing::TestWorld world;
    const GameObject* packagedCamera = platform::Resources::LoadTemplate("Hero/MainCamera");
    ASSERT_NE(packagedCamera, nullptr);
    const Color sky = packagedCamera->GetComponent<platform::Camera>()->backgroundColor();
    EXPECT_EQ(sky.a, 1.f);

    std::map<std::string, const GameObject*> roots;
    for (const GameObject* root : world.LoadScene("Scenes/Gameplay")) roots[root->name()] = root;
    for (const char* name : {"Hero", "Vanhaul"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(roots.count(name));
        EXPECT_EQ(DrawingFault(*roots[name]), "");
    }
    ASSERT_TRUE(roots.count("Main Camera"));
    const auto* camera = roots["Main Camera"]->GetComponent<platform::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->backgroundColor(), sky);
}

}  // namespace
}  // namespace Vorta
