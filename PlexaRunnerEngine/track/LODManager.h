#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/LODElement.h"
#include "PlexaRunnerEngine/track/PerformanceChecker.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"

namespace PlexaRunnerEngine {

// Switches its elements to the band of their camera distance in a timed loop, at most one
// switch per frame, then samples the performance checker. T is the element type; Manager is
// the concrete manager, whose singleton state this is.
template <class T, class Manager>
class LODManager : public Singleton<Manager> {
    PLATFORM_TYPE(LODManager, Singleton<Manager>)

  public:
    // Seconds after each performance check.
    float TimeBetweenChecks = 2.f;
    bool CheckAllElementsOnEveryCheck = false;
    platform::Ref<PlexaRunnerEngine::PerformanceChecker> PerformanceChecker;
    // None until `Init`.
    std::optional<std::vector<platform::Ref<T>>> LODElements;
    bool IsStarted = false;

    bool IsInitialized() const { return isInitialized; }

    // Does not stop a running process.
    virtual void Init(bool /*forceInit*/) {
        isInitialized = true;
        LODElements.emplace();
        IsStarted = false;
        if (PerformanceChecker) PerformanceChecker->Init();
    }
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    void OnDestroy() override {
        this->StopAllRoutines();
        Singleton<Manager>::OnDestroy();
    }
    virtual void BindEvents() {
        enabledToken = LODElement::OnLODElementEnabled.Subscribe(
            this, [this](LODElement* element) { HandleOnLODElementEnabled(element); });
        disabledToken = LODElement::OnLODElementDisabled.Subscribe(
            this, [this](LODElement* element) { HandleOnLODElementDisabled(element); });
    }
    virtual void UnBindEvents() {
        LODElement::OnLODElementEnabled.Unsubscribe(enabledToken);
        LODElement::OnLODElementDisabled.Unsubscribe(disabledToken);
    }
    virtual void StartLODProcess() {
        IsStarted = true;
        this->StartRoutine(LODProcess());
    }
    virtual void FinishLODProcess() {
        IsStarted = false;
        this->StopAllRoutines();
    }
    virtual platform::Routine LODProcess() {
        IsStarted = true;
        co_await platform::WaitForSeconds{0.5};
        while (IsStarted) {
            if (CheckAllElementsOnEveryCheck) {
                SortList();
                co_await platform::EndOfFrame{};
            }
            const size_t count = LODElements ? LODElements->size() : 0;
            for (size_t i = 0; i < count; ++i) {
                T* element = ElementAt(i);
                // The next switch waits for the next frame: one band change per frame.
                if (element && element->ApplyCorrectLOD()) co_await platform::NextFrame{};
            }
            co_await platform::EndOfFrame{};
            CheckPerformance();
            co_await platform::WaitForSeconds{TimeBetweenChecks};
        }
        co_await platform::NextFrame{};
    }
    virtual T* GetElement(const std::string& elementId) const {
        if (elementId.empty() || !LODElements) return nullptr;
        for (const auto& element : *LODElements)
            if (element && !element->Id.empty() && element->Id == elementId) return element.Get();
        return nullptr;
    }
    virtual void AddElement(T* element, bool autoSortOnFinish) {
        if (element && isInitialized)
            AddElementToLODLevel(element, element->GetCorrectLODIndex(), autoSortOnFinish);
    }
    virtual void AddElementList(const std::vector<T*>& list, bool autoSortOnFinish) {
        if (list.empty() || !isInitialized) return;
        for (T* element : list) AddElement(element, false);
        if (autoSortOnFinish) SortList();
    }
    // The element when it was registered and is now removed.
    virtual T* RemoveElement(T* element) {
        if (!element || !isInitialized || !LODElements) return nullptr;
        auto found = std::find_if(LODElements->begin(), LODElements->end(),
                                  [element](const auto& known) { return known.Get() == element; });
        if (found == LODElements->end()) return nullptr;
        LODElements->erase(found);
        return element;
    }
    // The elements actually removed; none when none was.
    virtual std::optional<std::vector<T*>> RemoveElementList(const std::vector<T*>& list) {
        std::vector<T*> removed;
        for (T* element : list)
            if (RemoveElement(element)) removed.push_back(element);
        if (removed.empty()) return std::nullopt;
        return removed;
    }
    virtual void SortList() {
        if (!isInitialized || !LODElements) return;
        std::stable_sort(
            LODElements->begin(), LODElements->end(),
            [](const auto& a, const auto& b) { return a && (!b || a->CompareTo(b.Get()) < 0); });
    }
    // Every element shares one list, whatever its band.
    virtual void AddElementToLODLevel(T* element, int /*LODLevel*/, bool autoSortOnFinish) {
        if (!element || !isInitialized) return;
        if (!LODElements) LODElements.emplace();
        LODElements->push_back(platform::Ref<T>(element));
        if (autoSortOnFinish) SortList();
    }

    bool CheckPerformance() {
        return PerformanceChecker ? PerformanceChecker->CheckPerformance() : false;
    }
    void HandleOnLODElementEnabled(LODElement* element) {
        T* typed = dynamic_cast<T*>(element);
        if (!isInitialized || !typed) return;
        AddElement(typed, true);
        if (PerformanceChecker) typed->ApplyPriority(PerformanceChecker->GetCurrentPriority());
    }
    void HandleOnLODElementDisabled(LODElement* element) {
        if (isInitialized) RemoveElement(dynamic_cast<T*>(element));
    }

  private:
    // A pass keeps the count taken at its start; what has gone since reads none.
    T* ElementAt(size_t index) const {
        if (LODElements && index < LODElements->size()) return (*LODElements)[index].Get();
        platform::Log::Error("[LODManager] The element list became shorter during a pass");
        return nullptr;
    }

    bool isInitialized = false;
    int enabledToken = 0;
    int disabledToken = 0;
};

}  // namespace PlexaRunnerEngine
