#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace PlexaRunnerEngine {

// Converts between authored component lists and record lists. TComponent implements
// ISerializableComponent<TData>.
class SerializableUtils {
  public:
    SerializableUtils() = delete;

    // The records of the present components, in order.
    template <class TData, class TComponent>
    static std::vector<std::shared_ptr<TData>> SerializeList(
        const std::vector<platform::Ref<TComponent>>& listToSerialize) {
        std::vector<std::shared_ptr<TData>> records;
        records.reserve(listToSerialize.size());
        for (const auto& component : listToSerialize)
            if (component) records.push_back(component->ToData());
        return records;
    }

    // Fits the components to the records: present ones take their record, destroyed ones and
    // those past the end are made anew under `parent`; components past the records stay. An
    // empty record list leaves the components alone and gives a new empty list.
    template <class TComponent, class TData>
    static std::vector<platform::Ref<TComponent>> DeserializeList(
        const std::vector<std::shared_ptr<TData>>& dataList,
        std::vector<platform::Ref<TComponent>>& elementsList, platform::Transform* parent,
        const std::string& elementName) {
        if (dataList.empty()) return {};
        const size_t existing = elementsList.size();
        for (size_t i = 0; i < dataList.size(); ++i) {
            std::string name = elementName + std::to_string(i);
            if (i >= existing) {
                if (TComponent* made = InstantiateElement<TComponent>(dataList[i], parent, name))
                    elementsList.push_back(made);
            } else if (elementsList[i]) {
                elementsList[i]->FromData(dataList[i]);
            } else {
                elementsList[i] = InstantiateElement<TComponent>(dataList[i], parent, name);
            }
        }
        return elementsList;
    }

    // A new object named `elementName` under `parent` whose new component takes the record;
    // null for no record.
    template <class TComponent, class TData>
    static TComponent* InstantiateElement(const std::shared_ptr<TData>& data,
                                          platform::Transform* parent,
                                          const std::string& elementName) {
        if (!data) return nullptr;
        platform::GameObject* element = platform::GameObject::Create(elementName);
        if (parent) element->transform()->SetParent(parent, false);
        auto* component = element->AddComponent<TComponent>();
        component->FromData(data);
        return component;
    }
};

}  // namespace PlexaRunnerEngine
