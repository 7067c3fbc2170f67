#include "App/Export/SnapshotManager.h"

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

} // namespace VeloCore
