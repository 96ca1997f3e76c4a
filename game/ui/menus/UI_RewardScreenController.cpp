/*
 * Walks the chest manager's reward list with two counters: RewardIndex is the entry on show and
 * ChestCounter is how many are left. Init sets both and shows the first chest; OpenChest starts
 * the animation and leaves a callback to RevealItem, which fills the labels and then moves both
 * counters. NextStep shows another chest or hands over to NextScreen, which clears the list and
 * picks the way out. The list is looked up again at each step, so it must stay in place until
 * CollectRewards.
 */
#include "game/ui/menus/UI_RewardScreenController.h"

#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/StoreItemType.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/track/SpecialActions.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UI_RewardScreenController, "Vorta.UI_RewardScreenController") {
    using Vorta::UI_RewardScreenController;
    type.Field("Chests", &UI_RewardScreenController::Chests);
    type.Field("Reward", &UI_RewardScreenController::Reward);
    type.Field("ItemName", &UI_RewardScreenController::ItemName);
    type.Field("ItemDescription", &UI_RewardScreenController::ItemDescription);
    type.Field("ItemImage", &UI_RewardScreenController::ItemImage);
    type.Field("Sprites", &UI_RewardScreenController::Sprites);
    type.Field("ChestButton", &UI_RewardScreenController::ChestButton);
    type.Field("ItemButton", &UI_RewardScreenController::ItemButton);
    type.Field("OpenChestSFX", &UI_RewardScreenController::OpenChestSFX);
    type.Field("OpenDelay", &UI_RewardScreenController::OpenDelay);
    type.Field("OpenFX", &UI_RewardScreenController::OpenFX);
    type.Method("OpenChest", &UI_RewardScreenController::OpenChest);
    type.Method("NextStep", &UI_RewardScreenController::NextStep);
    type.Method("PlayFX", &UI_RewardScreenController::PlayFX);
}

