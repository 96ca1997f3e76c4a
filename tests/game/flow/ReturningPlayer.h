#pragma once

namespace Vorta::testing {

// Stores what a player who has finished the first level has saved: the packaged seed with
// that result, under the scenes' player preference.
void StoreReturningPlayer();

}  // namespace Vorta::testing
