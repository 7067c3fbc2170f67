#include "Core/Presets/VeloRenderingManager.h"

#include <wx/intl.h>

#include <algorithm>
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
    if (observer != nullptr)
        m_Observers.push_back(observer);
}

void VeloRenderingManager::RemoveObserver(IObserverRenderingManager* observer) {
    const auto found = std::find(m_Observers.begin(), m_Observers.end(), observer);
    if (observer != nullptr && found != m_Observers.end())
        m_Observers.erase(found);
}

void VeloRenderingManager::NotifyObservers() {
    // An observer may remove itself while it is told.
    const std::vector<IObserverRenderingManager*> observers = m_Observers;
    for (IObserverRenderingManager* observer : observers)
        observer->OnRenderingManagerChanged();
}

void VeloRenderingManager::SetContextColorSet(const ColorSetEntry& entry) {
    m_HasContextColorSet = true;
    m_CurrentColorSet = entry;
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