namespace Vorta {

namespace {

using RewardList = std::vector<ChestManager::ChestRewardData>;

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The entry, or none without the manager, its list or the index.
const ChestManager::ChestRewardData* RewardAt(int index) {
    ChestManager* chests = ChestManager::Instance();
    if (!chests || !chests->RewardList || index < 0) return nullptr;
    // The result points into the manager's own list, so callers copy what they need and do not
    // keep the pointer past a change of the list.
    const RewardList& list = *chests->RewardList;
    // Negative indexes are gone by now, so the cast cannot wrap. With two entries, index 1 gives
    // the second and index 2 gives none.
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// The model of a known chest id; -1 for any other.
int ChestModel(const std::string& chestId) {
    // The match is exact, upper and lower case included.
    if (chestId == "Chest_LVL1") return 0;
    if (chestId == "Chest_LVL2") return 1;
    if (chestId == "chest_dailyChallenge") return 2;
    return -1;
}

}  // namespace

platform::Event<> UI_RewardScreenController::OnRewardCollected;
int UI_RewardScreenController::nextPopUp = UI_RewardScreenController::kNoPopUp;
bool UI_RewardScreenController::retryLevel = false;

// The values are static, so they can be set before the screen exists. Here nextPopUp is only
// stored; the daily prize screen, which derives from this one, reads it on closing.
void UI_RewardScreenController::PreConfigPopUp(int popUp, bool retry) {
    nextPopUp = popUp;
    retryLevel = retry;
}

void UI_RewardScreenController::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    ChestManager* chests = ChestManager::Instance();
    ChestCounter = chests && chests->RewardList ? static_cast<int>(chests->RewardList->size()) : 0;
    RewardIndex = 0;
    // The model a former showing ended on is not this showing's.
    for (const auto& chest : Chests) SetActive(chest.Get(), false);
    ShowNextChest();
}

void UI_RewardScreenController::ShowNextChest() {
    if (auto* screen = Animator.Get()) {
        screen->ResetTrigger(ANIM_HIDE_REWARD_TRIGGER);
        screen->SetTrigger(ANIM_REWARD_IDLE);
    }
    // The two taps take turns: the chest can be tapped now and the item cannot, until RevealItem
    // brings the item button back.
    if (auto* button = ChestButton.Get()) button->SetInteractable(true);
    SetActive(ItemButton.Get(), false);
    SetActive(Reward.Get(), false);
    const int model = ChestModel(GetRewardChestId(RewardIndex));
    // Init does not reset this index, so for an unknown id the model kept can date from an earlier
    // showing.
    if (model >= 0) ActualChestIndex = model;
    platform::GameObject* chest = SelectedChest();
    if (!chest) return;
    if (auto* animator = chest->GetComponent<platform::Animator>()) {
        // RevealItem switches the animator off, so a model used for a second chest needs it on
        // again. Clearing a leftover open trigger makes the chest wait for the tap.
        animator->SetEnabled(true);
        animator->ResetTrigger(OPEN_CHEST_ANIMATION_TRIGGER);
    }
    chest->SetActive(true);
}

void UI_RewardScreenController::OpenChest() {
    // Switched off first, so that a second tap cannot start the opening again.
    if (auto* button = ChestButton.Get()) button->SetInteractable(false);
    SetActive(ItemButton.Get(), false);
    if (auto* screen = Animator.Get()) screen->SetTrigger(ANIM_OPEN_CHEST_BACKGROUND_TRIGGER);
    platform::GameObject* chest = SelectedChest();
    platform::Animator* chestAnimator = chest ? chest->GetComponent<platform::Animator>() : nullptr;
    if (!chestAnimator) return;
    chestAnimator->SetEnabled(true);
    chestAnimator->SetTrigger(OPEN_CHEST_ANIMATION_TRIGGER);
    if (OpenChestSFX) PlaySoundEffect(OpenChestSFX.Get());
    // The call goes by name, so this string must stay the same as the name PlayFX is registered
    // under.
    Invoke("PlayFX", OpenDelay);
    // Runs later, when the animation ends, so the chest's animator is held through a Ref and
    // tested again in RevealItem. The cast relies on the receiver being this screen.
    AnimationFinishedCallback = [opened = platform::Ref<platform::Animator>(chestAnimator)](
                                    PlexaRunnerEngine::AnimatorCallbackReceiver* receiver) {
        static_cast<UI_RewardScreenController*>(receiver)->RevealItem(opened.Get());
    };
}

void UI_RewardScreenController::RevealItem(platform::Animator* chestAnimator) {
    // Must come before the index moves, because it reads the entry at RewardIndex.
    SetItemCollectedInfo();
    if (chestAnimator) chestAnimator->SetEnabled(false);
    if (auto* screen = Animator.Get()) screen->SetTrigger(ANIM_SHOW_REWARD_TRIGGER);
    // The counters move together. With two rewards they start at 2 left and index 0, stand at 1
    // and 1 after the first reveal, and at 0 and 2 after the second, when NextStep leaves the
    // screen.
    --ChestCounter;
    ++RewardIndex;
    SetActive(ItemButton.Get(), true);
}

void UI_RewardScreenController::PlayFX() {
    if (auto* effect = OpenFX.Get()) {
        // The effect's object may still be inactive, so it is activated before playing.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void UI_RewardScreenController::SetItemCollectedInfo() {
    SetActive(Reward.Get(), true);
    const Item item = GetRewardChestItems(RewardIndex);
    if (!item) return;
    // A collectible shows its tier in the name and its effect in the description; the other types
    // show the amount in the name and a plain description.
    if (item->Type == static_cast<int>(PlexaRunnerEngine::StoreItemType::CollectibleItem)) {
        auto* items = PlexaRunnerEngine::ItemsManager::Instance();
        // An unset game item id counts the same as an item the manager does not know.
        const auto gameItem =
            items && item->GameItemId ? items->GetItem(*item->GameItemId) : nullptr;
        // The tier is the last character of the id, so an id ending in "_2" gives "2". The empty
        // case is split off because size() - 1 would wrap there and substr would throw.
        const std::string tier =
            item->Id.empty() ? std::string() : item->Id.substr(item->Id.size() - 1);
        LocalizedText::SetFormatted(ItemName.Get(), item->Name, tier);
        if (gameItem)
            LocalizedText::SetFormatted(ItemDescription.Get(), item->Description,
                                        GetItemAmount(*gameItem));
        else if (auto* languages = VortaLanguageManager::Instance(); languages && ItemDescription)
            languages->ChangeTextValue("", ItemDescription.Get(), false);
    } else {
        LocalizedText::SetFormatted(ItemName.Get(), item->Name, item->Amount);
        LocalizedText::SetById(ItemDescription.Get(), item->Description);
    }
    platform::Sprite* sprite = UIStoreItem::SpriteAt(Sprites, item->ImagePath);
    if (ItemImage && sprite) ItemImage->SetOverrideSprite(sprite);
}

std::string UI_RewardScreenController::GetItemAmount(const PlexaRunnerEngine::ItemData& item) {
    if (item.Type == static_cast<int>(PlexaRunnerEngine::ItemType::Defence))
        return platform::NumberFormat::Format(item.Quantity);
    // The percentage is a fraction: 0.25 is formatted as 25.
    return platform::NumberFormat::Format(item.Percentage * 100.f);
}

std::string UI_RewardScreenController::GetRewardChestId(int index) {
    const ChestManager::ChestRewardData* entry = RewardAt(index);
    return entry ? entry->ChestId : std::string();
}

UI_RewardScreenController::Item UI_RewardScreenController::GetRewardChestItems(int index) {
    const ChestManager::ChestRewardData* entry = RewardAt(index);
    return entry && !entry->Items.empty() ? entry->Items.front() : nullptr;
}

void UI_RewardScreenController::NextStep() {
    // Tests for zero or less because opening a chest with an empty list takes the counter from 0
    // to -1.
    if (ChestCounter <= 0) {
        NextScreen();
        return;
    }
    if (auto* screen = Animator.Get()) screen->SetTrigger(ANIM_HIDE_REWARD_TRIGGER);
    // The old model must be hidden before ShowNextChest changes the index. Going from model 0 to
    // model 1, a later call would hide model 1 and leave model 0 on screen.
    SetActive(SelectedChest(), false);
    SetActive(Reward.Get(), false);
    ShowNextChest();
}

void UI_RewardScreenController::NextScreen() {
    CollectRewards();
    if (!PostRunChain::IsFromLevelComplete()) {
        if (retryLevel) {
            // The flag is static and outlives this window; left set, it would also restart the
            // level after a later showing.
            retryLevel = false;
            RetryLevel();
            return;
        }
        ShowPopUp(static_cast<int>(VortaPopUpType::LevelCompleted), true);
        PostRunChain::ClearPreviousPopUp();
        return;
    }
    // Looked up before closing but used only in the close callback, so it is held through a Ref in
    // case it is gone by then.
    SpecialActions* action = PostRunChain::ActiveFinishAction();
    Close(false, [action = platform::Ref<SpecialActions>(action)](UIWindowController*) {
        if (SpecialActions* finish = action.Get()) {
            PostRunChain::ClearPreviousPopUp();
            // True means the action has taken over the way out. On false the chain goes on as if
            // there were no action.
            if (finish->FinishLevelAction()) return;
        }
        PostRunChain::SetFromLevelComplete();
        VortaGameManager* game = platform::Require(VortaGameManager::Instance());
        // The daily challenge comes first when its reward is available; without that manager or a
        // reward, the experience screen is next.
        DailyChallengeManager* daily = game->DailyChallengeManager();
        if (daily && daily->IsRewardAvaialable())
            game->GoToDailyChallenge();
        else
            game->GoToExperienceScreen();
    });
}

void UI_RewardScreenController::RetryLevel() {
    platform::Require(VortaGameManager::Instance())->RestartLevel();
}

void UI_RewardScreenController::RaiseOnRewardCollected() {
    OnRewardCollected.Raise();
}

void UI_RewardScreenController::CollectRewards() {
    if (ChestManager* chests = ChestManager::Instance()) chests->CleanRewardList();
    if (VortaGameManager* game = VortaGameManager::Instance())
        if (Vorta::VortaScoreManager* score = game->VortaScoreManager())
            score->RemoveChestsCollected();
    // Raised last, so listeners find the rewards already cleared, and raised even when a manager
    // is absent.
    RaiseOnRewardCollected();
}

platform::GameObject* UI_RewardScreenController::SelectedChest() const {
    // Chests can hold fewer models than the known ids ask for: index 2 with two models gives none.
    if (ActualChestIndex < 0 || static_cast<size_t>(ActualChestIndex) >= Chests.size())
        return nullptr;
    return Chests[static_cast<size_t>(ActualChestIndex)].Get();
}

}  // namespace Vorta
