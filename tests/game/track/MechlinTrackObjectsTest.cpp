/*
 * Checks how packaged track objects treat the hero depending on which character it currently is.
 * CharacterTrack loads the character catalogue, spawns the hero, swaps its character through
 * Become and copies a module's objects onto the track through PutModule. The liquid trigger and
 * the machine colliders are driven by direct calls, while the gate is reached by letting the hero
 * run. Time passes only when a test steps the world, so each expectation belongs to an exact
 * moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/VortaMechlinTransformableObject.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/MechlinToLiquidFormTriggerModuleObject.h"
#include "game/track/VortaDestructibleObject.h"
#include "game/track/VortaModuleObjectFilter.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

// The packaged hero on the test track, as one packaged character or another.
struct CharacterTrack {
    // The catalogue is filled before SpawnHero, so the hero never comes up without its character
    // data. A file that can't be read counts as empty text here and does not stop the constructor.
    CharacterTrack() {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        track.SpawnHero();
    }
    // The id must name a packaged character, because the template is used without a null check.
    // One frame is stepped before the result is read from the hero, so callers get the character
    // in play and not the template's component.
    PlexaRunnerEngine::GameCharacter* Become(const std::string& id) {
        platform::GameObject* model = platform::Resources::LoadTemplate(
            std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + id);
        track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
        track.world.StepFrames(1);
        return track.hero->CurrentCharacter.Get();
    }
    // The packaged module's track objects where its filters place them, `z` ahead, on the test
    // track's own floor.
    void PutModule(const std::string& id, float z) {
        // A failed ASSERT leaves only this function, so the calling test runs on with whatever was
        // placed before it.
        platform::GameObject* module = platform::Resources::LoadTemplate("Modules/Forest/" + id);
        ASSERT_NE(module, nullptr);
        for (auto* filter : module->GetComponentsInChildren<VortaModuleObjectFilter>(true)) {
            ASSERT_FALSE(filter->FixedModuleObjectList.empty());
            // Only the first object of each filter is placed, which keeps the layout the same on
            // each run.
            const std::string& object = filter->FixedModuleObjectList.front();
            if (object == "MO_Forest_Floor") continue;
            platform::GameObject* placed = platform::Object::Instantiate(
                platform::Resources::LoadTemplate("ModuleObjects/Forest/" + object));
            ASSERT_NE(placed, nullptr) << object;
            // Just the position is taken over from the filter: one at z 45 in a module put at 10
            // ends up at 55.
            placed->transform()->SetPosition(filter->transform()->position() +
                                             platform::Vector3(0.f, 0.f, z));
        }
    }

    HeroTrack track;
};

class MechlinTrackObjects : public ::testing::Test {
  protected:
    PlexaRunnerEngine::GameCharacter* Become(const std::string& id) { return t.Become(id); }

    CharacterTrack t;
    // Bound to the track inside t, so t has to stay declared first.
    HeroTrack& track = t.track;
};

TEST_F(MechlinTrackObjects, TheLiquidTriggerActsOnlyForTheMergingAlienItself) {
    struct Case {
        std::string character;
        bool liquid;
    };
    for (const Case& c : {Case{"Mechlin", true}, Case{"MechlinTruck", false}}) {
        SCOPED_TRACE(c.character);
        // Both forms pass this cast, so the class alone can't explain why the trigger acts for one
        // and not for the other.
        auto* alien = dynamic_cast<MechlinGameCharacter*>(Become(c.character));
        ASSERT_TRUE(alien);
        // A form's bodies, so that a change would show.
        if (!alien->LiquidForm) {
            alien->LiquidForm = track.world.Create("Liquid", alien->gameObject());
            alien->LiquidForm->SetActive(false);
        }
        auto* trigger =
            track.world.Create("Trigger")->AddComponent<MechlinToLiquidFormTriggerModuleObject>();
        trigger->LaunchTrigger();
        track.world.StepFrames(1);
        EXPECT_EQ(alien->LiquidForm->activeSelf(), c.liquid);
    }
    // Any other character: nothing to do.
    Become("Quadrox");
    // There is no expectation after this call; the test passes if launching for a character of
    // another kind simply returns.
    track.world.Create("Trigger")
        ->AddComponent<MechlinToLiquidFormTriggerModuleObject>()
        ->LaunchTrigger();
}

TEST(MechlinGateModule, MergesTheAlienAndLetsOnlyItAndItsFormsThrough) {
    struct Case {
        std::string character;
        std::string through;
    };
    for (const Case& c : {Case{"Mechlin", "MechlinTruck"}, Case{"Quadrox", ""}}) {
        SCOPED_TRACE(c.character);
        // Each case gets its own track, since the first one leaves behind a merged hero well past
        // the gate.
        CharacterTrack fresh;
        fresh.Become(c.character);
        fresh.track.hero->ChangeState(S::Run);
        fresh.PutModule("M_Forest_MechlinGate_0001", 10.f);
        // Long enough for any character to have reached the gate 55 ahead.
        fresh.track.world.StepSeconds(8.0);
        const auto* character = fresh.track.hero->CurrentCharacter.Get();
        if (c.through.empty()) {
            // The gate's trigger sends it into the front merge too, but it rolls into the truck
            // as itself and never gets past the gate.
            ASSERT_TRUE(character);
            EXPECT_EQ(character->Id, c.character);
            // The gate stands at 55, so 56 leaves one unit of slack for a hero stopped by it, and
            // the 60 asked of the merged one can't be met without passing through.
            EXPECT_LT(fresh.track.HeroPosition().z, 56.f);
        } else {
            ASSERT_TRUE(character);
            EXPECT_EQ(character->Id, c.through);
            EXPECT_GT(fresh.track.HeroPosition().z, 60.f);
            EXPECT_EQ(fresh.track.CurrentId(), S::Run);
        }
    }
}

// Walks one collider through contact, 0.4 seconds and 0.6 seconds for each combination of machine,
// mover and settings. The contact is built by hand, so the hero doesn't have to reach the object.
TEST_F(MechlinTrackObjects, AMachinesColliderComesBackHalfASecondAfterTheHerosContact) {
    struct Case {
        const char* name;
        bool machine, fromHero, keepsEnabled, disableOnCollide;
        bool offAfterContact, onLater;
    };
    const Case cases[] = {
        {"a machine touched by the hero", true, true, true, true, true, true},
        {"a machine disabled meanwhile", true, true, false, true, true, false},
        {"no machine", false, true, true, true, true, false},
        {"touched by another mover", true, false, true, true, false, false},
        {"a collider that stays on", true, true, true, false, false, false},
    };
    platform::CharacterController* stranger =
        track.world.Create("Stranger")->AddComponent<platform::CharacterController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject* object = track.world.Create("Machine");
        object->transform()->SetPosition({7.5f, 1.f, 200.f});
        auto* collider = object->AddComponent<platform::BoxCollider>();
        if (c.machine) object->AddComponent<VortaMechlinTransformableObject>();
        auto* destructible = object->AddComponent<VortaDestructibleObject>();
        destructible->DisableColliderOnCollide = c.disableOnCollide;
        platform::ControllerColliderHit hit;
        hit.controller = c.fromHero ? track.hero->characterController.Get() : stranger;
        hit.collider = collider;
        destructible->Collide(hit);
        EXPECT_EQ(!collider->enabled(), c.offAfterContact);
        // Disabled only after the contact has switched the collider off, which shows that the
        // return depends on the component still being enabled.
        if (!c.keepsEnabled) destructible->SetEnabled(false);
        track.world.StepSeconds(0.4);
        EXPECT_EQ(!collider->enabled(), c.offAfterContact);
        // Now 0.6 seconds after the contact; with the check at 0.4 this brackets the half second.
        track.world.StepSeconds(0.2);
        // A collider that was never switched off must still be on here, so onLater only matters
        // for the cases where the contact did disable it.
        EXPECT_EQ(collider->enabled(), c.onLater || !c.offAfterContact);
        platform::Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace Vorta::testing
