#pragma once

namespace VeloCore {

// What the application manager asks of the snapshot manager after a patient dialog, a slicing or an
// export: to tell its listeners of the snapshots that came. Snapshots themselves come with the gallery;
// until then there are none to tell of. A process-wide object made on first use. GUI thread.
class SnapshotManager {
public:
    static SnapshotManager& GetInstance();

    // Tells the listeners of the pending snapshots; answers how many there were.
    int PublishPending();
    // Reads the snapshot folder again when it exists.
    void RefreshFromFolder();

    int GetPublishCount() const { return m_Published; }

private:
    SnapshotManager() = default;

    int m_Published = 0;
};

} // namespace VeloCore
