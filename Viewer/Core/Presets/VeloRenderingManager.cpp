/*
 * Keeps the one process-wide instance in a function-local static pointer that GetInstance fills on
 * demand, DestroyInstance empties and HasInstance inspects without creating anything. The context
 * colour set and the anatomic classes are stored as copies, each with a flag telling that it was
 * set. Storing them notifies nobody; observers hear only from NotifyObservers.
 */
#include "Core/Presets/VeloRenderingManager.h"

#include <wx/intl.h>

#include <memory>

namespace {

std::unique_ptr<VeloRenderingManager>& Instance() {
    static std::unique_ptr<VeloRenderingManager> instance;
    return instance;
}

} // namespace

std::string GetContextColorSetKey() {
    return "00CTX00";
}

wxString GetContextColorSetLabel() {
    return wxGetTranslation(wxS("visu color set"));
}

VeloRenderingManager& VeloRenderingManager::GetInstance() {
    std::unique_ptr<VeloRenderingManager>& instance = Instance();
    // After DestroyInstance the next call builds a fresh manager without path, observers or stored
    // classes, and references taken earlier no longer refer to a living object.
    if (!instance)
        instance.reset(new VeloRenderingManager());
    return *instance;
}

void VeloRenderingManager::DestroyInstance() {
    Instance().reset();
}

bool VeloRenderingManager::HasInstance() {
    return Instance() != nullptr;
}

void VeloRenderingManager::AddObserver(IObserverRenderingManager* observer) {
    m_Observers.Add(observer);
}

void VeloRenderingManager::RemoveObserver(IObserverRenderingManager* observer) {
    m_Observers.Remove(observer);
}

void VeloRenderingManager::NotifyObservers() {
    m_Observers.Notify([](IObserverRenderingManager& observer) { observer.OnRenderingManagerChanged(); });
}

void VeloRenderingManager::SetContextColorSet(const ColorSetEntry& entry) {
    m_HasContextColorSet = true;
    m_CurrentColorSet = entry;
    // Label and key are replaced after the whole entry is copied, since the copy would otherwise
    // bring back the caller's own.
    m_CurrentColorSet.label = GetContextColorSetLabel().utf8_string();
    m_CurrentColorSet.key = GetContextColorSetKey();
}

void VeloRenderingManager::SetAnatomicClasses(const VeloParam3DClasses& classes) {
    m_AnatomicClasses = classes;
    m_HasAnatomicClasses = true;
}

bool VeloRenderingManager::GetAnatomicClasses(VeloParam3DClasses& classes) const {
    if (!m_HasAnatomicClasses) {
        return false;
    }
    classes = m_AnatomicClasses;
    return true;
}
