#pragma once

#include "FileUtils/XmlStream.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class wxXmlNode;

namespace VeloCore {

class ISnapshotManagerNotificationHandler;

// The pictures of the open analysis that the tab's gallery shows: plain snapshots (screenshots of a
// view) and cross sections (a slice image with up to two localizer images), each stored as an object of
// the current data source. The table keeps, per stored file (by its full path, case counting), its
// overlay side-file text, the UID of the data-source object it belongs to and its kind; the links tie
// each cross-section image to its localizer slots (also empty ones). Every change is told to the one
// notification handler (none: nothing is told). Refusals of the data source are shown in a message box
// naming the reason. A process-wide object made on first use; GUI thread only.
class SnapshotManager {
public:
    enum SnapshotKind { Snapshot = 0, CrossSectionImage = 1, Localizer = 2 };
    struct SnapshotEntry {
        Portability::XmlStream overlay;
        wxString uid;
        int kind = Snapshot;
    };
    using EntryMap = std::map<wxString, SnapshotEntry>;
    using LinkMap = std::multimap<wxString, wxString>;

    static SnapshotManager& GetInstance();
    virtual ~SnapshotManager();
    SnapshotManager(const SnapshotManager&) = delete;
    SnapshotManager& operator=(const SnapshotManager&) = delete;

    // A picture of a view that could not be written where it is made before it is stored (the
    // temporary folder's disk full): the message box says it was not stored, with the folder and the
    // system's reason (`why`), and the same is logged as an error.
    static void ShowNotStored(const wxString& why);
    // The same with another heading: a series of slices, a print, that could not be written.
    static void ShowNotStored(const wxString& why, const wxString& heading);
    // The same for other work, the box under its caption (a print's under "Print").
    static void ShowNotDone(const wxString& why, const wxString& heading, const wxString& caption);

    // Not owned; the gallery panel sets itself once.
    void SetNotificationHandler(ISnapshotManagerNotificationHandler* handler) { m_Handler = handler; }

    // Adds the analysis' cross sections (readable files only; links always) and its snapshots, keeping
    // what the table holds; one that cannot be read is left out alone. Tells nothing. True when every
    // data-source call succeeded.
    bool Load(const wxString& analysisUid);
    // Announces every entry in the order the entries came, each followed by its links.
    void NotifyAll();
    // Stores the file as a snapshot of the analysis; on success the given file is deleted and the
    // argument names the stored one. False for an unreadable file, a refusal (shown) or a failed query
    // of the stored file.
    bool CreateSnapshot(wxFileName& file, bool notify);
    // Stores the image with its localizers as a cross section; on success the given files are deleted
    // and the arguments hold the stored files and overlays. The new cross section's UID; empty when
    // nothing was created.
    wxString CreateCrossSectionXray3D(wxFileName& image, Portability::XmlStream& imageOverlay,
                                      wxFileName& localizer1, Portability::XmlStream& overlay1,
                                      wxFileName& localizer2, Portability::XmlStream& overlay2, bool notify);
    // Stores the secondary-capture companions of the cross section of the sibling UID; on success the
    // folders of the first companion and of each localizer's first file are removed when empty. Never in
    // the table, never told.
    bool CreateCrossSectionSC(const wxString& siblingUid, const std::vector<wxFileName>& files,
                              const std::vector<wxFileName>& localizer1Files,
                              const std::vector<wxFileName>& localizer2Files);
    // Replaces the cross section of the image's entry with the six values and takes the stored overlays
    // back; false for an image without entry, a refusal (shown) or a failed re-read.
    bool UpdateCrossSection(const wxFileName& image, const Portability::XmlStream& imageOverlay,
                            const wxFileName& localizer1, const Portability::XmlStream& overlay1,
                            const wxFileName& localizer2, const Portability::XmlStream& overlay2);
    // Asks the handler to review the picture the file belongs to (a localizer: its whole cross section).
    void Review(const wxFileName& file);
    void ReviewLastCrossSection();
    // Deletes the data-source object of the file's entry and removes the entry of every file the data
    // source removed (announcing each, the asked file only with notifySelf). True when something was
    // removed and every removed file had an entry.
    bool Delete(const wxFileName& file, bool notifySelf, bool force);
    // Deletes every entry's object and empties the table without telling.
    bool DeleteAll();
    // Empties the table and the links; nothing at all on an empty table.
    void Clear(bool notify);
    // The pictures stored here since the analysis was loaded go with the analysis it is stored as now
    // (another viewer's stored the one loaded meanwhile), and so do the pictures stored from now on.
    // True when each went (a data source that cannot file them anew keeps them where they are).
    bool MoveStoredHereTo(const wxString& analysisUid);
    // The pictures stored here since the analysis was loaded.
    const std::vector<wxString>& GetStoredHere() const { return m_StoredHere; }

    // "Links" (version 1.0) with a "Link" per link; the caller owns it.
    std::unique_ptr<wxXmlNode> GetLinksXml() const;
    // "ScreenShots" (version 1.1) with a "ScreenShot" per entry, each overlay written into a new file of
    // the run's print folder (which outlives the viewer for the print program), each file written added
    // to `written` when given; the caller owns it.
    std::unique_ptr<wxXmlNode> GetScreenShotsXml(std::vector<std::string>* written = nullptr) const;

    const EntryMap& GetEntries() const { return m_Entries; }
    const LinkMap& GetLinks() const { return m_Links; }
    const wxString& GetAnalysisUid() const { return m_AnalysisUid; }
    const wxFileName& GetLastCrossSectionImage() const { return m_LastCrossSectionImage; }
    // How often NotifyAll ran: start-up re-announces the table after each load.
    int GetNotifyAllCount() const { return m_NotifyAllCount; }

private:
    SnapshotManager();

    // A path already in the table keeps its entry and its place.
    void AddEntry(const wxFileName& file, const Portability::XmlStream& overlay, const wxString& uid, int kind);
    void EraseEntry(EntryMap::iterator entry);
    // The files the data source removed for the entry's object.
    std::vector<wxFileName> DeleteEntry(const wxString& path, const SnapshotEntry& entry);
    // What the data source refused: a picture of the gallery (a snapshot, a cross section), the
    // companions of a cross section, the update of one.
    enum class Refusal { Picture, Companions, Update };
    // The message box of a refusal, naming the data source's reason and its place's answer (for a
    // picture, headed by its not being stored), and the same logged as an error.
    static void ShowDataSourceError(Refusal refusal);

    EntryMap m_Entries;
    // The entries' paths in the order they came.
    std::vector<wxString> m_Order;
    LinkMap m_Links;
    ISnapshotManagerNotificationHandler* m_Handler = nullptr;
    wxString m_AnalysisUid;
    // The data-source objects of the pictures stored here since the analysis was loaded.
    std::vector<wxString> m_StoredHere;
    wxFileName m_LastCrossSectionImage;
    int m_NotifyAllCount = 0;
};

} // namespace VeloCore
