/*
 * Registers the five text fields with the platform's type system and fills them from a record; the
 * opposite copy is the template ToDataObject.
 */
#include "PlexaRunnerEngine/data/DataComponent.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DataComponent, "PlexaRunnerEngine.DataComponent") {
    using PlexaRunnerEngine::DataComponent;
    type.Field("Id", &DataComponent::Id);
    type.Field("Name", &DataComponent::Name);
    type.Field("Description", &DataComponent::Description);
    type.Field("PrefabPath", &DataComponent::PrefabPath);
    type.Field("ImagePath", &DataComponent::ImagePath);
}

namespace PlexaRunnerEngine {

void DataComponent::FromDataObject(const DataObject* dataObject) {
    if (!dataObject) return;
    // All five are overwritten, empty texts included, so nothing authored earlier shows through.
    Id = dataObject->Id;
    Name = dataObject->Name;
    Description = dataObject->Description;
    PrefabPath = dataObject->PrefabPath;
    ImagePath = dataObject->ImagePath;
}

}  // namespace PlexaRunnerEngine
