/*
 * Tests the legal check at start-up, from its parts up to whole runs: the singleton base that
 * finds the legal object, the reader of the published dates, the agreement scene against a
 * loopback server, and the reader of the host setting. A scene test sets the server's routes
 * first, then calls Start, which writes the host setting, builds the world, stores the old
 * preferences, loads the scene and steps it. The outcome is read from the active scene, the cover
 * and the stored preferences. Table tests on the scene rebuild the world for each row while the
 * fixture's server and folder stay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/LegalClass.h"
#include "game/publisher/MonoSingleton.h"
#include "game/publisher/PublisherFolder.h"
#include "game/publisher/QXPopup.h"
#include "game/publisher/QXPopupAgreementManager.h"
#include "game/services/HostSetting.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

// A scene-object singleton of the tests' own, counting its first-access hook.
class Probe : public MonoSingleton<Probe> {
    PLATFORM_TYPE(Probe, MonoSingleton<Probe>)

  public:
    int instantiated = 0;
    void OnSingletonInstantiated() override { ++instantiated; }
};

}  // namespace
}  // namespace Vorta

// Registered at global scope, so the unnamed namespace closes before this line and opens again
// after it. The name given here is the one the log message in the first test quotes.
PLATFORM_REGISTER(Vorta::Probe, "Tests.MonoSingletonProbe") {}

namespace Vorta {
namespace {

using platform::Prefs;

// One running story whose order matters: each block starts from the instance that the block before
// left cached or destroyed.
TEST(MonoSingleton, FindsCachesAndForgetsItsInstance) {
    platform::testing::TestWorld world;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(
        world.log().Contains("[MonoSingleton] No instance of Tests.MonoSingletonProbe found."));
    EXPECT_FALSE(Probe::isSingletonAvailable()) << "a miss caches nothing";

    platform::GameObject* inactive = world.Create("Inactive");
    auto* first = inactive->AddComponent<Probe>();
    inactive->SetActive(false);
    EXPECT_EQ(Probe::FindInstance(), first) << "an inactive one is found when alone";
    EXPECT_FALSE(Probe::isSingletonAvailable()) << "FindInstance keeps nothing";
    // Created after the inactive one, which still exists, so the next check is about being active
    // and not about being alone.
    auto* active = world.Create("Active")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), active) << "an active one comes first";
    EXPECT_EQ(Probe::Instance(), active);
    EXPECT_EQ(active->instantiated, 1) << "the hook runs once, on the instance found";
    EXPECT_TRUE(Probe::isSingletonAvailable());

    // The destruction is checked only after a frame has been stepped. The inactive probe is then
    // the sole one left, and Instance falls back to it.
    platform::Object::Destroy(active->gameObject());
    world.StepFrames(1);
    EXPECT_FALSE(Probe::isSingletonAvailable()) << "destroying it forgets it";
    EXPECT_EQ(Probe::Instance(), first);
    // The new probe is active, but the inactive one is cached by now; it has to be destroyed
    // before Instance looks again and finds this one.
    auto* again = world.Create("Again")->AddComponent<Probe>();
    platform::Object::Destroy(inactive);
    world.StepFrames(1);
    EXPECT_EQ(Probe::Instance(), again);
    world.Quit();
    EXPECT_FALSE(Probe::isSingletonAvailable()) << "quitting forgets it too";
    Probe::TouchInstance();
    EXPECT_TRUE(Probe::isSingletonAvailable());
}

// Two kinds of bad input are told apart. Text that is not a JSON object gives no value at all,
// while an object with missing or unusable dates gives a value whose dates are 0.
TEST(LegalClass, ReadsDatesAndDefaultsWhatIsMissingOrMalformed) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::pair<int, int>> dates;  // privacy, terms
    };
    // The range rows sit one step outside and exactly on the limits: 2147483648 and -2147483649
    // become 0 instead of wrapping, while 2147483647 and -2147483648 are kept. The lowest int is
    // written as a subtraction because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"both dates", R"({"legal":{"privacyUpdate":200,"touUpdate":100,"touUrl":"x"}})",
         std::pair{200, 100}},
        {"no legal key", R"({"other":{"privacyUpdate":200}})", std::pair{0, 0}},
        {"legal not an object", R"({"legal":[1,2]})", std::pair{0, 0}},
        {"a date as text, one as a fraction",
         R"({"legal":{"privacyUpdate":"200","touUpdate":1.5}})", std::pair{0, 0}},
        {"outside the int range",
         R"({"legal":{"privacyUpdate":2147483648,"touUpdate":-2147483649}})", std::pair{0, 0}},
        {"the int range's ends",
         R"({"legal":{"privacyUpdate":2147483647,"touUpdate":-2147483648}})",
         std::pair{2147483647, -2147483647 - 1}},
        {"not JSON", "<html>Not Found</html>", std::nullopt},
        {"JSON but not an object", "[1]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LegalClass> read = LegalClass::Read(c.text);
        ASSERT_EQ(read.has_value(), c.dates.has_value());
        // The assertion above has shown that both sides agree, so an empty result here was
        // expected and there are no dates to compare.
        if (!read) continue;
        EXPECT_EQ(read->legal.privacyUpdate, c.dates->first);
        EXPECT_EQ(read->legal.touUpdate, c.dates->second);
    }
}

constexpr char kPage[] =
    "<html><p id='textBox_tou_a'>terms</p><p id='textBox_priv_a'>privacy</p></html>";

// Where the publisher host setting points: the loopback server, nowhere, or a closed port.
enum class Host { Served, None, Down };

// Preferences in the order accepted, terms, privacy. An empty optional means that the key is
// absent, which is not the same as a stored 0.
struct Stored {
    std::optional<int> accepted;
    std::optional<int> terms;
    std::optional<int> privacy;
};

// The agreement scene's legal objects, started on a resource folder whose host setting
// names the server, with the preferences the player left.
class LegalCheck : public ::testing::Test {
  protected:
    // The order is fixed: the host file is written before the world opens the folder, and the
    // preferences are set before the scene load, since the check starts with the scene. The
    // beforeStart hook runs last before the load and can still change what the scene will find.
    // The function returns void because the ASSERT macros need that.
    void Start(Host host, Stored stored = {}, bool debugData = false,
               const std::function<void()>& beforeStart = {}) {
        const std::string address = host == Host::Served ? server.BaseUrl()
                                    : host == Host::Down ? "http://127.0.0.1:9"
                                                         : "";
        resources.SetHost(address);
        world.emplace(resources.Path());
        if (stored.accepted) Prefs::SetInt("AgreementAccepted", *stored.accepted);
        if (stored.terms) Prefs::SetInt("TermsUpdate", *stored.terms);
        if (stored.privacy) Prefs::SetInt("PrivacyUpdate", *stored.privacy);
        if (beforeStart) beforeStart();
        // The popup's LoadingScreen refers to object id 2, the cover, and its next scene is the
        // empty "Next" of the folder's build list. The debugData flag is spliced in as a bare JSON
        // word, not as a string.
        world->LoadScene(R"({"name": "Agreement", "objects": [
            {"name": "Legal", "components": [{"type": "Vorta.QXPopup",
                "fields": {"LoadingScreen": {"ref": 2}, "nextSceneName": "Next"}}]},
            {"name": "Cover", "id": 2},
            {"name": "Agreement", "components": [{"type": "Vorta.QXPopupAgreementManager",
                "fields": {"debugData": )" +
                         std::string(debugData ? "true" : "false") + "}}]}]}");
        popup = QXPopup::Instance();
        manager = world->world().FindObjectOfType<QXPopupAgreementManager>();
        cover = platform::GameObject::Find("Cover");
        ASSERT_TRUE(cover && cover->activeSelf()) << "the check runs under the cover";
        // Callers take the outcome as settled after these four frames, whether the check was
        // answered, failed or timed out.
        world->StepFrames(4);
    }

    void ServeDates(int terms, int privacy) {
        server.Route(QXPopup::CONFIG_PATH, R"({"legal": {"touUpdate": )" + std::to_string(terms) +
                                               R"(, "privacyUpdate": )" + std::to_string(privacy) +
                                               "}}");
    }

    bool Skipped() const { return platform::SceneManager::GetActiveScene().name() == "Next"; }
    // The cover belongs to the agreement scene, so it is looked at only while that scene is
    // active, and the reference is tested before it is followed. When neither this nor Skipped
    // holds, the check is still under its cover.
    bool AgreementShown() const { return !Skipped() && cover && !cover->activeSelf(); }
    static Stored StoredNow() {
        // HasKey is asked first because GetInt alone could not tell an absent key from one that
        // holds its default.
        auto read = [](const char* key) {
            return Prefs::HasKey(key) ? std::optional<int>(Prefs::GetInt(key)) : std::nullopt;
        };
        return {read("AgreementAccepted"), read("TermsUpdate"), read("PrivacyUpdate")};
    }

    // Members are destroyed in reverse order, so the world ends before the server it talks to and
    // the folder it reads.
    testing::PublisherFolder resources;
    platform::LoopbackHttpServer server;
    std::optional<platform::testing::TestWorld> world;
    QXPopup* popup = nullptr;
    QXPopupAgreementManager* manager = nullptr;
    // A Ref and not a raw pointer, because the object goes away with its scene while the fixture
    // goes on asking about it.
    platform::Ref<platform::GameObject> cover;
};

// Compares optionals, so an absent key matches only an expected absence and never a 0.
void ExpectStored(const Stored& actual, const Stored& expected) {
    EXPECT_EQ(actual.accepted, expected.accepted);
    EXPECT_EQ(actual.terms, expected.terms);
    EXPECT_EQ(actual.privacy, expected.privacy);
}

// Each date is compared on its own and can only rise. With 150 and 100 stored against the
// published 100 and 200, the newer privacy date alone causes the prompt, and accepting stores 200
// but leaves the terms at 150. The last row prompts without a newer date, because the stored
// acceptance is 0.
TEST_F(LegalCheck, NewerDatesPromptAndAcceptStoresWhatWasNewer) {
    struct Case {
        const char* name;
        Stored before;
        bool shown;
        Stored afterAccept;  // or, when skipped, what stays stored
    };
    // The server publishes terms 100 and privacy 200.
    const Case cases[] = {
        {"first start", {}, true, {1, 100, 200}},
        {"same dates, accepted", {1, 100, 200}, false, {1, 100, 200}},
        {"terms newer, privacy equal", {1, 50, 200}, true, {1, 100, 200}},
        {"privacy newer, terms older", {1, 150, 100}, true, {1, 150, 200}},
        {"older dates never prompt nor lower", {1, 150, 250}, false, {1, 150, 250}},
        {"equal dates, never accepted", {0, 100, 200}, true, {1, 100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world ends before the routes change, so nothing left in it can ask the server
        // again.
        world.reset();
        ServeDates(100, 200);
        Start(Host::Served, c.before);
        EXPECT_EQ(AgreementShown(), c.shown);
        EXPECT_EQ(Skipped(), !c.shown);
        EXPECT_FALSE(popup->UseCached());
        if (c.shown) {
            EXPECT_EQ(StoredNow().accepted, 0) << "a prompt withdraws the acceptance until Accept";
            manager->AcceptClicked();
            world->StepFrames(1);
            EXPECT_TRUE(Skipped());
        }
        // Reached by both kinds of row: after Accept when the agreement was shown, and with the
        // preferences untouched when it was skipped.
        ExpectStored(StoredNow(), c.afterAccept);
    }
}

// The stored values are those that skip the agreement in the table above, so the flag alone makes
// the difference.
TEST_F(LegalCheck, DebugDataAsksEveryTime) {
    ServeDates(100, 200);
    Start(Host::Served, {1, 100, 200}, true);
    EXPECT_TRUE(AgreementShown());
}

TEST_F(LegalCheck, AFailedCheckLeavesItToTheStoredAcceptance) {
    struct Case {
        const char* name;
        Host host;
        std::string reply;
        int status;
        std::chrono::milliseconds delay;
    };
    const std::string dates = R"({"legal": {"touUpdate": 100, "privacyUpdate": 200}})";
    const Case cases[] = {
        {"no host set", Host::None, dates, 200, {}},
        {"server down", Host::Down, dates, 200, {}},
        {"error status", Host::Served, dates, 503, {}},
        {"not the document", Host::Served, "<html>captive portal</html>", 200, {}},
        {"no legal key", Host::Served, R"({"mobile": {}})", 200, {}},
        {"slower than the timeout", Host::Served, dates, 200, std::chrono::milliseconds(10500)},
    };
    for (const Case& c : cases) {
        for (const bool acceptedBefore : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (acceptedBefore ? ", accepted before" : ", new"));
            // The slow server costs its timeout once.
            if (c.delay.count() > 0 && !acceptedBefore) continue;
            world.reset();
            server.Route(QXPopup::CONFIG_PATH, c.reply, c.status, c.delay);
            const Stored before = acceptedBefore ? Stored{1, 40, 60}
                                                 : Stored{std::nullopt, std::nullopt, std::nullopt};
            Start(c.host, before);
            EXPECT_EQ(Skipped(), acceptedBefore);
            EXPECT_EQ(AgreementShown(), !acceptedBefore);
            // A reply without the legal key is still a readable document, so it does not count as
            // a failed check. Its dates default to 0, which is not newer than 40 or 60, and the
            // stored acceptance decides as in the other rows.
            const bool unread = std::string(c.name) != "no legal key";
            EXPECT_EQ(popup->UseCached(), unread);
            if (acceptedBefore) {
                ExpectStored(StoredNow(), before);
                continue;
            }
            manager->AcceptClicked();
            world->StepFrames(1);
            ExpectStored(StoredNow(), {1, 0, 0});  // the dates held before: none
        }
    }
}

TEST_F(LegalCheck, NoHostMeansNoRequestAndTheLogSaysSo) {
    Start(Host::None, {1, 100, 200});
    EXPECT_TRUE(server.RequestedPaths().empty());
    EXPECT_TRUE(world->log().Contains("No publisher host is set: the legal check is not made"));
    EXPECT_TRUE(world->log().Contains("No publisher host is set: the legal pages are not cached"));
    EXPECT_EQ(popup->termsHTML, "packaged terms");
    EXPECT_EQ(popup->privacyHTML, "packaged privacy");
}

// The reply is valid JSON whose 4096 bytes of padding exceed the cap of 1024. Its dates, 100 and
// 200, are newer than the stored 1 and 1 and would prompt if they were read, so reaching "Next"
// shows that they were not.
TEST_F(LegalCheck, AReplyOverTheSizeCapIsANetworkFailure) {
    server.Route(QXPopup::CONFIG_PATH,
                 R"({"legal": {"touUpdate": 100, "privacyUpdate": 200}, "pad": ")" +
                     std::string(4096, 'x') + "\"}");
    Start(Host::Served, {1, 1, 1}, false, [] { platform::Http::SetMaxBodyBytes(1024); });
    // The cap is a static setting that outlives the world, so it is put back for the tests that
    // follow.
    platform::Http::SetMaxBodyBytes(platform::Http::kDefaultMaxBodyBytes);
    EXPECT_TRUE(popup->UseCached());
    EXPECT_TRUE(Skipped());
}

TEST_F(LegalCheck, PagesAreCachedOnlyFromARealPage) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        bool cachedBefore;
        std::string expected;
    };
    const Case cases[] = {
        {"a page replaces the packaged text", kPage, 200, false, kPage},
        {"an error page keeps the packaged text", "<html>Not Found</html>", 404, false,
         "packaged terms"},
        {"an error page keeps the text cached before", "<html>oops</html>", 500, true,
         "cached terms"},
        {"an empty page keeps the text cached before", "", 200, true, "cached terms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        ServeDates(100, 200);
        server.Route(QXPopup::LEGAL_PAGE_PATH, c.body, c.status);
        Start(Host::Served, {1, 100, 200}, false, [&] {
            if (c.cachedBefore) Prefs::SetString("TermsHTML", "cached terms");
        });
        EXPECT_EQ(popup->termsHTML, c.expected);
        // The default stands in for a missing key, so the row in which nothing was ever cached
        // passes when the error page was not stored.
        EXPECT_EQ(Prefs::GetString("TermsHTML", "packaged terms"), c.expected);
        if (c.status == 200 && !c.body.empty()) {
            EXPECT_EQ(popup->privacyHTML, c.expected) << "both fragments carry the same page";
            EXPECT_EQ(Prefs::GetString("PrivacyHTML"), c.expected);
        }
    }
    // The server belongs to the fixture and its request list runs through all rows: four rows with
    // two page requests each, one for the terms and one for the privacy text, make 8. The date
    // requests are left out of the count.
    std::vector<std::string> pages;
    for (const std::string& path : server.RequestedPaths())
        if (path != QXPopup::CONFIG_PATH) pages.push_back(path);
    EXPECT_EQ(pages.size(), 2u * std::size(cases));
    for (const std::string& path : pages)
        EXPECT_EQ(path, QXPopup::LEGAL_PAGE_PATH) << "the fragment never reaches the server";
}

// Only the first line counts: when it is blank the host is empty, even though the second line
// holds an address. Trimming covers tabs and the carriage return of a Windows line end too.
TEST(HostSetting, ReadsTheFirstLineTrimmedAndEmptyWhenUnset) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::string host;
    };
    const Case cases[] = {
        {"one line", "http://127.0.0.1:8080\n", "http://127.0.0.1:8080"},
        {"blanks and later lines", " \thttps://example.com \r\nsecond\n", "https://example.com"},
        {"empty", "\n", ""},
        {"blank first line", "  \nhttps://example.com\n", ""},
        {"no asset", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TempDataFolder resources;
        std::filesystem::create_directories(resources.Path() / "Files");
        // Without text no file is written at all, which is the missing asset case. The temporary
        // stream closes at the end of the statement, so the text is on disk before the world
        // opens.
        if (c.text) std::ofstream(resources.Path() / "Files/SomeHost.txt") << *c.text;
        platform::testing::TestWorld world(resources.Path());
        EXPECT_EQ(HostSetting::Read("Files/SomeHost"), c.host);
    }
}

}  // namespace
}  // namespace Vorta
