#pragma once

#include <string>
#include <vector>

#include "game/services/SpriteAtlas.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

class MapBase;
class MapPlayerIndicator;

// The root of an adventure map: its bases in level order, each set up from the player's
// results, and the player indicator on the base of the next level to play. Its atlas is loaded
// while it is set up and unloaded when it is destroyed. A map without bases, without an
// indicator or without a level to play shows no indicator.
class Map : public platform::Behaviour {
    PLATFORM_TYPE(Map, platform::Behaviour)

  public:
    std::string Id;
    std::vector<platform::Ref<MapBase>> Bases;
    platform::Ref<MapPlayerIndicator> PlayerIndicator;
    SpriteAtlas Atlas = SpriteAtlas::Map;

    bool IsInitialized = false;

    // Once, or again when forced.
    virtual void Init(bool forceInit);
    // An authored list is kept; otherwise the bases on the map's object, else in its children
    // (inactive ones too), else in its parents.
    virtual void LoadBases();
    // Stable, by MapBase::CompareTo.
    virtual void OrderBases();
    virtual void InitBases();
    // The first indicator of the scene when none is set, kept from then on.
    virtual void ShowPlayerIndicator();
    // Unloads the atlas when there is a sprite provider.
    void Clear();
    void OnDestroy() override { Clear(); }
};

}  // namespace Vorta
