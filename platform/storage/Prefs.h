#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The player's preferences: ints, floats and strings by key, all in "prefs.json" in the
// persistent data folder. Setters change memory only; the frame loop calls Flush() at the
// end of every frame and at quit, which writes the file when something changed. Reading a
// key stored as another type gives the default. Nothing here throws.
class Prefs {
  public:
    // Loads the folder's preferences, creating the folder if needed, after removing the
    // temporaries of saves that never finished. A corrupt file (one that does not read as
    // preferences, is not a regular file or leads out of the folder) is moved aside and the
    // previous copy is used, else the preferences start empty.
    static void Open(const std::filesystem::path& folder);
    // Flushes, then forgets the folder and every value.
    static void Close();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // The string `key` held in the previous copy of the file (the one each save replaces); none
    // when that copy, or the key in it, is missing or does not read.
    static std::optional<std::string> GetPreviousString(const std::string& key);
    // Keeps the previous copy as it is until Close: a run that recovered a value from it, or
    // gave up on it, must not let its own saves rotate the last good copy away.
    static void HoldPreviousCopy();
    // Writes now rather than at the end of the frame.
    static void Save();

    static bool IsDirty();
    // Writes the file if anything changed since the last successful write. A failed write
    // is logged and the changes stay pending for the next flush.
    static void Flush();
};

}  // namespace platform
