#pragma once

namespace PlexaRunnerEngine {
class ModuleObject;
class PlayerState;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class MechlinGameCharacter;
class VortaMechlinTransformableObject;

// What the merging alien's states share: its character, the machines it touches and the merge.
class VortaMechlinMoves {
  public:
    // The current character when it is the merging alien or one of its forms.
    static MechlinGameCharacter* CharacterOf(const PlexaRunnerEngine::PlayerState& state);
    static VortaMechlinTransformableObject* MachineOf(
        const PlexaRunnerEngine::ModuleObject* touched);
    // With a machine on the touched object: the machine goes, the alien records its form and
    // the merge (67) starts; false without one.
    static bool MergeWith(PlexaRunnerEngine::PlayerState& state,
                          PlexaRunnerEngine::ModuleObject* touched);
    // The liquid body at once, its scale unchanged.
    static void ToLiquid(const PlexaRunnerEngine::PlayerState& state);
    static void ToHuman(const PlexaRunnerEngine::PlayerState& state);
};

}  // namespace Vorta
