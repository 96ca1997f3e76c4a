/*
 * Draws the cards collected for the current day. Init copies the ids from DailyChallengeManager,
 * turns them into slot numbers through CardSlot and picks a front or back sprite for each image.
 * The slot number is the index into Cards, FrontCards and BackCards alike, so those lists must
 * follow the order of kCardSlots.
 */
#include "game/ui/menus/UIDailyChallengeProgressController.h"

#include <array>
#include <set>
#include <string_view>

#include "game/progression/DailyChallengeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UIDailyChallengeProgressController,
                  "Vorta.UIDailyChallengeProgressController") {
    using Vorta::UIDailyChallengeProgressController;
    type.Field("BackCards", &UIDailyChallengeProgressController::BackCards);
    type.Field("FrontCards", &UIDailyChallengeProgressController::FrontCards);
    type.Field("Cards", &UIDailyChallengeProgressController::Cards);
    type.Field("CounterItems", &UIDailyChallengeProgressController::CounterItems);
}

namespace Vorta {

namespace {

// The card ids by slot.
constexpr std::array<std::string_view, 5> kCardSlots{"TokkaRed", "TokkaGreen", "TokkaOrange",
                                                     "TokkaPurple", "TokkaBlue"};

// Null for an index past the end, in which case Init leaves the image with the sprite it had.
platform::Sprite* SpriteAt(const std::vector<platform::Ref<platform::Sprite>>& sprites,
                           size_t index) {
    return index < sprites.size() ? sprites[index].Get() : nullptr;
}

}  // namespace

std::optional<int> UIDailyChallengeProgressController::CardSlot(const std::string& cardId) {
    // The match is exact, including case: "TokkaOrange" gives 2, "tokkaorange" gives none.
    for (size_t slot = 0; slot < kCardSlots.size(); ++slot)
        if (kCardSlots[slot] == cardId) return static_cast<int>(slot);
    return std::nullopt;
}

void UIDailyChallengeProgressController::Init() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    if (!daily) return;
    CollectedItems = daily->CollectedItems;
    if (auto* counter = CounterItems.Get()) {
        const bool complete = daily->IsCompleted2();
        counter->gameObject()->SetActive(!complete);
        if (!complete)
            counter->SetText(
                platform::TextFormat::Format(ITEMS_COUNTER, static_cast<int>(CollectedItems.size()),
                                             static_cast<int>(daily->TotalItems.size())));
    }
    // A set, so a repeated id fills its slot once, while the counter above counts every id: two
    // "TokkaRed" and one "TokkaBlue" count as 3 but fill slots 0 and 4.
    std::set<int> filled;
    for (const std::string& id : CollectedItems)
        if (const auto slot = CardSlot(id)) filled.insert(*slot);
    for (size_t j = 0; j < Cards.size(); ++j) {
        platform::Image* card = Cards[j].Get();
        platform::Sprite* sprite =
            SpriteAt(filled.count(static_cast<int>(j)) ? FrontCards : BackCards, j);
        if (card && sprite) card->SetSprite(sprite);
    }
}

}  // namespace Vorta
