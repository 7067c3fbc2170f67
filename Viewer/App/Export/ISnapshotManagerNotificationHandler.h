#pragma once

#include "FileUtils/XmlStream.h"

#include <wx/filename.h>

namespace VeloCore {

// What the snapshot manager tells the tab's gallery of each change of its table. Files are full paths,
// overlays the overlay side-file texts. GUI thread.
class ISnapshotManagerNotificationHandler {
public:
    virtual ~ISnapshotManagerNotificationHandler() = default;

    // A file came into the table (or is announced again by NotifyAll).
    virtual void OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream& overlay) = 0;
    // The localizer (possibly an empty path) belongs to the cross-section image.
    virtual void OnFilesLinked(const wxFileName& image, const wxFileName& localizer) = 0;
    virtual void OnSnapshotRemoved(const wxFileName& file) = 0;
    virtual void OnSnapshotsCleared() = 0;
    // A picture to review: a cross section with its localizers, or a snapshot with five empty values.
    virtual void OnReview(const wxFileName& image, const Portability::XmlStream& imageOverlay,
                          const wxFileName& localizer1, const Portability::XmlStream& overlay1,
                          const wxFileName& localizer2, const Portability::XmlStream& overlay2) = 0;
    virtual void OnOverlayChanged(const wxFileName& file, const Portability::XmlStream& overlay) = 0;
};

} // namespace VeloCore
