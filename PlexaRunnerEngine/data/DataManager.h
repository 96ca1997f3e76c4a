#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class ISerializable;

// The scene's data sets: the data controllers on its object and below, filed by kind number.
// Managers ask it for the controller of their kind and read its text; the owners of the
// settings (kind 0) and the player record (kind 4) hand their records back to be stored.
class DataManager : public platform::Behaviour {
    PLATFORM_TYPE(DataManager, platform::Behaviour)

  public:
    // None until the controllers are filed.
    std::optional<std::map<int, platform::Ref<DataController>>> DataControllers;
    bool IsLogEnabled = true;

    bool IsInitialized() const { return isInitialized_; }
    void SetIsInitialized(bool initialized) { isInitialized_ = initialized; }

    virtual void Init(bool forceLoad);
    virtual void LoadDataControllers(bool forceLoad);
    virtual void InitDataControllers(bool forceLoad);
    virtual void InitController(int controllerType, bool forceLoad);
    // Null when no controller has that kind.
    virtual DataController* GetDataController(int controllerType);
    virtual void SaveAllData();
    // Sets the record's text on the controller of that kind and stores it; nothing for no
    // record or no controller.
    virtual void SaveNewDataByController(int controllerType, const ISerializable* dataToSave);
    virtual void SetNewDataByController(int controllerType, const ISerializable* newData);
    virtual void SaveDataByController(int controllerType);

    // The same, addressed by either kind enumeration.
    template <class Kind>
    requires std::is_enum_v<Kind> DataController* GetDataController(Kind controllerType) {
        return GetDataController(static_cast<int>(controllerType));
    }
    template <class Kind>
    requires std::is_enum_v<Kind>
    void SaveNewDataByController(Kind controllerType, const ISerializable* dataToSave) {
        SaveNewDataByController(static_cast<int>(controllerType), dataToSave);
    }

    void Log(std::string_view message) const;

  private:
    bool isInitialized_ = false;
};

}  // namespace PlexaRunnerEngine
