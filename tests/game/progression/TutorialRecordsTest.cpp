/*
 * Checks how tutorial records are read from JSON and written back, at three levels: a step, a
 * tutorial holding steps, and the set holding tutorials by id. Round trips compare written text
 * with written text, so a field that changes on the way shows up. The last part goes through the
 * tutorial manager instead, and holds the packaged records against the packaged window's gesture
 * templates and the language tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/progression/TutorialData.h"
#include "game/progression/TutorialDataController.h"
#include "game/progression/TutorialListData.h"
#include "game/progression/TutorialManager.h"
#include "game/progression/TutorialStepData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Vorta {
namespace {

// Deserialize is called on a throwaway step and returns a separate record, which is null when the
// text cannot be read.
std::shared_ptr<TutorialStepData> Step(const std::string& text) {
    return TutorialStepData().Deserialize(text);
}

TEST(TutorialRecords, AStepWithoutGestureOrPauseSwipesRightUnpausedWhileANewOneTapsAndPauses) {
    auto onlyCaption = Step(R"({"textid":"tutorial_tap"})");
    ASSERT_TRUE(onlyCaption);
    EXPECT_EQ(onlyCaption->TextId, "tutorial_tap");
    // A parsed step does not start from the defaults of a new one: without the keys it gets
    // gesture 0 and no pause, whereas a new step has gesture 4 and a pause.
    EXPECT_EQ(onlyCaption->GestureId, 0);
    EXPECT_FALSE(onlyCaption->PauseGame);
    const TutorialStepData fresh;
    EXPECT_EQ(fresh.GestureId, 4);
    EXPECT_TRUE(fresh.PauseGame);

    // The outer "tutorialstep" key is optional, and the values are strings: "2" is read as 2,
    // "True" as true and "1.5" as 1.5.
    auto wrapped = Step(
        R"({"tutorialstep":{"gesture":"2","pause":"True","p_delay":"1.5","block_input":"True"}})");
    EXPECT_EQ(wrapped->GestureId, 2);
    EXPECT_TRUE(wrapped->PauseGame);
    EXPECT_FLOAT_EQ(wrapped->PauseDelay, 1.5f);
    EXPECT_TRUE(wrapped->BlockInputAfterThisStep);
    // Unreadable values take what a missing key gives.
    auto bad = Step(R"({"textid":"a","gesture":"two","pause":"maybe","p_delay":"soon"})");
    EXPECT_EQ(bad->GestureId, 0);
    EXPECT_FALSE(bad->PauseGame);
    EXPECT_FLOAT_EQ(bad->PauseDelay, 0.f);

    // Keys in their order; a written step reads back the same.
    const std::string written = fresh.Serialize();
    // Zero works as a start because the text opens with a brace, so even the first key is found at
    // 1 or later. After that, a key must lie beyond the one before it.
    size_t last = 0;
    for (const char* key : {"\"position\"", "\"gesture\"", "\"step\"", "\"pause\"", "\"p_delay\"",
                            "\"block_input\""}) {
        SCOPED_TRACE(key);
        const size_t at = written.find(key);
        ASSERT_NE(at, std::string::npos) << written;
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_EQ(Step(written)->Serialize(), written);
}

TEST(TutorialRecords, ATutorialKeepsItsStepsInOrderAndWritesNoEmptyPath) {
    auto tutorial = TutorialData().Deserialize(std::string(
        R"({"id":"T","type":"1","steps":[{"textid":"a","gesture":"1","pause":"True"},)"
        R"({"textid":"b","gesture":"4","pause":"False"}],"passed":"True","char":"2"})"));
    ASSERT_TRUE(tutorial);
    ASSERT_EQ(tutorial->Steps.size(), 2u);
    EXPECT_EQ(tutorial->Steps[0]->TextId, "a");
    EXPECT_EQ(tutorial->Steps[1]->GestureId, 4);
    EXPECT_TRUE(tutorial->IsPassed);
    EXPECT_EQ(tutorial->Character, 2);
    // An unset path is left out of the text altogether, not written as an empty string.
    EXPECT_EQ(tutorial->Serialize().find("\"path\""), std::string::npos);
    tutorial->PrefabPath = "Tutorials/T";
    EXPECT_NE(tutorial->Serialize().find(R"("path":"Tutorials/T")"), std::string::npos);
    EXPECT_EQ(TutorialData().Deserialize(tutorial->Serialize())->Serialize(),
              tutorial->Serialize());

    EXPECT_TRUE(TutorialData().Deserialize(std::string(R"({"id":"NoSteps"})"))->Steps.empty());
    EXPECT_EQ(TutorialData().Deserialize(std::string(R"({"tutorial":{"id":"W"}})"))->Id, "W");
    // A "tutorial" key counts as the wrapper even when its value is not an object. The id beside
    // it is then ignored and stays empty.
    EXPECT_EQ(TutorialData().Deserialize(std::string(R"({"tutorial":"W","id":"X"})"))->Id, "");
}

TEST(TutorialRecords, TheSetReadsDoublyOrSinglyWrappedAndKeepsTheLaterOfTwoEqualIds) {
    const std::string records = R"([{"id":"A","char":"1"},{"id":"B"},{"id":"A","char":"2"}])";
    // The same three records in both accepted shapes, the list lying two keys deep in the first
    // and one key deep in the second.
    for (const std::string& text :
         {R"({"tutorials":{"tutorials":)" + records + "}}", R"({"tutorials":)" + records + "}"}) {
        SCOPED_TRACE(text);
        auto set = TutorialListData().Deserialize(text);
        ASSERT_TRUE(set);
        ASSERT_EQ(set->Tutorials.size(), 2u);
        // Three records become two because A occurs twice. A is still at the front, but carries
        // character 2 from its later record.
        EXPECT_EQ(set->Tutorials.begin()->first, "A");
        EXPECT_EQ(set->Tutorials.Find("A")->Character, 2);
        // The written set goes back under a "tutorials" key before it is read again, and the
        // second writing must equal the first.
        auto again = TutorialListData().Deserialize(R"({"tutorials":)" + set->Serialize() + "}");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Serialize(), set->Serialize());
    }
    // Text without a single record under the expected keys gives null, not an empty set. That
    // covers empty lists, a foreign inner key and a foreign outer key as well as text that is not
    // JSON.
    for (const char* none :
         {"", "[]", "not json", R"({"tutorials":{"tutorials":[]}})", R"({"tutorials":[]})",
          R"({"tutorials":{"other":[{"id":"A"}]}})", R"({"levels":{"levels":[{"id":"A"}]}})"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(TutorialListData().Deserialize(std::string(none)));
    }
}

// The packaged set as the manager reads it through the data manager's controller.
class PackagedTutorials : public ::testing::Test {
  protected:
    PackagedTutorials() {
        // The controller hangs below the data manager's object and carries its type before Init
        // runs, since Init is what asks for the records.
        scene.world.Create("Tutorials", scene.data->gameObject())
            ->AddComponent<TutorialDataController>()
            ->ControllerType = static_cast<int>(VortaDataControllerType::Tutorials);
        tutorials = TutorialManager::Instance();
    }

    testing::ProfileScene scene;
    TutorialManager* tutorials = nullptr;
};

TEST_F(PackagedTutorials, EveryStepHasAGestureTemplateAndACaptionInEveryLanguage) {
    tutorials->Init(true);
    ASSERT_TRUE(tutorials->IsInitialized);
    ASSERT_TRUE(tutorials->Tutorials);
    EXPECT_FALSE(tutorials->Tutorials->Tutorials.empty());

    auto* window =
        platform::Resources::Load<GameTutorialEvent>(TutorialManager::TUTORIAL_GAME_UI_PATH);
    ASSERT_TRUE(window);
    // Inserting an id twice reports false, so the set catches duplicate templates while it
    // collects the ids for the range check below.
    std::set<int> templates;
    for (const auto& gesture : window->Gestures) {
        ASSERT_TRUE(gesture);
        EXPECT_TRUE(templates.insert(gesture->Id).second) << "two templates for " << gesture->Id;
    }
    // The range includes both ends, so seventeen gesture ids need a template.
    for (int id = 0; id <= 16; ++id) EXPECT_TRUE(templates.count(id)) << id;

    const std::filesystem::path languages =
        std::filesystem::path(VORTA_TEST_RESOURCES) / "Languages";
    // Each language file is one table keyed by caption id. A caption missing from a single
    // language fails with that file's name and the tutorial's id in the trace.
    for (const auto& entry : std::filesystem::directory_iterator(languages)) {
        const nlohmann::json table = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const auto& [id, tutorial] : tutorials->Tutorials->Tutorials) {
            SCOPED_TRACE(entry.path().filename().string() + " " + id);
            // A record that is already marked passed would not open from a trigger, so none may be
            // packaged that way.
            EXPECT_FALSE(tutorial->IsPassed);
            EXPECT_FALSE(tutorial->Steps.empty());
            for (const auto& step : tutorial->Steps)
                EXPECT_TRUE(table.contains(step->TextId)) << step->TextId;
        }
    }
    // Empty and unknown ids give null or false, so callers can ask without checking first that the
    // record exists.
    EXPECT_FALSE(tutorials->GetTutorial(""));
    EXPECT_FALSE(tutorials->GetTutorial("TUT_Nothing"));
    EXPECT_FALSE(tutorials->IsTutorialPassed("TUT_Nothing"));
}

}  // namespace
}  // namespace Vorta
