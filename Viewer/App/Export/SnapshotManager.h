#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace VeloCore {

// The snapshot manager as the application manager and the views reach it: telling its listeners of the
// snapshots that came, taking a screenshot file as a snapshot, registering printed images, and storing
// the reviewed images. The snapshot store and the gallery come with their own work; until then the
// manager keeps what it is handed, in order: a snapshot's file stays where it was written. A
// process-wide object made on first use. GUI thread.
class SnapshotManager {
public:
    // What StoreReview was handed.
    struct StoredReview {
        wxString stackFile, stackDocument, firstFile, firstDocument, secondFile, secondDocument;
    };

    static SnapshotManager& GetInstance();

    // Tells the listeners of the pending snapshots; answers how many there were.
    int PublishPending();
    // Reads the snapshot folder again when it exists.
    void RefreshFromFolder();
    // False at once when the file does not exist; otherwise the file is taken as a snapshot.
    bool AddSnapshot(wxFileName& file, bool tellListeners);
    // An image written for a print, kept with the snapshots.
    void RegisterImage(const std::string& path);
    // False when the stack file is not one of the snapshots.
    bool StoreReview(const wxFileName& stackFile, const wxString& stackDocument, const wxFileName& firstFile,
                     const wxString& firstDocument, const wxFileName& secondFile,
                     const wxString& secondDocument);

    int GetPublishCount() const { return m_Published; }
    const std::vector<std::string>& GetSnapshots() const { return m_Snapshots; }
    const std::vector<std::string>& GetRegisteredImages() const { return m_Registered; }
    const std::vector<StoredReview>& GetStoredReviews() const { return m_Reviews; }
    void Clear();

private:
    SnapshotManager() = default;

    int m_Published = 0;
    std::vector<std::string> m_Snapshots;
    std::vector<std::string> m_Registered;
    std::vector<StoredReview> m_Reviews;
};

} // namespace VeloCore
