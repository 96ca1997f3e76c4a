#include <gtest/gtest.h>

#include <set>

#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/ui/base/VortaPopUpData.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

std::set<int> Ids(const std::vector<VortaPopUpData>& rows) {
    std::set<int> ids;
    for (const VortaPopUpData& row : rows) ids.insert(static_cast<int>(row.PopUpType));
    return ids;
}

// The catalogue a scene's own pop-up manager carries, checked by opening every row.
std::set<int> OpenEveryRow(int sceneIndex) {
    platform::testing::TestWorld world;
    platform::SceneManager::LoadScene(sceneIndex);
    world.StepFrames(1);
    VortaPopUpManager* popUps = VortaPopUpManager::Instance();
    // The scene's own, not one made empty under the singletons' container.
    EXPECT_TRUE(popUps && popUps->gameObject()->name() == "PopUpManager");
    if (!popUps) return {};
    popUps->Init(true);
    const std::set<int> ids = Ids(popUps->PopUpsData);
    for (int id : ids) {
        SCOPED_TRACE(id);
        PlexaRunnerEngine::UIManager* window = popUps->Show(id, true);
        EXPECT_EQ(window ? window->PopUpType : -1, id);
    }
    for (const auto& line : world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Error) << line.text;
    return ids;
}

// The splash's catalogue stands until the gameplay scene's own takes over, so it offers
// every pop-up the gameplay scene does.
TEST(PackagedPopUpCatalogues, TheSplashAndGameplayRowsEachOpenTheirPopUp) {
    const std::set<int> splash = OpenEveryRow(2);
    const std::set<int> gameplay = OpenEveryRow(3);
    EXPECT_FALSE(gameplay.empty());
    EXPECT_EQ(splash, gameplay);
}

}  // namespace
}  // namespace Vorta
