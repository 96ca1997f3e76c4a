#include "PlexaRunnerEngine/core/UIUtils.h"

#include <cmath>

#include "PlexaRunnerEngine/core/Constants.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"

namespace PlexaRunnerEngine {

std::string UIUtils::GetUINumber(float number) {
    // Halves round to even, as the UI's numbers always have.
    std::string grouped = platform::NumberFormat::Format(std::nearbyint(number), NUMBER_FORMAT);
    return grouped.empty() ? platform::NumberFormat::Format(number) : grouped;
}

std::string UIUtils::GetUINumber(int number) {
    return GetUINumber(static_cast<float>(number));
}

std::optional<std::string> UIUtils::GetAppUrl() {
    const std::string_view url = Constants::APP_URL;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 || schemeEnd + 3 == url.size()) {
        Debug::LogError("[UIUtils] Invalid app url: " + std::string(url));
        return std::nullopt;
    }
    return std::string(url);
}

void UIUtils::PlaySoundEffect(platform::AudioClip* clip) {
    GameManager* registry = GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sounds = registry ? registry->SoundManager() : nullptr;
    if (sounds) sounds->PlaySound(clip);
}

void UIUtils::PlaceStretched(platform::Transform* child, platform::Transform* parent) {
    child->SetParent(parent, false);
    child->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rect = dynamic_cast<platform::RectTransform*>(child)) {
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
    }
}

}  // namespace PlexaRunnerEngine
