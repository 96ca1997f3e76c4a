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
    // With a machine on the touched object and the merging alien (or a form) as the current
    // character: the machine goes, the alien records its form and the merge (67) starts; false
    // otherwise, so that the move's own contact rule applies.
    static bool MergeWith(PlexaRunnerEngine::PlayerState& state,
                          PlexaRunnerEngine::ModuleObject* touched);
    // The liquid body at once, its scale unchanged.
    static void ToLiquid(const PlexaRunnerEngine::PlayerState& state);
    static void ToHuman(const PlexaRunnerEngine::PlayerState& state);
};

}  // namespace Vorta
