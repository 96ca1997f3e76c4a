#pragma once

#include <sstream>
#include <string>

namespace vorta_e2e {

// Game seconds the publisher's start-up (agreement, logos, ad prompt; the banner scene moves on
// at once without an ads host) takes before the splash for a new player who accepts at once, as
// the first-run example does; a player who accepted before reaches the splash a frame sooner.
inline constexpr double kStartUp = 11.75;
// What a script from a fresh data folder begins with: Accept, at the first frame it takes.
inline constexpr char kAcceptLine[] = "0.05 click AcceptButton\n";

// `seconds` of the game after the start-up, as a script or option time.
inline std::string AfterStartUp(double seconds) {
    std::ostringstream text;
    text << kStartUp + seconds;
    return text.str();
}

}  // namespace vorta_e2e
