/*
 * Puts the game's enemy kinds through hits, sounds, looks, throws, push-backs, attacks, flying in,
 * bursting and shooting, with one enemy in a small world of its own per case. Apart from the lane
 * test, the calls follow one order: Build the enemy, fill in its config, parts and state
 * templates, Wake it, and add a hero last where one is needed. A test then starts a hit or a state
 * change, steps the world's time if the outcome needs it, and reads back the active state id,
 * health, effects or sounds. The enemy events are static and outlive a case, so their handlers are
 * removed within it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/enemies/EnemyFlyAdvanceState.h"
#include "game/enemies/GameEnemy.h"
#include "game/enemies/VortaEnemyAttackSidesState.h"
#include "game/enemies/VortaEnemyAttackState.h"
#include "game/enemies/VortaEnemyBearController.h"
#include "game/enemies/VortaEnemyChickenAdvanceState.h"
#include "game/enemies/VortaEnemyChickenAvoidedState.h"
#include "game/enemies/VortaEnemyDetectors.h"
#include "game/enemies/VortaEnemyProjectile.h"
#include "game/enemies/VortaEnemyShootState.h"
#include "game/enemies/VortaEnemySounds.h"
#include "game/enemies/VortaShootingCowEnemyController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/progression/MapManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyState;
using PlexaRunnerEngine::EnemyStateEnum;
using PlexaRunnerEngine::PlayerStateEnum;

// Lane centres lie 3 apart starting at x 4.5, so lane n has its centre at 4.5 + 3n: 10.5 gives
// lane 2. The bear is asked straight after Build, without Wake, so the lane has to come from its
// position alone.
TEST(GameEnemyLane, TheBearsRootOnEachLaneCentreGivesThatLane) {
    struct Case {
        float x;
        int lane;
    };
    for (const Case c : {Case{4.5f, 0}, Case{7.5f, 1}, Case{10.5f, 2}}) {
        SCOPED_TRACE(c.x);
        GameEnemy run;
        auto* bear = run.Build<VortaEnemyBearController>({c.x, 0.f, 40.f});
        EXPECT_EQ(bear->GetActualLane(), c.lane);
    }
}

// What a melee hit and a hero's shot do to the game's kinds: health, the events they raise, the
// state they lead to, and the cow's first-touch effect.
TEST(GameEnemyHits, EachKindReactsToMeleeAndShotsWithItsOwnEventsAndHealth) {
    enum class Hit { Melee, Shot };
    struct Case {
        const char* name;
        bool cow;
        int health;
        float goBack;
        Hit hit;
        // The expected values from here down: health left, how often each of the three events was
        // raised, the id of the active state, and the number of effects shown.
        int healthAfter;
        int hitPlayer;
        int hitProjectile;
        int shooting;
        int state;
        int firstTouch;
    };
    // A push-back distance of 0 leaves a surviving enemy in Idle, while 5 sends it to GoBack. A
    // shot costs a walker 1 health but a cow 2, so a cow with 2 drops to 0 and still goes to
    // GoBack, whereas a melee hit that takes its last point leads to Die. The cow raises the
    // shooting event without the projectile event, and a cow that dies of the touch shows no
    // first-touch effect.
    const Case cases[] = {
        {"walker hit", false, 2, 0.f, Hit::Melee, 1, 1, 0, 0, EnemyStateEnum::Idle, 0},
        {"walker killed", false, 1, 0.f, Hit::Melee, 0, 1, 0, 0, EnemyStateEnum::Die, 0},
        {"walker pushed", false, 2, 5.f, Hit::Melee, 1, 1, 0, 0, EnemyStateEnum::GoBack, 0},
        {"walker shot", false, 2, 5.f, Hit::Shot, 1, 1, 1, 1, EnemyStateEnum::GoBack, 0},
        {"walker shot dead", false, 1, 0.f, Hit::Shot, 0, 1, 1, 1, EnemyStateEnum::Die, 0},
        {"cow hit", true, 2, 5.f, Hit::Melee, 1, 1, 0, 0, EnemyStateEnum::GoBack, 1},
        {"cow shot", true, 2, 5.f, Hit::Shot, 0, 1, 0, 1, EnemyStateEnum::GoBack, 1},
        {"spent cow hit", true, 1, 5.f, Hit::Melee, 0, 1, 0, 0, EnemyStateEnum::Die, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        VortaEnemyController* enemy = nullptr;
        if (c.cow) {
            auto* cow = run.Build<VortaShootingCowEnemyController>();
            // The effect is set on the cow's own type before the pointer is narrowed to the common
            // controller, since the rest of the case treats walkers and cows alike.
            cow->FirstTouchDestructionParticle = run.AddEffect("FirstTouch");
            enemy = cow;
        } else {
            enemy = run.Build();
        }
        run.config->Health = c.health;
        run.config->GoBackDistance = c.goBack;
        // At 1 unit a second a push of 5 units would last far beyond the case, and no time is
        // stepped here anyway, so the state read below is the one the hit itself led to.
        run.config->GoBackSpeed = 1.f;
        run.Wake();
        int hitPlayer = 0, hitProjectile = 0, shooting = 0;
        // The handlers count into locals of this loop pass by reference. They have to be
        // unsubscribed before the pass ends, or the next case's hit would call them with counters
        // that no longer exist.
        const int playerToken = EnemyState::OnEnemyHitPlayer.Subscribe([&](float) { ++hitPlayer; });
        const int projectileToken =
            EnemyState::OnEnemyHitProjectile.Subscribe([&](float) { ++hitProjectile; });
        const int shootingToken =
            VortaEnemyController::OnEnemyShooting.Subscribe([&] { ++shooting; });
        // Both branches run the whole reaction inside the call. GetHurt is given a damage of 1,
        // while ShootCollided takes no amount, so the health a shot costs is up to the enemy kind.
        if (c.hit == Hit::Melee)
            enemy->GetHurt(1, true);
        else
            enemy->ShootCollided();
        EnemyState::OnEnemyHitPlayer.Unsubscribe(playerToken);
        EnemyState::OnEnemyHitProjectile.Unsubscribe(projectileToken);
        VortaEnemyController::OnEnemyShooting.Unsubscribe(shootingToken);
        EXPECT_EQ(run.config->Health, c.healthAfter);
        EXPECT_EQ(hitPlayer, c.hitPlayer);
        EXPECT_EQ(hitProjectile, c.hitProjectile);
        EXPECT_EQ(shooting, c.shooting);
        EXPECT_EQ(run.ActiveId(), c.state);
        EXPECT_EQ(run.ShownEffects(), c.firstTouch);
    }
}

// A cow shot with two health is pushed back on its last breath and dies where the push ends.
TEST(GameEnemyHits, AShotCowDiesAtTheEndOfItsPushBack) {
    // Health is not set here and starts at 2, the same starting value the push-back test counts
    // down from. The shot takes both points, so the cow enters GoBack with nothing left and the
    // death has to wait for the push to end.
    GameEnemy run;
    run.Build<VortaShootingCowEnemyController>();
    run.config->GoBackDistance = 5.f;
    run.config->GoBackSpeed = 10.f;
    run.Wake();
    // The push covers 5 units at 10 a second, which is 0.5 s. Stepping 0.7 s lands after its end
    // and before the dead cow is removed at about 1.0 s; a longer step would read the state of an
    // enemy that has gone.
    run.enemy->ShootCollided();
    ASSERT_EQ(run.ActiveId(), EnemyStateEnum::GoBack);
    // The push-back takes half a second; the dead cow goes half a second later.
    run.world.StepSeconds(0.7);
    EXPECT_EQ(run.ActiveId(), EnemyStateEnum::Die);
}

// The limit itself still counts as low enough: at exactly 6 the shadow shows, at 6.1 it is hidden.
// The shadow is handed over before Wake, and the result is read without stepping a frame.
TEST(GameEnemyLooks, TheShadowIsHiddenOnlyAboveSixUnits) {
    struct Case {
        float y;
        bool shown;
    };
    for (const Case c : {Case{6.f, true}, Case{6.1f, false}}) {
        SCOPED_TRACE(c.y);
        GameEnemy run;
        run.Build({6.f, c.y, 40.f});
        platform::GameObject* shadow = run.world.Create("Shadow", run.root);
        run.enemy->Shadow = shadow;
        run.Wake();
        EXPECT_EQ(shadow->activeSelf(), c.shown);
    }
}

// State sounds are heard at any distance to the hero's right or below him, and up to six to his
// left or above him; a defeated enemy still sounds its cue.
TEST(GameEnemySounds, AStateSoundsOnlyWhereTheHeroHearsIt) {
    struct Case {
        const char* name;
        // The enemy's place relative to the hero, so a positive x means the enemy stands to his
        // right and a positive y above him.
        platform::Vector3 offset;
        int state;
        bool defeated;
        int played;
    };
    // The limit of 6 is inclusive: with the hero at x 7.5, an enemy at 1.5 is heard and one at 1.0
    // is not. The last two cases differ in the cause of silence: Attack has an entry with an empty
    // clip list, and Shoot has no entry at all. Neither may play or fail.
    const Case cases[] = {
        {"far to the right", {10.f, 0.f, 0.f}, EnemyStateEnum::Advance, false, 1},
        {"6.5 to the left", {-6.5f, 0.f, 0.f}, EnemyStateEnum::Advance, false, 0},
        {"6 to the left", {-6.f, 0.f, 0.f}, EnemyStateEnum::Advance, false, 1},
        {"6.5 above", {0.f, 6.5f, 0.f}, EnemyStateEnum::Advance, false, 0},
        {"far below", {0.f, -20.f, 0.f}, EnemyStateEnum::Advance, false, 1},
        {"defeated", {0.f, 0.f, 0.f}, EnemyStateEnum::Advance, true, 1},
        {"no clips for the state", {0.f, 0.f, 0.f}, EnemyStateEnum::Attack, false, 0},
        {"no entry for the state", {0.f, 0.f, 0.f}, EnemyStateEnum::Shoot, false, 0},
    };
    platform::AudioClip roar{"roar", 1.f};
    platform::AudioClip growl{"growl", 1.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        const platform::Vector3 hero{7.5f, 0.f, 0.f};
        run.Build(hero + c.offset);
        run.AddTemplate<PlexaRunnerEngine::EnemyAdvanceState>(EnemyStateEnum::Advance);
        auto* sounds = run.root->AddComponent<VortaEnemySounds>();
        // Two clips stand under Advance, yet the expected count is 1, so a state change plays one
        // clip of its list and not the whole list.
        sounds->AudioClipList = {{EnemyStateEnum::Advance, {&roar, &growl}},
                                 {EnemyStateEnum::Attack, {}}};
        run.enemy->EnemySoundList = sounds;
        platform::AudioSource* effects = run.AddSounds();
        run.Wake();
        run.AddHero(hero);
        // The flag is raised after Wake, when the enemy is already in Idle. The change to Advance
        // is then refused, which the Idle check below shows, but its sound is still counted.
        run.enemy->Defeated = c.defeated;
        run.enemy->ChangeState(c.state, true);
        EXPECT_EQ(effects->oneShotCount(), c.played);
        if (c.defeated) {
            EXPECT_EQ(run.ActiveId(), EnemyStateEnum::Idle);
        }
    }
}

// Passing is judged along z: with the enemy at 20, the box stays on for a hero at 19 and goes off
// one frame after he is moved to 20.5. The two frames stepped first show that the box is not
// switched off merely because a hero is near.
TEST(GameEnemyLooks, ItsBoxGoesOffOnceTheHeroIsPast) {
    GameEnemy run;
    run.Build({6.f, 0.f, 20.f});
    run.Wake();
    PlexaRunnerEngine::PlayerController* hero = run.AddHero({7.5f, 0.f, 19.f});
    run.world.StepFrames(2);
    EXPECT_TRUE(run.box->enabled());
    hero->transform()->SetPosition({7.5f, 0.f, 20.5f});
    run.world.StepFrames(1);
    EXPECT_FALSE(run.box->enabled());
}

// The night tint goes on the enemy's own copy of its material, so the asset stays untinted for the
// day levels that follow.
TEST(GameEnemyLooks, OnNightMapsTheEnemysOwnMaterialIsTinted) {
    struct Case {
        const char* level;
        float tint;
    };
    // Only the first case reaches a map with the last flag set. LVL_0001 leads to a map without
    // it, LVL_0099 is not in the level list, LVL_0051 has chapter 5 but no map for it, and the
    // last case names no level. Each lookup that finds nothing must leave the tint at 0.
    for (const Case c : {Case{"LVL_0031", 1.f}, Case{"LVL_0001", 0.f}, Case{"LVL_0099", 0.f},
                         Case{"LVL_0051", 0.f}, Case{"", 0.f}}) {
        SCOPED_TRACE(c.level);
        GameEnemy run;
        run.Build();
        // Called for its effect of bringing the manager into being; the result is not needed. The
        // game mode that carries the level id is made after it.
        VortaGameManager::Instance();
        run.world.Create("Run")->AddComponent<VortaGameplayGameMode>()->LevelIdToInit = c.level;
        auto levels = std::make_shared<PlexaRunnerEngine::LevelListData>();
        // The tint is found in two steps: the level id gives a chapter, and the chapter number
        // written as text is the key into the maps. LVL_0031 has chapter 3, which finds map "3"
        // with its last flag true.
        for (const auto& [id, chapter] :
             {std::pair{"LVL_0001", 0}, std::pair{"LVL_0031", 3}, std::pair{"LVL_0051", 5}}) {
            auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
            level->Id = id;
            level->Chapter = chapter;
            levels->Levels.Set(id, level);
        }
        PlexaRunnerEngine::LevelManager::Instance()->SetLevelList(levels);
        MapManager* maps = MapManager::Instance();
        // The map manager is given the level manager that has just received this case's list, and
        // all of it is in place before Wake, since the tint is checked right after Wake with no
        // frame in between.
        maps->LevelManager = PlexaRunnerEngine::LevelManager::Instance();
        maps->Maps["0"] = MapData{"0", 1, "Map0", SpriteAtlas::Map, false};
        maps->Maps["3"] = MapData{"3", 31, "Map3", SpriteAtlas::Map, true};

        auto* asset =
            platform::Resources::Load<platform::Material>("Materials/Enemies/MAT_TestEnemy");
        ASSERT_TRUE(asset);
        auto* renderer = run.model->AddComponent<platform::MeshRenderer>();
        // The renderer and the enemy both start from the same loaded asset. That makes the two
        // checks below meaningful together: a tint written straight to the shared asset would show
        // on the renderer as wanted, but would also turn the asset's own value to 1.
        renderer->SetSharedMaterial(asset);
        run.enemy->EnemyMaterial = asset;
        run.Wake();
        EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_night"), c.tint);
        EXPECT_FLOAT_EQ(asset->GetFloat("_night"), 0.f);
    }
}

// Throws, as the roll attack makes them: to a target's depth, or the configured push-back made
// longer for good by the thrown distance.
TEST(GameEnemyThrows, AThrowSetsOrLengthensThePushBackItStarts) {
    GameEnemy run;
    run.Build({6.f, 0.f, 40.f});
    run.config->GoBackDistance = 5.f;
    run.config->GoBackSpeed = 40.f;
    run.Wake();
    // Reads the distance out of the running push-back. Any other active state gives -1, which
    // cannot match an expected distance, so a throw that starts no push-back fails the check
    // instead of crashing it.
    auto totalDistance = [&] {
        auto* pushed = dynamic_cast<VortaEnemyGoBackState*>(run.enemy->ActiveState.Get());
        return pushed ? pushed->TotalDistance : -1.f;
    };
    // A throw at the origin adds 80 to the configured distance for this enemy at z 40: 5 becomes
    // 85, and the second throw makes it 165. The second comes while the first push is still
    // running, so the running state must take up the new total as well as the config.
    run.enemy->ThrowEnemy(platform::Vector3(0.f));
    EXPECT_FLOAT_EQ(run.config->GoBackDistance, 85.f);
    EXPECT_FLOAT_EQ(totalDistance(), 85.f);
    run.enemy->ThrowEnemy(platform::Vector3(0.f));
    EXPECT_FLOAT_EQ(run.config->GoBackDistance, 165.f);
    EXPECT_FLOAT_EQ(totalDistance(), 165.f);

    GameEnemy aimed;
    aimed.Build({6.f, 0.f, 40.f});
    aimed.config->GoBackDistance = 5.f;
    aimed.config->GoBackSpeed = 40.f;
    aimed.Wake();
    // Here the target lies beyond the enemy, so the distance is replaced and not added to: 70 - 40
    // gives 30, and the former 5 is dropped. At 40 units a second the push takes 0.75 s, well
    // inside the 1.5 s stepped. The tolerance of 1 leaves room for a last frame that does not end
    // exactly on 70.
    aimed.enemy->ThrowEnemy({7.5f, 0.5f, 70.f});
    EXPECT_FLOAT_EQ(aimed.config->GoBackDistance, 30.f);
    aimed.world.StepSeconds(1.5);
    EXPECT_EQ(aimed.ActiveId(), EnemyStateEnum::Idle);
    EXPECT_NEAR(aimed.root->transform()->position().z, 70.f, 1.f);
}

// The push-back takes the hero's melee hits without a reaction, then arms the enemy again to
// attack and rest, with its box back on.
TEST(GameEnemyPushBack, MeleeHitsWhileMovingOnlyCostHealthAndTheEndRearmsAttackAndIdle) {
    struct Case {
        const char* name;
        int hitsWhileMoving;
        int end;
    };
    for (const Case& c : {Case{"one more hit", 0, EnemyStateEnum::Idle},
                          Case{"spent while moving", 1, EnemyStateEnum::Die}}) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        run.Build();
        run.config->GoBackDistance = 5.f;
        run.config->GoBackSpeed = 10.f;
        auto* detectors = run.root->AddComponent<VortaEnemyDetectors>();
        // One entry for each of three states, so that the end of the push-back can be seen to
        // treat Attack and Idle differently from Advance.
        detectors->DetectorsData = {{10.f, EnemyStateEnum::Advance, false, true},
                                    {5.f, EnemyStateEnum::Attack, false, true},
                                    {1.f, EnemyStateEnum::Idle, false, true}};
        run.Wake();
        // This first hit takes health from 2 to 1 and starts the push-back. It comes before the
        // event handler is added, so only hits landing during the push are counted.
        run.enemy->GetHurt(1, true);
        ASSERT_EQ(run.ActiveId(), EnemyStateEnum::GoBack);
        // Kept to compare the object itself and not just its id: a push-back restarted by a hit
        // might show the same id.
        EnemyState* pushBack = run.enemy->ActiveState.Get();
        // The box is switched off by hand, so that finding it on at the end proves the end of the
        // push-back switched it on.
        run.box->SetEnabled(false);
        int events = 0;
        const int token = EnemyState::OnEnemyHitPlayer.Subscribe([&](float) { ++events; });
        for (int i = 0; i < c.hitsWhileMoving; ++i) run.enemy->GetHurt(1, true);
        EnemyState::OnEnemyHitPlayer.Unsubscribe(token);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(run.enemy->ActiveState.Get(), pushBack);
        // Hits during the push still cost health although nothing else reacts: one more takes it
        // from 1 to 0. The enemy goes on sliding all the same, and the empty health decides only
        // at the end between Die and Idle.
        EXPECT_EQ(run.config->Health, 1 - c.hitsWhileMoving);
        // The push of 5 units at 10 a second is over after 0.5 s, so 0.7 s reaches the state that
        // follows it. The box and the detectors are expected to be set back in both cases, even
        // when the enemy ends in Die.
        run.world.StepSeconds(0.7);
        EXPECT_EQ(run.ActiveId(), c.end);
        EXPECT_TRUE(run.box->enabled());
        EXPECT_FALSE(detectors->DetectorsData[0].IsActive);
        EXPECT_TRUE(detectors->DetectorsData[1].IsActive);
        EXPECT_TRUE(detectors->DetectorsData[2].IsActive);
    }
}

// A hero in one of these states makes the game's attack fall back to the framework's choice.
void PutHeroIn(GameEnemy& run, PlexaRunnerEngine::PlayerController* hero, int state) {
    // None stands for a hero without a state, so his list stays empty and the attack makes its own
    // choice.
    if (state == PlayerStateEnum::None) return;
    platform::GameObject* holder = run.world.Create("HeroState");
    // The holder is already inactive when the state is added to it. The state then goes straight
    // into the hero's list with nothing but its id set, so the hero goes through no real state
    // change.
    holder->SetActive(false);
    auto* heroState = holder->AddComponent<PlexaRunnerEngine::RunPlayerState>();
    heroState->Id = state;
    hero->ActiveStates.emplace_back(heroState);
}

TEST(GameEnemyAttack, TheAttackAnimationFollowsHealthUnlessTheHeroDodgesOrStrikes) {
    struct Case {
        const char* name;
        std::vector<std::string> triggers;
        int health;
        int heroState;
        std::string fired;
    };
    // The weak entry comes first in this list: 1 health takes entry 0 and 2 health takes entry 1.
    // With a single trigger the healthy enemy's entry 1 does not exist, and nothing fires, while
    // the weak one still finds entry 0. A dodging hero leads to no trigger, a striking one to the
    // first, whatever the health of 2 would have picked.
    const Case cases[] = {
        {"healthy", {"idle", "melee"}, 2, PlayerStateEnum::None, "melee"},
        {"weak", {"idle", "melee"}, 1, PlayerStateEnum::None, "idle"},
        {"healthy with one trigger", {"melee"}, 2, PlayerStateEnum::None, ""},
        {"weak with one trigger", {"melee"}, 1, PlayerStateEnum::None, "melee"},
        {"hero dodging", {"idle", "melee"}, 2, PlayerStateEnum::AvoidEnemyLeft, ""},
        {"hero striking", {"idle", "melee"}, 2, PlayerStateEnum::AttackEnemy, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        run.Build();
        auto* attack = run.AddTemplate<VortaEnemyAttackState>(EnemyStateEnum::Attack);
        attack->AnimationTriggers = c.triggers;
        // With random choice off, the cases that fall back to the framework have one fixed outcome
        // to compare with.
        attack->RandomAnimation = false;
        run.config->Health = c.health;
        run.Wake();
        PutHeroIn(run, run.AddHero({7.5f, 0.f, 20.f}), c.heroState);
        // Makes sure no trigger has fired before the attack, so that one found afterwards comes
        // from the state change.
        ASSERT_EQ(run.FiredTrigger(), "");
        run.enemy->ChangeState(EnemyStateEnum::Attack, true);
        EXPECT_EQ(run.FiredTrigger(), c.fired);
    }
}

// Six entries: front, left and right of the enemy, each healthy then weak.
TEST(GameEnemyAttack, TheSideAttackPicksItsEntryByTheSideStruckAndHealth) {
    struct Case {
        const char* name;
        float heroX;
        int health;
        size_t entries;
        std::string fired;
    };
    // The entry is twice the side (front 0, left 1, right 2) plus 1 when weak. A weak enemy with
    // the hero on its right takes 2 * 2 + 1 = 5, "goback". Note that healthy comes first here, the
    // reverse of the plain attack's list. The last case needs entry 4 of a list cut to 4 entries,
    // so nothing fires.
    const Case cases[] = {
        {"front", 7.5f, 2, 6, "idle"},
        {"front, weak", 7.5f, 1, 6, "melee"},
        {"hero on the left", 4.5f, 2, 6, "advance"},
        {"hero on the left, weak", 4.5f, 1, 6, "stop"},
        {"hero on the right", 10.5f, 2, 6, "die"},
        {"hero on the right, weak", 10.5f, 1, 6, "goback"},
        {"past the list", 10.5f, 2, 4, ""},
    };
    // The words only serve as six distinct triggers; "die" here marks an entry and has nothing to
    // do with the enemy dying.
    const std::vector<std::string> triggers = {"idle", "melee", "advance", "stop", "die", "goback"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        run.Build();
        auto* attack = run.AddTemplate<VortaEnemyAttackSidesState>(EnemyStateEnum::Attack);
        attack->AnimationTriggers.assign(triggers.begin(), triggers.begin() + long(c.entries));
        run.config->Health = c.health;
        run.Wake();
        run.AddHero({c.heroX, 0.f, 20.f});
        run.enemy->ChangeState(EnemyStateEnum::Attack, true);
        EXPECT_EQ(run.FiredTrigger(), c.fired);
    }
}

// The model turns towards the lane struck for a second, then back down the track.
TEST(GameEnemyAttack, TheModelTurnsToTheLaneStruckAndBack) {
    GameEnemy run;
    run.Build();
    run.AddTemplate<VortaEnemyAttackState>(EnemyStateEnum::Attack)->SpeedLookAttackPoint = 10.f;
    run.Wake();
    // The hero stands one lane to the right of the middle, so turning towards him gives the
    // model's forward direction a positive x.
    run.AddHero({10.5f, 0.f, 20.f});
    run.enemy->ChangeState(EnemyStateEnum::Attack, true);
    // Read just before the second of turning is up, while the model still faces the lane. After
    // two more seconds only a smaller x is asked for, so the way back need not have ended exactly
    // straight.
    run.world.StepSeconds(0.9);
    const platform::Vector3 towards = run.model->transform()->forward();
    EXPECT_GT(towards.x, 0.5f);
    run.world.StepSeconds(2.0);
    const platform::Vector3 back = run.model->transform()->forward();
    EXPECT_LT(back.x, towards.x);
}

// The flyer starts at height 20 and the hero at 0, so it should stop at 0 + 4 = 4. Had it followed
// his later height of 10, it would have stopped near 14 and failed the upper bound. The range from
// 3.8 to 4 allows for the last frame carrying it slightly past the mark.
TEST(GameEnemyFlyIn, AFlyerStopsFourAboveWhereTheHeroStoodAtItsStart) {
    GameEnemy run;
    run.Build({6.f, 20.f, 40.f});
    run.config->AdvanceSpeed = 5.f;
    run.AddTemplate<EnemyFlyAdvanceState>(EnemyStateEnum::Advance);
    run.Wake();
    PlexaRunnerEngine::PlayerController* hero = run.AddHero({7.5f, 0.f, 0.f});
    run.enemy->ChangeState(EnemyStateEnum::Advance, true);
    // The hero jumps meanwhile: the flyer keeps to his height at its start.
    hero->transform()->SetPosition({7.5f, 10.f, 0.f});
    run.world.StepSeconds(5.0);
    EXPECT_EQ(run.ActiveId(), EnemyStateEnum::Idle);
    const float y = run.root->transform()->position().y;
    EXPECT_LE(y, 4.f);
    EXPECT_GT(y, 3.8f);
}

// The chicken bursts once as it comes within reach of the hero, or at once when already behind
// him, and then stands still.
TEST(GameEnemyChicken, TheChickenBurstsOnceInReachAndStandsStill) {
    struct Case {
        const char* name;
        float z;
    };
    // The chicken ahead has 35 units to cover before it is within 5 of the hero, about 3.5 s at a
    // speed of 10, so the 5 s stepped below are enough. The one at -2 is already past him and has
    // nothing to wait for.
    for (const Case& c : {Case{"ahead", 40.f}, Case{"behind", -2.f}}) {
        SCOPED_TRACE(c.name);
        GameEnemy run;
        run.Build({6.f, 0.f, c.z});
        run.config->AdvanceSpeed = 10.f;
        auto* advance = run.AddTemplate<VortaEnemyChickenAdvanceState>(EnemyStateEnum::Advance);
        advance->DistanceToAutodestroy = 5.f;
        platform::AudioSource* effects = run.AddSounds();
        platform::AudioClip burst{"burst", 1.f};
        run.enemy->DestructionSFX = &burst;
        run.enemy->DestructionParticle = run.AddEffect("Burst");
        run.Wake();
        run.AddHero({7.5f, 0.f, 0.f});
        run.enemy->ChangeState(EnemyStateEnum::Advance, true);
        // A reference that turns false once the object is destroyed. It lets the end of the test
        // tell a chicken standing still from one that was removed, without touching a dead object.
        const platform::Ref<platform::GameObject> chicken(run.root);
        run.world.StepSeconds(5.0);
        const float z = run.root->transform()->position().z;
        EXPECT_LE(z, 5.f);
        EXPECT_EQ(effects->oneShotCount(), 1);
        // A further second shows both promises at once: the position is exactly the same, and the
        // burst sound has not been played again.
        run.world.StepSeconds(1.0);
        EXPECT_EQ(run.root->transform()->position().z, z);
        EXPECT_EQ(effects->oneShotCount(), 1);
        EXPECT_TRUE(chicken);
    }
}

TEST(GameEnemyChicken, AnAvoidedChickenBurstsAndGoesAtOnce) {
    GameEnemy run;
    run.Build();
    platform::AudioSource* effects = run.AddSounds();
    platform::AudioClip burst{"burst", 1.f};
    run.enemy->DestructionSFX = &burst;
    // The helper's factory already holds a state under Avoided. Its id is changed to None, so that
    // a lookup of Avoided finds the chicken's template added next and not the plain one.
    for (auto& state : run.factory->EnemyStatesList)
        if (state->Id == EnemyStateEnum::Avoided) state->Id = EnemyStateEnum::None;
    run.AddTemplate<VortaEnemyChickenAvoidedState>(EnemyStateEnum::Avoided);
    run.Wake();
    const platform::Ref<platform::GameObject> chicken(run.root);
    // The burst sounds within this call, but the object is gone only after the next frame, so the
    // two are checked on either side of that frame.
    run.enemy->NotifyAvoided();
    EXPECT_EQ(effects->oneShotCount(), 1);
    run.world.StepFrames(1);
    EXPECT_FALSE(chicken);
    // Time runs on with the enemy gone, giving anything still waiting on it the chance to run.
    run.world.StepSeconds(3.0);
}

// A shooting enemy fires from its shoot source with its muzzle effect and puts its beam out;
// without a source the shot stays where the template put it.
TEST(GameEnemyShoot, AShotLeavesFromTheShootSource) {
    for (const bool withSource : {true, false}) {
        SCOPED_TRACE(withSource ? "with a source" : "without a source");
        GameEnemy run;
        auto* shooter = run.Build<VortaShootingEnemyController>();
        // The shot is loaded from the state's folder path followed by this name, so the folder has
        // to end in a slash.
        run.config->ShootConfig.Projectile = "GameEnemyShot";
        run.AddTemplate<VortaEnemyShootState>(EnemyStateEnum::Shoot)->ProjectilesPath =
            "Enemies/Projectiles/";
        platform::GameObject* beam = run.world.Create("Beam", run.root);
        shooter->LaserShoot = beam;
        shooter->ShootParticle = run.AddEffect("Muzzle");
        platform::Transform* source = run.world.Create("Source", run.root)->transform();
        // The offset is local to the enemy, while the shot is compared with the source's world
        // position. A shot placed by the local offset would therefore miss.
        source->SetLocalPosition({1.5f, 1.f, -1.5f});
        if (withSource) shooter->ShootSource = source;
        run.Wake();
        run.enemy->ChangeState(EnemyStateEnum::Shoot, true);
        const auto shots = run.world.world().FindObjectsOfType<VortaEnemyProjectile>();
        // Stops the case here if there is no shot, since front() on an empty list is not allowed.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots.front()->transform()->position(),
                  withSource ? source->position() : platform::Vector3(0.f, 1.f, 5.f));
        // Without a source the beam stays lit and no muzzle effect shows, though the shot is still
        // made. No frame is stepped after the state change, so all of this happens within it, and
        // the state is no longer marked as started by then.
        EXPECT_EQ(beam->activeSelf(), !withSource);
        EXPECT_EQ(run.ShownEffects(), withSource ? 1 : 0);
        EXPECT_FALSE(run.enemy->ActiveState->IsStarted);
    }
}

// A shot path that names nothing or leads out of the resource root fires nothing.
TEST(GameEnemyShoot, AShotPathNamingNothingMakesNothing) {
    // The last name ends in the shot that loads in the test above, so it is the way it is reached
    // that must make it fail, not a missing asset.
    for (const char* projectile : {"", "Missing", "../enemies/Enemies/Projectiles/GameEnemyShot"}) {
        SCOPED_TRACE(projectile);
        GameEnemy run;
        auto* shooter = run.Build<VortaShootingEnemyController>();
        run.config->ShootConfig.Projectile = projectile;
        run.AddTemplate<VortaEnemyShootState>(EnemyStateEnum::Shoot)->ProjectilesPath =
            "Enemies/Projectiles/";
        // The source is set, so the lack of a shot can be put down to the path alone.
        shooter->ShootSource = run.world.Create("Source", run.root)->transform();
        run.Wake();
        run.enemy->ChangeState(EnemyStateEnum::Shoot, true);
        EXPECT_TRUE(run.world.world().FindObjectsOfType<VortaEnemyProjectile>().empty());
    }
}

// An enemy lacking every optional part, and no hero, still takes its whole life: each step that
// needs a missing part does nothing.
TEST(GameEnemyBareParts, AGameEnemyWithoutItsOptionalPartsOrAHeroGoesThroughItsLife) {
    GameEnemy run;
    auto* cow = run.Build<VortaShootingCowEnemyController>();
    run.AddTemplate<EnemyFlyAdvanceState>(EnemyStateEnum::Advance);
    run.AddTemplate<VortaEnemyAttackSidesState>(EnemyStateEnum::Attack);
    run.AddTemplate<VortaEnemyShootState>(EnemyStateEnum::Shoot);
    run.config->GoBackDistance = 2.f;
    run.config->GoBackSpeed = 10.f;
    // The cow's shot costs 2, so 3 health leaves 1 and the throw that follows meets an enemy still
    // alive.
    run.config->Health = 3;
    run.Wake();
    for (int state : {EnemyStateEnum::Advance, EnemyStateEnum::Attack, EnemyStateEnum::Shoot}) {
        run.enemy->ChangeState(state, true);
        run.world.StepFrames(2);
    }
    // With no hero made, the enemy must answer that it is not seen.
    EXPECT_FALSE(run.enemy->isVisibleByKade());
    cow->ShootCollided();
    run.enemy->ThrowEnemy(platform::Vector3(0.f));
    run.world.StepSeconds(0.5);
    run.enemy->DestroyObject();
    // Comes straight after DestroyObject with no frame between, and the enemy still has to take
    // the change to Avoided.
    run.enemy->NotifyAvoided();
    EXPECT_EQ(run.ActiveId(), EnemyStateEnum::Avoided);
}

}  // namespace
}  // namespace Vorta::testing
