#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace Vorta {

// A floating score: one digit object per decimal digit, centred on this object, all gone after
// `LifeTime`.
class VortaScoreNumber : public platform::Behaviour {
    PLATFORM_TYPE(VortaScoreNumber, platform::Behaviour)

  public:
    static constexpr std::string_view SCOREPARTICLE_PATH = "ScoreParticles/ScoreEnemyParticle";
    static constexpr std::string_view SCOREPARTICLEKADE_PATH =
        "ScoreParticles/ScoreEnemyParticleKade";

    // Spacing between digit centres of a dodge number; a defeat's digits sit 1 apart.
    float NumberWidth = 1.f;
    // Digits appear only with a material set.
    platform::Ref<platform::Material> mat;
    float LifeTime = 1.f;

    // A number with nothing to show still goes after `LifeTime`.
    void Show(int number, platform::Color color, bool dodged);
};

}  // namespace Vorta
