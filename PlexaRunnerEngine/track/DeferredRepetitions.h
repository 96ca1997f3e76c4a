#pragma once

#include "PlexaRunnerEngine/track/ModuleFilterData.h"

namespace PlexaRunnerEngine {

// A queue entry that stands for the passes of a region still to come: the region's filter with
// the repetitions left. The generator unfolds it into the next pass when the queue reaches it, so
// a region costs one pass of entries, however many times it repeats.
class DeferredRepetitions : public ModuleFilterData {};

}  // namespace PlexaRunnerEngine
