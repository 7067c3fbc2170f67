#include "App/Export/SnapshotManager.h"

#include <algorithm>

namespace VeloCore {

SnapshotManager& SnapshotManager::GetInstance() {
    static SnapshotManager manager;
    return manager;
}

int SnapshotManager::PublishPending() {
    ++m_Published;
    return 0;
}

void SnapshotManager::RefreshFromFolder() {}

bool SnapshotManager::AddSnapshot(wxFileName& file, bool) {
    if (!file.FileExists())
        return false;
    m_Snapshots.emplace_back(file.GetFullPath().utf8_str());
    return true;
}

void SnapshotManager::RegisterImage(const std::string& path) {
    m_Registered.push_back(path);
}

bool SnapshotManager::StoreReview(const wxFileName& stackFile, const wxString& stackDocument,
                                  const wxFileName& firstFile, const wxString& firstDocument,
                                  const wxFileName& secondFile, const wxString& secondDocument) {
    const std::string stack(stackFile.GetFullPath().utf8_str());
    if (std::find(m_Snapshots.begin(), m_Snapshots.end(), stack) == m_Snapshots.end())
        return false;
    m_Reviews.push_back({stackFile.GetFullPath(), stackDocument, firstFile.GetFullPath(), firstDocument,
                         secondFile.GetFullPath(), secondDocument});
    return true;
}

void SnapshotManager::Clear() {
    m_Snapshots.clear();
    m_Registered.clear();
    m_Reviews.clear();
}

} // namespace VeloCore
