/*
 * Turns the chests won in a run into rewards and shows how many there were. Init prepares the
 * chest manager, has LoadPrizes open the chests, grants the items and sets visibility from the
 * resulting list. That list stays in the score manager and is reached through prizesOwner_, which
 * also marks whether a first load has happened.
 */
#include "game/ui/menus/UILevelPrizeController.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UILevelPrizeController, "Vorta.UILevelPrizeController") {
    using Vorta::UILevelPrizeController;
    type.Field("LevelId", &UILevelPrizeController::LevelId);
    type.Field("TapToOpenText", &UILevelPrizeController::TapToOpenText);
    type.Field("ChestAmount", &UILevelPrizeController::ChestAmount);
    type.Method("OpenPrize", &UILevelPrizeController::OpenPrize);
}

namespace Vorta {

namespace {

constexpr float kMusicFadeOut = 2.f;

}  // namespace

// Returns a pointer into the score manager, so clearing through it empties the run's own list. It
// is null while prizesOwner_ is empty.
std::vector<std::string>* UILevelPrizeController::Prizes() {
    VortaScoreManager* owner = prizesOwner_.Get();
    return owner ? &owner->ChestsCollected : nullptr;
}

void UILevelPrizeController::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    ChestManager* chests = platform::Require(game->ChestManager());
    // The order matters: the chest manager is initialised before LoadPrizes opens chests in it,
    // and the items are added only after the opening.
    chests->Init(true);
    LoadPrizes();
    chests->AddChestItems();
    const bool hasPrizes = HasPrizes();
    gameObject()->SetActive(hasPrizes);
    // HasPrizes has already ruled out a null list, so the dereference holds. Three chests give
    // "x3".
    if (hasPrizes && ChestAmount) ChestAmount->SetText("x" + std::to_string(Prizes()->size()));
    UIBaseController::Init(forceLoad);
}

void UILevelPrizeController::InitControllers(bool) {
    if (TapToOpenText) TapToOpenText->gameObject()->SetActive(HasPrizes());
}

void UILevelPrizeController::LoadPrizes() {
    // A non-null list means an earlier load took the owner, so this is a repeat.
    if (std::vector<std::string>* prizes = Prizes()) {
        prizes->clear();
        return;
    }
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    prizesOwner_ = game->VortaScoreManager();
    std::vector<std::string>* prizes = Prizes();
    // With no score manager the owner stays empty, so a later load tries again instead of counting
    // as a repeat.
    if (!prizes) return;
    ChestManager* chests = platform::Require(game->ChestManager());
    // Opening leaves the ids in the list; the count and HasPrizes still need them.
    for (const std::string& chestId : *prizes) chests->OpenChest(chestId);
}

void UILevelPrizeController::OpenPrize() {
    if (!HasPrizes()) return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // With another kind of sound manager the cast gives null and the music is left playing, but
    // the screen change still happens.
    if (auto* sounds = dynamic_cast<VortaSoundManager*>(game->SoundManager()))
        sounds->StopMusic(kMusicFadeOut);
    game->GoToChestRewardScreen();
}

bool UILevelPrizeController::HasPrizes() {
    const std::vector<std::string>* prizes = Prizes();
    return prizes && !prizes->empty();
}

}  // namespace Vorta
