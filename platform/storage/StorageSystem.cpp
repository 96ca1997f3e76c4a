/*
 * Ties preferences and file access to the engine's life. An empty data folder leaves open_ false,
 * which turns the later hooks and the destructor into no-ops.
 */
#include "platform/storage/StorageSystem.h"

#include "platform/loop/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(StorageSystem, 1000);

StorageSystem::~StorageSystem() {
    // Close flushes too, which covers changes made after the quit hook ran.
    if (open_) Prefs::Close();
}

void StorageSystem::OnEngineStart(Engine& engine) {
    const auto& folder = engine.options().dataFolder;
    if (folder.empty()) return;
    Prefs::Open(folder);
    Files::SetRoot(folder);
    open_ = true;
}

void StorageSystem::OnEndOfFrame() {
    if (open_ && Prefs::IsDirty()) Prefs::Flush();
}

void StorageSystem::OnApplicationQuit() {
    if (open_) Prefs::Flush();
}

}  // namespace platform
