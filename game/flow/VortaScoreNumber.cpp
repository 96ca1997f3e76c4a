/*
 * Turns a number into a row of digit objects, each loaded from a path that ends in the digit
 * itself, with separate template sets for defeats and dodges. One call to Show builds the row and
 * starts the countdown that removes it.
 */
#include "game/flow/VortaScoreNumber.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaScoreNumber, "Vorta.VortaScoreNumber") {
    using Vorta::VortaScoreNumber;
    type.Field("NumberWidth", &VortaScoreNumber::NumberWidth);
    type.Field("mat", &VortaScoreNumber::mat);
    type.Field("LifeTime", &VortaScoreNumber::LifeTime);
}

namespace Vorta {

void VortaScoreNumber::Show(int number, platform::Color /*color*/, bool dodged) {
    if (!dodged) NumberWidth = 1.f;
    // Zero and negative numbers give no digits, so a minus sign never gets into a template path.
    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    const std::string path(dodged ? SCOREPARTICLEKADE_PATH : SCOREPARTICLE_PATH);
    const float count = static_cast<float>(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        platform::GameObject* digit = platform::Resources::LoadTemplate(path + digits[i]);
        if (!digit || !mat) continue;
        platform::GameObject* copy = platform::Object::Instantiate(digit, transform(), false);
        // Centres the row on zero: three digits at width 1 land at -1, 0 and 1, two at -0.5 and
        // 0.5.
        const float x = NumberWidth * (static_cast<float>(i) + 0.5f - count / 2.f);
        copy->transform()->SetLocalPosition({x, 0.f, 0.f});
    }
    // The digits are children of this object, so they go with it.
    platform::Object::Destroy(gameObject(), LifeTime);
}

}  // namespace Vorta
