#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The cards collected toward the current day: each card slot shows its front once its card is
// collected, else its back, and the counter reads collected/all while the challenge is not
// complete. An id that is not a card name fills no slot; missing slots, sprites or the
// counter are skipped.
class UIDailyChallengeProgressController : public platform::Behaviour {
    PLATFORM_TYPE(UIDailyChallengeProgressController, platform::Behaviour)

  public:
    static constexpr const char* ITEMS_COUNTER = "{0}/{1}";

    std::vector<platform::Ref<platform::Sprite>> BackCards;
    std::vector<platform::Ref<platform::Sprite>> FrontCards;
    std::vector<platform::Ref<platform::Image>> Cards;
    std::vector<std::string> CollectedItems;
    platform::Ref<platform::Text> CounterItems;

    // Reads the daily challenge's cards; nothing without its manager.
    virtual void Init();
    // The slot of a card id; none for anything else.
    static std::optional<int> CardSlot(const std::string& cardId);
};

}  // namespace Vorta
