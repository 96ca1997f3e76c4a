/*
 * Gives the test fixtures their bodies and registers their types under the names that the tests'
 * JSON puts in "type". Each registration ties the keys used in "fields" to members, so a key in a
 * test's JSON has to match a string given here.
 */
#include "platform/scenes/Fixtures.h"

#include <fstream>

#include "platform/core/EnumInfo.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

namespace platform::testing {

void ResourceFolder::Write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path file = root() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Write returns. An existing file is truncated, which lets a test rewrite an asset.
    std::ofstream(file) << text;
}

std::vector<std::string>& Linker::Seen() {
    // One list for the whole process, made on first use. It outlives each world, so a test clears
    // it before the copying it wants to record.
    static std::vector<std::string> seen;
    return seen;
}

// The constant exists so that the registration runs as a static initialiser. Stormy is 4, so a
// value is not the name's place in the list.
[[maybe_unused]] const bool weatherRegistered =
    RegisterEnum<Weather>("Tests.Scenes.Weather", {{"Sunny", 0}, {"Stormy", 4}});

void Unloader::Awake() {
    Resources::UnloadUnusedAssets();
}

}  // namespace platform::testing

using namespace platform::testing;

PLATFORM_REGISTER(Stats, "Tests.Scenes.Stats") {
    type.Field("level", &Stats::level).Field("tags", &Stats::tags);
}

PLATFORM_REGISTER(Everything, "Tests.Scenes.Everything") {
    type.Field("flag", &Everything::flag).Field("count", &Everything::count);
    type.Field("speed", &Everything::speed).Field("label", &Everything::label);
    type.Field("weather", &Everything::weather).Field("size", &Everything::size);
    type.Field("offset", &Everything::offset).Field("plane", &Everything::plane);
    type.Field("tint", &Everything::tint).Field("turn", &Everything::turn);
    type.Field("stats", &Everything::stats).Field("history", &Everything::history);
    type.Field("numbers", &Everything::numbers);
}

PLATFORM_REGISTER(Settings, "Tests.Scenes.Settings") {
    type.Field("speed", &Settings::speed).Field("label", &Settings::label);
    type.Field("model", &Settings::model);
}

PLATFORM_REGISTER(OtherSettings, "Tests.Scenes.OtherSettings") {}

PLATFORM_REGISTER(PanelTransform, "Tests.Scenes.PanelTransform") {
    type.Field("size", &PanelTransform::size);
}

PLATFORM_REGISTER(Linker, "Tests.Scenes.Linker") {
    type.Field("target", &Linker::target).Field("peer", &Linker::peer);
    type.Field("place", &Linker::place).Field("probe", &Linker::probe);
    type.Field("list", &Linker::list).Field("prefab", &Linker::prefab);
    type.Field("prefabProbe", &Linker::prefabProbe).Field("settings", &Linker::settings);
}

PLATFORM_REGISTER(Unloader, "Tests.Scenes.Unloader") {}
