#pragma once

namespace platform::testing {
class TestWorld;
}

namespace Vorta::testing {

// Stores what a player who has finished the first `levels` levels has saved: the packaged
// seed with those results, under the scenes' player preference.
void StoreReturningPlayer(int levels = 1);

// The cold start from the splash scene until the loading screen has gone from scene 3, at most
// thirty game seconds; whether scene 3 was reached.
bool ColdStartToSceneThree(platform::testing::TestWorld& world);

}  // namespace Vorta::testing
