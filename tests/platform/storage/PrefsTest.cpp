/*
 * Checks the Prefs key-value store, whose static calls work on one folder between Open and Close.
 * Setters change values in memory and mark them dirty; Flush, Save or Close writes prefs.json, and
 * the file it replaces is kept as prefs.json.bak. Open reads the main file, falls back to the copy
 * when that file is missing or corrupt, and moves unusable files aside under numbered names. The
 * tests plant raw files between Close and Open to reach those paths, then compare values, folder
 * contents and captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TempDataFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before the next call reads it. Binary mode keeps the bytes exactly as given.
void WriteRaw(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as an empty string, so comparisons against known text also
// prove that the file exists.
std::string ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Open(folder_.Path()); }
    // Runs before folder_ is destroyed, so whatever Close writes still has a folder to go to.
    void TearDown() override { Prefs::Close(); }

    // Stands in for a restart of the program. Close also saves pending changes, which several
    // tests rely on by calling this without a Flush first.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(folder_.Path());
    }
    fs::path InFolder(const std::string& name) const { return folder_.Path() / name; }
    fs::path File() const { return InFolder("prefs.json"); }

    TempDataFolder folder_;
};

TEST_F(PrefsTest, ValuesSurviveReopenWithTheirTypes) {
    // Covers both ends of the int range, an empty key and a key outside ASCII.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 7}, {"ключ", -3}};
    // 0.1f has no exact binary form, so it shows whether enough digits are stored, and the
    // infinities have no JSON number to stand for them.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},           {"whole", 2.f},    {"negative", -2.5f}, {"largest", FLT_MAX},
        {"tiniest", FLT_TRUE_MIN}, {"inf", INFINITY}, {"-inf", -INFINITY}};
    // The control string is split into two literals because "\x01b" would be read as the single
    // hex escape 0x1b.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"unicode", "héllo ✓ 日本"},
        {"quoted", "say \"hi\"\n\tand \\ bye"},
        {"control", std::string("a\x01"
                                "b")}};
    for (const auto& [key, value] : ints) Prefs::SetInt(key, value);
    for (const auto& [key, value] : floats) Prefs::SetFloat(key, value);
    for (const auto& [key, value] : strings) Prefs::SetString(key, value);
    // Kept out of the table because NaN compares unequal to itself, so EXPECT_EQ would fail even
    // on a correct result.
    Prefs::SetFloat("nan", NAN);

    Reopen();

    // The defaults 99, 99.f and "?" occur nowhere in the tables, so a lost key cannot pass as a
    // stored value.
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::GetInt(key, 99), value) << key;
    for (const auto& [key, value] : floats) EXPECT_EQ(Prefs::GetFloat(key, 99.f), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(Prefs::GetString(key, "?"), value) << key;
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    // A whole-number float must not come back as an int.
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, KeyOfAnotherTypeReadsAsTheDefault) {
    Prefs::SetInt("coins", 5);
    EXPECT_EQ(Prefs::GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
    // Reading with the wrong type leaves the stored value as it was.
    EXPECT_EQ(Prefs::GetInt("coins"), 5);

    // Setting another type replaces the value.
    Prefs::SetString("coins", "many");
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("coins"), "many");

    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_FALSE(Prefs::HasKey("missing"));
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterReopen) {
    Prefs::SetInt("keep", 1);
    Prefs::SetInt("drop", 2);
    // Puts both keys in the file first; otherwise "drop" could be missing after the reopen simply
    // because it was never written.
    Prefs::Flush();
    Prefs::DeleteKey("drop");
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("keep"));
    EXPECT_FALSE(Prefs::HasKey("drop"));

    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("keep"));
}

TEST_F(PrefsTest, OpeningAndFlushingUnchangedPrefsWritesNothing) {
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::Flush();
    // Also shows that Open creates no file in an empty folder.
    EXPECT_TRUE(Entries(folder_.Path()).empty());
}

// One call applied to the saved prefs, and whether it should count as a change. The name becomes
// part of the test's name, where gtest accepts just letters, digits and underscores.
struct DirtyCase {
    const char* name;
    std::function<void()> change;
    bool dirties;
};

class PrefsDirtyTest : public PrefsTest, public ::testing::WithParamInterface<DirtyCase> {};

// Each case starts from saved prefs, applies one call, and checks that the end-of-frame
// flush rewrites the file exactly when the call changed something.
TEST_P(PrefsDirtyTest, FlushWritesOnlyWhenSomethingChanged) {
    Prefs::SetInt("level", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Ann");
    Prefs::Flush();
    ASSERT_FALSE(Prefs::IsDirty());
    const std::string sentinel = "written by the test";
    // Replaces the saved file behind the store's back. A Flush that writes destroys this text and
    // one that skips leaves it, so a needless rewrite with identical values would show too.
    WriteRaw(File(), sentinel);

    GetParam().change();
    EXPECT_EQ(Prefs::IsDirty(), GetParam().dirties);
    Prefs::Flush();

    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_EQ(ReadRaw(File()) != sentinel, GetParam().dirties);
}

// A change is judged by key, type and value together. NewKey stores 0, which is also what GetInt
// gives for a missing key, yet it must dirty the store; SameNumberOtherType turns the int 3 into
// the float 3 and must do so as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, PrefsDirtyTest,
    ::testing::Values(DirtyCase{"SameInt", [] { Prefs::SetInt("level", 3); }, false},
                      DirtyCase{"SameFloat", [] { Prefs::SetFloat("volume", 0.5f); }, false},
                      DirtyCase{"SameString", [] { Prefs::SetString("name", "Ann"); }, false},
                      DirtyCase{"DeleteMissingKey", [] { Prefs::DeleteKey("nope"); }, false},
                      DirtyCase{"NewInt", [] { Prefs::SetInt("level", 4); }, true},
                      DirtyCase{"NewKey", [] { Prefs::SetInt("fresh", 0); }, true},
                      DirtyCase{"SameNumberOtherType", [] { Prefs::SetFloat("level", 3.f); }, true},
                      DirtyCase{"NewString", [] { Prefs::SetString("name", "Bo"); }, true},
                      DirtyCase{"DeleteKey", [] { Prefs::DeleteKey("name"); }, true},
                      DirtyCase{"DeleteAll", [] { Prefs::DeleteAll(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, FlushReplacesTheFileAndKeepsThePreviousCopy) {
    Prefs::SetInt("score", 1);
    Prefs::Flush();
    Prefs::SetInt("score", 2);
    // Save writes at once like Flush, so the main file now holds 2 and the copy holds 1.
    Prefs::Save();

    // No temporary is left behind.
    EXPECT_EQ(Entries(folder_.Path()), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
    // Nothing is dirty here, so neither this nor the Close below writes; a further write would
    // push 2 into the copy and spoil the check that follows.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("score"), 2);

    // The backup holds the state before the last write.
    Prefs::Close();
    fs::remove(File());
    // Capturing has to start before Open, which logs the fallback while it loads.
    LogCapture log;
    Prefs::Open(folder_.Path());
    EXPECT_EQ(Prefs::GetInt("score"), 1);
    EXPECT_TRUE(log.Contains("[Prefs] prefs.json is missing"));
    EXPECT_TRUE(log.Contains("[Prefs] using the previous copy, prefs.json.bak"));
}

TEST_F(PrefsTest, ThePreviousCopyIsReadByKeyAndCanBeHeldForTheRun) {
    EXPECT_EQ(Prefs::GetPreviousString("name"), std::nullopt);  // no copy yet
    Prefs::SetString("name", "first");
    Prefs::SetInt("count", 1);
    Prefs::Flush();
    Prefs::SetString("name", "second");
    Prefs::Flush();
    // The second flush moved the file holding "first" into the copy, while the current value is
    // "second".
    EXPECT_EQ(Prefs::GetPreviousString("name"), "first");
    EXPECT_EQ(Prefs::GetPreviousString("count"), std::nullopt);  // not a string
    EXPECT_EQ(Prefs::GetPreviousString("absent"), std::nullopt);

    // While held, the copy stays as it is: the next flush writes "third" to the main file but
    // leaves "first" in the copy.
    Prefs::HoldPreviousCopy();
    Prefs::SetString("name", "third");
    Prefs::Flush();
    EXPECT_EQ(Prefs::GetPreviousString("name"), "first");
    Reopen();  // the hold lasts one run
    Prefs::SetString("name", "fourth");
    Prefs::Flush();
    // After the reopen the copy rotates again, so it takes the file being replaced, which holds
    // "third"; "second" was never copied.
    EXPECT_EQ(Prefs::GetPreviousString("name"), "third");

    // Truncated JSON planted while the store is open. The lookup has to notice it, so the copy is
    // read from disk at each call rather than cached.
    WriteRaw(InFolder("prefs.json.bak"), R"({"string": {"name": )");
    EXPECT_EQ(Prefs::GetPreviousString("name"), std::nullopt);
    EXPECT_TRUE(fs::exists(InFolder("prefs.json.bak")));  // only read, never moved aside
}

TEST_F(PrefsTest, FailedWriteIsLoggedOnceAndRetriedByLaterFlushes) {
    Prefs::SetInt("gems", 9);
    // With the folder gone the write has nowhere to go, so each Flush fails until the folder is
    // created again.
    fs::remove_all(folder_.Path());
    LogCapture log;

    Prefs::Flush();
    Prefs::Flush();
    // The values stay dirty after a failure, which is what makes the later Flush try again without
    // a new Set call.
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_EQ(log.Count("[Prefs] could not write"), 1);

    fs::create_directory(folder_.Path());
    Prefs::Flush();
    EXPECT_FALSE(Prefs::IsDirty());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gems"), 9);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndThePreviousCopyUsed) {
    Prefs::SetInt("score", 1);
    Prefs::Flush();
    Prefs::SetInt("score", 2);
    Prefs::Flush();
    Prefs::Close();
    // Cut off before its closing braces, as a half-written file would be. The copy still holds
    // score 1 from the flush before last.
    WriteRaw(File(), "{\"int\": {\"score\": 2");

    LogCapture log;
    Prefs::Open(folder_.Path());
    EXPECT_EQ(Prefs::GetInt("score"), 1);
    EXPECT_EQ(ReadRaw(InFolder("prefs.json.corrupt-1")), "{\"int\": {\"score\": 2");
    EXPECT_TRUE(log.Contains("[Prefs] prefs.json is corrupt"));
    EXPECT_TRUE(log.Contains("moved it to prefs.json.corrupt-1"));
    EXPECT_TRUE(log.Contains("[Prefs] using the previous copy, prefs.json.bak"));

    // The restored values are written back as the main file at the next flush.
    EXPECT_TRUE(Prefs::IsDirty());
    // Writes score 1 back as prefs.json. The copy must also still hold 1 afterwards, since the
    // second corruption below falls back to it again.
    Prefs::Flush();
    Prefs::Close();
    WriteRaw(File(), "second corruption");
    Prefs::Open(folder_.Path());
    EXPECT_EQ(Prefs::GetInt("score"), 1);
    EXPECT_EQ(ReadRaw(InFolder("prefs.json.corrupt-1")), "{\"int\": {\"score\": 2");
    // The number goes up because corrupt-1 is taken; the earlier file must not be overwritten.
    EXPECT_EQ(ReadRaw(InFolder("prefs.json.corrupt-2")), "second corruption");
}

TEST_F(PrefsTest, CorruptFileWithoutUsableCopyStartsEmpty) {
    // SetUp has already opened the store, so it is closed before the files are planted and the
    // Open below is the one that reads them.
    Prefs::Close();
    WriteRaw(File(), "garbage");
    // Valid JSON, but an array where an object is needed, so it counts as corrupt just like
    // "garbage".
    WriteRaw(InFolder("prefs.json.bak"), "[]");

    LogCapture log;
    Prefs::Open(folder_.Path());
    EXPECT_FALSE(Prefs::HasKey("score"));
    EXPECT_EQ(ReadRaw(InFolder("prefs.json.corrupt-1")), "garbage");
    EXPECT_EQ(ReadRaw(InFolder("prefs.json.bak.corrupt-1")), "[]");
    EXPECT_TRUE(log.Contains("[Prefs] no usable previous copy; starting with empty preferences"));
}

// A file that is no file of the folder's own is corrupt: moved aside, never followed or deleted,
// and the next flush writes a real file in its place.
TEST(PrefsUnusableFile, IsMovedAsideAndThePreviousCopyUsed) {
    // make builds the odd entry under the given name, problem is the reason expected in the log,
    // and score is what must be readable after Open.
    struct Case {
        const char* name;
        const char* entry;
        std::function<void(const fs::path& entry, const fs::path& outside)> make;
        const char* problem;
        int score;
    };
    const auto link = [](const fs::path& entry, const fs::path& outside) {
        fs::create_symlink(outside / "prefs.json", entry);
    };
    const Case cases[] = {
        {"a folder", "prefs.json",
         [](const fs::path& e, const fs::path&) { fs::create_directory(e); }, "not a regular file",
         1},
        {"a folder with files", "prefs.json",
         [](const fs::path& e, const fs::path&) {
             fs::create_directory(e);
             WriteRaw(e / "x", "x");
         },
         "not a regular file", 1},
        {"a link out of the folder", "prefs.json", link, "leads outside the data folder", 1},
        {"a link to a folder outside", "prefs.json",
         [](const fs::path& e, const fs::path& outside) {
             fs::create_directory_symlink(outside, e);
         },
         "leads outside the data folder", 1},
        {"a previous copy linked out", "prefs.json.bak", link, "leads outside the data folder", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder folder;
        TempDataFolder outside;
        // Score 7 exists just in the outside file, so reading 7 would mean that a link had been
        // followed.
        const std::string secret = R"({"int": {"score": 7}})";
        WriteRaw(outside.Path() / "prefs.json", secret);
        // The copy with score 1 is planted when the main file is the odd entry. In the last case
        // the copy itself is the link, so nothing usable is left and the score reads as the
        // default 0.
        if (std::string(c.entry) == "prefs.json")
            WriteRaw(folder.Path() / "prefs.json.bak", R"({"int": {"score": 1}})");
        c.make(folder.Path() / c.entry, outside.Path());

        LogCapture log;
        Prefs::Open(folder.Path());
        EXPECT_EQ(Prefs::GetInt("score"), c.score);
        EXPECT_TRUE(log.Contains(std::string("[Prefs] ") + c.entry + " is corrupt (" + c.problem +
                                 "); moved it to " + c.entry + ".corrupt-1"));
        // symlink_status looks at the entry itself, so a moved link counts by its own presence and
        // not by its target's.
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(folder.Path() / (std::string(c.entry) + ".corrupt-1"))));
        Prefs::SetInt("coins", 3);
        Prefs::Flush();
        // The second Flush has nothing to save and must stay quiet, as the check for "could not"
        // covers both calls.
        Prefs::Flush();
        EXPECT_FALSE(Prefs::IsDirty());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "prefs.json")));
        EXPECT_FALSE(log.Contains("could not"));
        // Writing through the link instead of replacing it would have changed this text.
        EXPECT_EQ(ReadRaw(outside.Path() / "prefs.json"), secret);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, AFailureToKeepThePreviousCopyIsLoggedOncePerRunOfFailures) {
    Prefs::SetInt("score", 1);
    Prefs::Flush();
    // The staging name taken by a folder that cannot be removed.
    fs::create_directory(InFolder("prefs.json.bak-new"));
    // The file inside is what makes the folder stubborn: a plain remove deletes an empty folder
    // but not a filled one.
    WriteRaw(InFolder("prefs.json.bak-new") / "x", "x");
    LogCapture log;
    for (int score : {2, 3, 4}) {
        Prefs::SetInt("score", score);
        Prefs::Flush();
    }
    EXPECT_EQ(log.Count("[Prefs] could not keep the previous copy"), 1);
    // The preferences themselves are still written.
    EXPECT_FALSE(Prefs::IsDirty());
    Reopen();
    // A reopen finds the latest score, so failing to keep the copy did not stop the main write.
    EXPECT_EQ(Prefs::GetInt("score"), 4);

    // Frees the staging name so that the flush of score 5 succeeds; blocking it again afterwards
    // starts a second run of failures.
    fs::remove_all(InFolder("prefs.json.bak-new"));
    Prefs::SetInt("score", 5);
    Prefs::Flush();
    fs::create_directory(InFolder("prefs.json.bak-new"));
    WriteRaw(InFolder("prefs.json.bak-new") / "x", "x");
    Prefs::SetInt("score", 6);
    Prefs::Flush();
    // Counted over the whole test: one message for scores 2, 3 and 4 together, none for 5 and one
    // for 6.
    EXPECT_EQ(log.Count("[Prefs] could not keep the previous copy"), 2);
}

TEST_F(PrefsTest, TemporariesOfInterruptedSavesAreRemovedAtStart) {
    Prefs::SetInt("score", 1);
    // Close makes the first and only write, so there is no earlier file to keep and no
    // prefs.json.bak in the listing expected below.
    Prefs::Close();
    for (const char* name : {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-XXXXXX"})
        WriteRaw(InFolder(name), "{\"int\": {\"sco");
    // Only the names a save gives its temporaries go.
    const std::vector<std::string> others = {"other.json.tmp-a1B2c3", "prefs.json.tmp-a1B2c3d",
                                             "prefs.json.tmp-short", "prefs.json.tmp-d1r2c3"};
    for (const auto& name : others) WriteRaw(InFolder(name), "keep");
    // The loop above wrote this one as a file, so it is swapped for a folder of the same name,
    // which must survive the cleanup.
    fs::remove(InFolder("prefs.json.tmp-d1r2c3"));
    fs::create_directory(InFolder("prefs.json.tmp-d1r2c3"));

    LogCapture log;
    Prefs::Open(folder_.Path());
    EXPECT_EQ(Prefs::GetInt("score"), 1);
    EXPECT_TRUE(log.Contains("[Prefs] removed 2 temporary file(s) of an interrupted save"));
    std::vector<std::string> expected = {"prefs.json"};
    expected.insert(expected.end(), others.begin(), others.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder_.Path()), expected);
}

TEST(PrefsFileShape, OnlyWellFormedFilesAreAccepted) {
    struct Case {
        const char* text;
        bool corrupt;
    };
    // The top level must be an object whose sections are "int", "float" or "string", each an
    // object of matching values. Ints must fit 32 bits, so 2147483648 is one too many while
    // -2147483648 is accepted; 1e300 is too large for a float. A float may be written as a whole
    // number or as "-Infinity", but "Inf" is no accepted spelling.
    const Case cases[] = {
        {"", true},
        {"not json", true},
        {"[1, 2]", true},
        {"42", true},
        {R"({"int": 5})", true},
        {R"({"colour": {}})", true},
        {R"({"int": {"a": "text"}})", true},
        {R"({"int": {"a": 1.5}})", true},
        {R"({"int": {"a": 2147483648}})", true},
        {R"({"int": {"a": -2147483649}})", true},
        {R"({"float": {"a": true}})", true},
        {R"({"float": {"a": 1e300}})", true},
        {R"({"float": {"a": "Inf"}})", true},
        {R"({"string": {"a": 3}})", true},
        {R"({"string": {"a": null}})", true},
        {"{}", false},
        {R"({"int": {"a": -2147483648}, "float": {}, "string": {}})", false},
        {R"({"float": {"a": 3, "b": "-Infinity"}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDataFolder folder;
        WriteRaw(folder.Path() / "prefs.json", c.text);
        LogCapture log;
        Prefs::Open(folder.Path());
        EXPECT_EQ(fs::exists(folder.Path() / "prefs.json.corrupt-1"), c.corrupt);
        EXPECT_EQ(log.Contains("[Prefs] prefs.json is corrupt"), c.corrupt);
        Prefs::Close();
    }
}

}  // namespace
}  // namespace platform
