#pragma once

#include <string>

#include "game/track/VortaCollectible.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace Vorta {

// A daily challenge card on the track. As it starts it asks the challenge which card to show,
// and hides itself when none. It turns while it waits, reports once when the hero has run past
// it, and a collected card is recorded, then removed two seconds later. A missing renderer,
// material, particle or sound is skipped; without the challenge manager the card shows none.
class DailyChallengeCollectible : public VortaCollectible {
    PLATFORM_TYPE(DailyChallengeCollectible, VortaCollectible)

  public:
    // A DailyChallengeCollectibleType value.
    int Type = 0;
    platform::Ref<platform::ParticleSystem> CollectParticle;
    platform::Ref<platform::Material> CardRed;
    platform::Ref<platform::Material> CardBlue;
    platform::Ref<platform::Material> CardOrange;
    platform::Ref<platform::Material> CardPurple;
    platform::Ref<platform::Material> CardGreen;
    platform::Ref<platform::Renderer> RenderCard;
    float MoveSpeed = 10.f;
    // Degrees per frame about the up axis.
    float RotationSpeed = 3.f;
    platform::Vector3 Rotation;

    bool isInit = false;
    bool isActive = false;
    bool notificatedOutOfRange = false;

    // A card the hero ran past without collecting it, by card id.
    static platform::Event<std::string> OnDailyChallengeItemOutOfRange;
    // A card object that shows no card.
    static platform::Event<> OnDailyChallengeOff;

    void Start() override;
    using VortaCollectible::Collide;
    void Collide(platform::Collider* collider) override;
    // Records a shown card and goes; a card showing none is not collected.
    void Collect() override;
    void Update() override;
    virtual void CheckPlayerPosition();
    virtual void DestroyObject();
    virtual void SetId(int type) { Type = type; }
    // The card id of Type.
    virtual std::string GetId() const;

  private:
    void ShowCard(int type);
    platform::Material* CardMaterial(int type) const;
    void PlayCollectSound();
};

}  // namespace Vorta
