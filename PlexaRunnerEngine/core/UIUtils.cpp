#include "PlexaRunnerEngine/core/UIUtils.h"

#include <cmath>

#include "PlexaRunnerEngine/core/Constants.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/text/NumberFormat.h"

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

}  // namespace PlexaRunnerEngine
