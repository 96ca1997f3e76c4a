#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vorta_app {

// What `--summary` prints: the game's state as its own managers and records hold it. Reading
// creates and changes nothing, so it is safe after the application's quit and every frame.
class RunSummary {
  public:
    // One object, its fields always in the same order; a field whose owner is missing holds
    // its empty value (null, 0 or "").
    static nlohmann::ordered_json Read();
    // The pop-up type on top of the open stack; none when nothing is open.
    static std::optional<int> TopPopUp();

  private:
    // The open pop-ups' type names, top last.
    static nlohmann::json OpenPopUps();
    // The player record's text as its preference holds it; "" without a player data set.
    static std::string StoredPlayerText();
};

}  // namespace vorta_app
