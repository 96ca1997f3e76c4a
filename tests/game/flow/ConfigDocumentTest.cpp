/*
 * Checks how the sections of the configuration document are read, first one by one and then
 * together through the manager. Switches count only when they are JSON text, so a bare true or
 * false does not turn anything on. The section tests feed a record directly with ParseJson and
 * look at its answers and at the text it writes. The last test hands whole documents to the
 * manager, which picks one platform's section and either replaces all its records or keeps them
 * all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "game/flow/AliensConfigData.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/CurrentBuildConfigData.h"
#include "game/flow/ItemsConfigData.h"
#include "game/flow/VortaConfigManager.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::JsonUtils;
using Ids = std::vector<std::string>;

TEST(ConfigDocument, AliensAreDisabledOnlyByABooleanText) {
    struct Case {
        const char* array;
        Ids notAllowed;
    };
    // An alien stays allowed only if its text reads as true, with spaces around it ignored. A bare
    // true, "no" or a missing switch all disable it. For a repeated id the last entry decides, so
    // "False" followed by "True" allows Quadrox. Elements that are not maps, or whose id is not
    // text, are skipped.
    const std::vector<Case> cases = {
        {R"([{"id":"Quadrox","enabled":"False"},{"id":"Pyrokin","enabled":"True"}])", {"Quadrox"}},
        {R"([{"id":"Quadrox","enabled":false}])", {"Quadrox"}},
        {R"([{"id":"Quadrox","enabled":true}])", {"Quadrox"}},
        {R"([{"id":"Quadrox","enabled":" true "}])", {}},
        {R"([{"id":"Quadrox","enabled":"False"},{"id":"Quadrox","enabled":"True"}])", {}},
        {R"([{"id":"Mechlin"},{"id":"Quadrox","enabled":"no"}])", {"Mechlin", "Quadrox"}},
        {R"([7,{"id":3,"enabled":"False"},{"id":"Thornak","enabled":"False"}])", {"Thornak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        AliensConfigData aliens;
        aliens.ParseJson(c.array);
        EXPECT_EQ(aliens.AliensNotAllowed(), c.notAllowed);
        // The list of known aliens keeps its ten entries whatever the document disables.
        EXPECT_EQ(aliens.AliensList.size(), 10u);
    }

    AliensConfigData kept;
    kept.ParseJson(R"([{"id":"Quadrox","enabled":"False"}])");
    // An object in place of the array is ignored as a whole: Pyrokin is not added and Quadrox from
    // the call before stays disabled.
    kept.ParseJson(R"({"id":"Pyrokin","enabled":"False"})");
    EXPECT_EQ(kept.AliensNotAllowed(), Ids{"Quadrox"});
    EXPECT_EQ(kept.ToJson(), R"({"aliens":[{"id":"Quadrox","enabled":"False"}]})");
    EXPECT_EQ(AliensConfigData().ToJson(), "{}");
}

TEST(ConfigDocument, EveryNamedItemIsNotAllowed) {
    ItemsConfigData items;
    items.ParseJson(R"([{"id":"Coin1","enabled":"True"},{"id":"Exp2","enabled":"False"}])");
    // Unlike the aliens, an item is barred by being listed at all: Coin1 is among them although
    // its switch says "True".
    EXPECT_EQ(items.ItemsNotAllowed(), (Ids{"Coin1", "Exp2"}));
    EXPECT_EQ(items.ItemsList.size(), 20u);
    EXPECT_EQ(items.ToJson(),
              R"({"items":[{"id":"Coin1","enabled":"True"},{"id":"Exp2","enabled":"False"}]})");
}

TEST(ConfigDocument, AppConfigSwitchesAndTopLevel) {
    AppConfigData app;
    app.ParseJson(
        R"({"events_enabled":"True","daily_challenge":"TRUE","achievements_enabled":true,)"
        R"("top_level":"LVL_0030","third_party":{"comscore":"True"}})");
    // "TRUE" counts as well as "True", so case does not matter, while the bare true given for the
    // achievements leaves them off.
    EXPECT_TRUE(app.EventsEnabled());
    EXPECT_TRUE(app.DailyChallengeEnabled());
    EXPECT_FALSE(app.AchievementsEnabled());
    EXPECT_EQ(app.TopLevel(), "LVL_0030");
    EXPECT_TRUE(app.ThirdParty()->ComscoreEnabled());
    EXPECT_FALSE(app.ThirdParty()->UpsightEnabled());
    // What it writes reads back to the same record.
    AppConfigData again;
    again.ParseJson(app.ToJson());
    EXPECT_EQ(again.ToJson(), app.ToJson());

    AppConfigData missing;
    missing.ParseJson("{}");
    // The three records below differ: a missing key gives empty text, a number gives no value, and
    // an array at the top is not read, so the value stays unset as in a new record.
    EXPECT_EQ(missing.TopLevel(), "");
    AppConfigData number;
    number.ParseJson(R"({"top_level":30})");
    EXPECT_FALSE(number.TopLevel());
    AppConfigData untouched;
    untouched.ParseJson(R"(["top_level"])");
    EXPECT_FALSE(untouched.TopLevel());
}

TEST(ConfigDocument, BuildSectionComparesWithTheLatestKnownBuild) {
    CurrentBuildConfigData build;
    EXPECT_EQ(
        build.ToJson(),
        R"({"version":"0.0.0","force_update":"False","update_meesage":"none","update_download_link":"none"})");
    // A new record's version 0.0.0 counts as up to date, so without a build section no newer build
    // is reported.
    EXPECT_TRUE(build.IsLastestBuild());
    build.ParseJson(R"({"version":"2.1.0","force_update":"True"})");
    EXPECT_FALSE(build.IsLastestBuild());
    EXPECT_TRUE(build.forceUpdate);
    // Reading an object sets the fields it lacks as well: the message becomes empty and does not
    // keep the initial "none".
    EXPECT_EQ(build.updateMessage, "");
    // A version given as a number is not taken as text, and the 2.1.0 read before does not stay in
    // force either.
    build.ParseJson(R"({"version":2})");
    EXPECT_TRUE(build.IsLastestBuild());
}

TEST(ConfigDocument, ReadingACopyReplacesEverySectionOrNone) {
    platform::testing::TestWorld world;
    VortaConfigManager* manager = VortaConfigManager::Instance();
    // Names the key under which ParseObject looks for its sections, so it has to be set before the
    // first document is read. It is static and keeps this value after the test.
    VortaConfigManager::JSON_SECTION = VortaConfigManager::ANDROID_JSON_SECTION;

    manager->ParseObject(JsonUtils::Parse(
        R"({"android":{"app_config":{"top_level":"LVL_0002"},"aliens":[{"id":"Quadrox","enabled":"False"}],"items":{"id":"Coin1"}}})"));
    ASSERT_TRUE(manager->AppConfig && manager->CurrentBuildConfig && manager->AliensConfig &&
                manager->ItemsConfig);
    EXPECT_EQ(manager->AppConfig->TopLevel(), "LVL_0002");
    // The document has no build section, yet the record exists and holds its creation values.
    EXPECT_EQ(manager->CurrentBuildConfig->version, "0.0.0");
    EXPECT_EQ(manager->AliensConfig->AliensNotAllowed(), Ids{"Quadrox"});
    // An object where the array belongs leaves the section at its creation values.
    EXPECT_TRUE(manager->ItemsConfig->ItemsNotAllowed().empty());

    // The pointer is kept to compare identity, not content: after a copy whose platform section is
    // missing or not an object, the manager must still hold this very record.
    auto app = manager->AppConfig;
    for (const char* copy : {R"({"json_version":"3"})", R"({"android":"text"})", "[]"}) {
        SCOPED_TRACE(copy);
        manager->ParseObject(JsonUtils::Parse(copy));
        EXPECT_EQ(manager->AppConfig, app);
    }

    // An empty section is still a valid one, so every record is made anew: Quadrox is allowed
    // again. The top level has no value, rather than the empty text that parsing "{}" gives,
    // because the app section itself was never read.
    manager->ParseObject(JsonUtils::Parse(R"({"android":{}})"));
    EXPECT_TRUE(manager->AliensConfig->AliensNotAllowed().empty());
    EXPECT_EQ(manager->AppConfig->TopLevel(), std::nullopt);
}

}  // namespace
}  // namespace Vorta
