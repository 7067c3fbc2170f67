/*
 * Keeps a table of the current analysis's pictures in step with the data source and tells one
 * handler about changes. A picture is stored, updated or deleted in the source first; the table
 * and then the handler follow from what the source answered. Entries are keyed by full path, with
 * m_Order holding the order of arrival and m_Links the localizers of an image. Load sets the
 * analysis under which later pictures are stored and fills the table silently; NotifyAll then
 * replays the table to the handler. The uids stored since are remembered so that MoveStoredHereTo
 * can carry those pictures to another analysis.
 */
#include "App/Export/SnapshotManager.h"

#include "App/Export/ExportXml.h"
#include "App/Export/ISnapshotManagerNotificationHandler.h"

#include "Core/Application/AppManager.h"
#include "Core/Images/DCMReaderGeneric.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/Overlays/OverlaySideFile.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdio>

namespace VeloCore {
namespace {

// Asked for anew in each operation and not kept. It can be null, which the callers test for.
IOWrapper::IOWrapperBase* Source() {
    return IOWrapperManager::Instance().GetWrapper();
}

// The name test turns away a path that names only a folder. An invalid or empty name is simply not
// readable, which is how a cross section without localizers passes through the code below.
bool IsReadable(const wxFileName& file) {
    return file.IsOk() && !file.GetFullName().empty() && file.FileExists() && file.IsFileReadable();
}

// A name that is invalid or has no file is passed over, so callers may hand in absent localizers
// unchecked.
void RemoveFile(const wxFileName& file) {
    if (file.IsOk() && file.FileExists())
        std::remove(file.GetFullPath().utf8_str());
}

// A warning box without parent, centred on the screen.
void ShowWarning(const wxString& text, const wxString& caption) {
    wxMessageDialog box(nullptr, text, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE);
    box.ShowModal();
}

// Removes the folder that holds the file when nothing is left in it.
void RemoveFolderOf(const wxFileName& file) {
    const wxString folder = file.GetPath();
    // No look inside is needed: removing a directory fails while it still holds files, so a folder
    // in use stays.
    if (!folder.empty() && wxDir::Exists(folder))
        wxRmdir(folder);
}


// A record of this stack kept alive (no holder destroys it) holding the six values.
void Fill(IOWrapper::DataCrossSectionXray3D& record, const wxFileName& image, const Portability::XmlStream& imageOverlay,
          const wxFileName& localizer1, const Portability::XmlStream& overlay1, const wxFileName& localizer2,
          const Portability::XmlStream& overlay2) {
    record.SetKeepAlive();
    record.SetImageFileName(image);
    record.SetImageOverlay(imageOverlay);
    record.SetLocalizer1FileName(localizer1);
    record.SetLocalizer1Overlay(overlay1);
    record.SetLocalizer2FileName(localizer2);
    record.SetLocalizer2Overlay(overlay2);
}

} // namespace

SnapshotManager& SnapshotManager::GetInstance() {
    static SnapshotManager manager;
    return manager;
}

SnapshotManager::SnapshotManager() = default;
SnapshotManager::~SnapshotManager() = default;

// A path already in the table keeps its first overlay, uid and kind, and is not listed a second
// time in m_Order. The two containers thus hold the same paths, which NotifyAll relies on.
void SnapshotManager::AddEntry(const wxFileName& file, const Portability::XmlStream& overlay, const wxString& uid,
                               int kind) {
    if (m_Entries.emplace(file.GetFullPath(), SnapshotEntry{overlay, uid, kind}).second)
        m_Order.push_back(file.GetFullPath());
}

// The order list goes first because its search reads the key through the iterator, which the erase
// from the map makes invalid.
void SnapshotManager::EraseEntry(EntryMap::iterator entry) {
    m_Order.erase(std::remove(m_Order.begin(), m_Order.end(), entry->first), m_Order.end());
    m_Entries.erase(entry);
}

// Reads the source's error code and text at the time of the call, so it belongs directly after the
// refused operation, before the source is asked for anything else.
void SnapshotManager::ShowDataSourceError(Refusal refusal) {
    IOWrapper::IOWrapperBase* source = Source();
    const int code = source != nullptr ? source->GetErrorCode() : 0;
    const bool update = refusal == Refusal::Update;
    wxString text;
    switch (code) {
    case IOWrapper::IOWrapperBase::PathTooLong:
        text = wxGetTranslation("Object path too long");
        break;
    case IOWrapper::IOWrapperBase::WriteAccessDenied:
        text = wxGetTranslation("Write access denied");
        break;
    case IOWrapper::IOWrapperBase::NotEnoughSpace:
        text = wxGetTranslation("Not enough space");
        break;
    default:
        text = update ? wxGetTranslation("Object can not be updated") : wxGetTranslation("Object can not be created");
        break;
    }
    // The place's own answer (the file and the file system's words) follows the reason.
    const wxString place = source != nullptr ? source->GetErrorText() : wxString();
    // The box and the log get separate texts: the box puts the place on a line of its own, the log
    // keeps one line, as in "Not enough space: <place>".
    wxString logged = text;
    if (!place.empty()) {
        text += "\n" + place;
        logged += ": " + place;
    }
    // A picture the gallery would have shown is gone unless the user is told it was not kept.
    if (refusal == Refusal::Picture) {
        const wxString heading = wxGetTranslation("The snapshot was not stored.");
        text = heading + "\n" + text;
        logged = heading + " " + logged;
    }
    // Logged before the box opens, since the box blocks until the user closes it. The converted
    // text lives until the end of this statement, long enough for the call.
    AppManager::GetInstance().Log(1, "SnapshotManager: %s", static_cast<const char*>(logged.utf8_str()));
    ShowWarning(text, wxGetTranslation("Warning"));
}

void SnapshotManager::ShowNotStored(const wxString& why) {
    ShowNotStored(why, wxGetTranslation("The snapshot was not stored."));
}

void SnapshotManager::ShowNotStored(const wxString& why, const wxString& heading) {
    ShowNotDone(why, heading, wxGetTranslation("Warning"));
}

void SnapshotManager::ShowNotDone(const wxString& why, const wxString& heading, const wxString& caption) {
    AppManager::GetInstance().Log(1, "SnapshotManager: %s %s", static_cast<const char*>(heading.utf8_str()),
                                  static_cast<const char*>(why.utf8_str()));
    ShowWarning(heading + "\n" + why, caption);
}

// Adds to the table without emptying it first and without calling the handler. False does not mean
// that nothing was loaded: entries read before or after a failure stay in the table.
bool SnapshotManager::Load(const wxString& analysisUid) {
    // Compared before the new uid is taken over. Loading the same analysis again keeps the list of
    // pictures stored here, so they can still be moved later.
    if (analysisUid != m_AnalysisUid)
        m_StoredHere.clear();
    m_AnalysisUid = analysisUid;
    IOWrapper::IOWrapperBase* source = Source();
    if (source == nullptr)
        return false;
    IOWrapper::UidList crossSections;
    if (!source->GetCrossSectionUIDList(analysisUid, crossSections))
        return false;
    // A cross section one of whose files cannot be read now (its overlay's mode, a share that does not
    // answer; told as the volume opened) is left out alone: the analysis's other pictures show.
    bool ok = true;
    for (const wxString& uid : crossSections) {
        IOWrapper::ClientDataPtr payload;
        if (!source->GetCrossSection(uid, payload)) {
            AppManager::GetInstance().Log(2, "SnapshotManager: the cross section %s cannot be read; it is not shown",
                                          static_cast<const char*>(uid.utf8_str()));
            ok = false;
            continue;
        }
        const IOWrapper::DataCrossSectionXray3D* xray = payload.As<IOWrapper::DataCrossSectionXray3D>();
        // A payload of another kind has no image and localizers to show; it is skipped and does
        // not count as a failure.
        if (xray == nullptr)
            continue;
        // The image is entered before its localizers because m_Order records this sequence and
        // NotifyAll repeats it.
        const wxFileName image = xray->GetImageFileName();
        if (IsReadable(image))
            AddEntry(image, xray->GetImageOverlay(), uid, CrossSectionImage);
        if (IsReadable(xray->GetLocalizer1FileName()))
            AddEntry(xray->GetLocalizer1FileName(), xray->GetLocalizer1Overlay(), uid, Localizer);
        if (IsReadable(xray->GetLocalizer2FileName()))
            AddEntry(xray->GetLocalizer2FileName(), xray->GetLocalizer2Overlay(), uid, Localizer);
        m_Links.emplace(image.GetFullPath(), xray->GetLocalizer1FileName().GetFullPath());
        m_Links.emplace(image.GetFullPath(), xray->GetLocalizer2FileName().GetFullPath());
    }
    IOWrapper::UidList snapshots;
    if (!source->GetSnapshotUIDList(analysisUid, snapshots))
        return false;
    // Plain snapshots come after the cross sections and carry an empty overlay.
    for (const wxString& uid : snapshots) {
        wxFileName file;
        if (!source->GetSnapshotFileName(uid, file)) {
            ok = false;
            continue;
        }
        AddEntry(file, Portability::XmlStream(), uid, Snapshot);
    }
    return ok;
}

void SnapshotManager::NotifyAll() {
    // Counts the calls, also those made while no handler is set.
    ++m_NotifyAllCount;
    if (m_Handler == nullptr)
        return;
    // In the order the pictures came, as the gallery showed them when they were made: a cross section's
    // image, then its first and its second localizer. In the order of their paths (named after their
    // series' UIDs), a new series' localizers had swapped places at its first reopen.
    for (const wxString& path : m_Order) {
        // at() throws for a path the table lacks; AddEntry, EraseEntry and Clear change both
        // containers together so that this does not happen.
        const SnapshotEntry& entry = m_Entries.at(path);
        m_Handler->OnSnapshotAdded(wxFileName(path), entry.overlay);
        // The links go out together with the image, ahead of the localizers that follow it in
        // m_Order. CreateCrossSectionXray3D does it the other way round, so a handler must accept
        // a link to a picture it has not been given yet.
        const auto [first, last] = m_Links.equal_range(path);
        for (auto link = first; link != last; ++link)
            m_Handler->OnFilesLinked(wxFileName(path), wxFileName(link->second));
    }
}

// The argument is both input and result: it names the caller's file and is changed to the stored
// one only when true is returned.
bool SnapshotManager::CreateSnapshot(wxFileName& file, bool notify) {
    IOWrapper::IOWrapperBase* source = Source();
    if (!IsReadable(file) || source == nullptr)
        return false;
    wxString uid;
    if (!source->CreateSnapshot(m_AnalysisUid, file, uid)) {
        ShowDataSourceError(Refusal::Picture);
        return false;
    }
    m_StoredHere.push_back(uid);
    // Only after the source has accepted the picture. A refusal returned above, with the caller's
    // file still in place.
    RemoveFile(file);
    wxFileName stored;
    if (!source->GetSnapshotFileName(uid, stored))
        return false;
    AddEntry(stored, Portability::XmlStream(), uid, Snapshot);
    if (notify && m_Handler != nullptr)
        m_Handler->OnSnapshotAdded(stored, Portability::XmlStream());
    file = stored;
    return true;
}

// An empty result means that nothing was stored. A uid alone does not promise more than the
// storing: when the stored record cannot be read back, the uid is returned while the arguments,
// the table and the handler stay as they were.
wxString SnapshotManager::CreateCrossSectionXray3D(wxFileName& image, Portability::XmlStream& imageOverlay,
                                                   wxFileName& localizer1, Portability::XmlStream& overlay1,
                                                   wxFileName& localizer2, Portability::XmlStream& overlay2,
                                                   bool notify) {
    wxString uid;
    IOWrapper::IOWrapperBase* source = Source();
    if (!IsReadable(image) || source == nullptr)
        return uid;
    // The record lives on this stack: kept alive, no holder destroys it.
    IOWrapper::DataCrossSectionXray3D record;
    Fill(record, image, imageOverlay, localizer1, overlay1, localizer2, overlay2);
    const IOWrapper::ClientDataPtr handle(&record);
    if (!source->CreateCrossSection(m_AnalysisUid, handle, uid)) {
        ShowDataSourceError(Refusal::Picture);
        return wxString();
    }
    m_StoredHere.push_back(uid);
    // The three input files go once the source has accepted the record; after a refusal they are
    // all still there.
    RemoveFile(image);
    RemoveFile(localizer1);
    RemoveFile(localizer2);
    IOWrapper::ClientDataPtr payload;
    if (!source->GetCrossSection(uid, payload))
        return uid;
    const IOWrapper::DataCrossSectionXray3D* stored = payload.As<IOWrapper::DataCrossSectionXray3D>();
    if (stored == nullptr)
        return uid;
    // The arguments are overwritten with what the source holds now. The table must be keyed by
    // these stored paths, because Review, Delete and UpdateCrossSection look pictures up by them.
    image = stored->GetImageFileName();
    imageOverlay = stored->GetImageOverlay();
    localizer1 = stored->GetLocalizer1FileName();
    overlay1 = stored->GetLocalizer1Overlay();
    localizer2 = stored->GetLocalizer2FileName();
    overlay2 = stored->GetLocalizer2Overlay();
    AddEntry(image, imageOverlay, uid, CrossSectionImage);
    // Judged once, so that the table and the handler agree on which localizers exist.
    const bool readable1 = IsReadable(localizer1);
    const bool readable2 = IsReadable(localizer2);
    if (readable1)
        AddEntry(localizer1, overlay1, uid, Localizer);
    if (readable2)
        AddEntry(localizer2, overlay2, uid, Localizer);
    m_Links.emplace(image.GetFullPath(), localizer1.GetFullPath());
    m_Links.emplace(image.GetFullPath(), localizer2.GetFullPath());
    if (notify && m_Handler != nullptr) {
        m_Handler->OnSnapshotAdded(image, imageOverlay);
        if (readable1) {
            m_Handler->OnSnapshotAdded(localizer1, overlay1);
            m_Handler->OnFilesLinked(image, localizer1);
        }
        if (readable2) {
            m_Handler->OnSnapshotAdded(localizer2, overlay2);
            m_Handler->OnFilesLinked(image, localizer2);
        }
    }
    // Without a first localizer on disk the previous image stays the one that
    // ReviewLastCrossSection opens.
    if (localizer1.IsOk() && localizer1.FileExists())
        m_LastCrossSectionImage = image;
    return uid;
}

// Stores a set of files under the current analysis without entering them into the table or telling
// the handler. Of each localizer list only the first file is used.
bool SnapshotManager::CreateCrossSectionSC(const wxString& siblingUid, const std::vector<wxFileName>& files,
                                           const std::vector<wxFileName>& localizer1Files,
                                           const std::vector<wxFileName>& localizer2Files) {
    IOWrapper::IOWrapperBase* source = Source();
    if (source == nullptr)
        return false;
    IOWrapper::DataCrossSectionSC record(siblingUid);
    record.SetKeepAlive();
    record.SetFiles(files);
    if (!localizer1Files.empty())
        record.SetLocalizer1File(localizer1Files.front());
    if (!localizer2Files.empty())
        record.SetLocalizer2File(localizer2Files.front());
    const IOWrapper::ClientDataPtr handle(&record);
    wxString uid;
    if (!source->CreateCrossSection(m_AnalysisUid, handle, uid)) {
        ShowDataSourceError(Refusal::Companions);
        return false;
    }
    m_StoredHere.push_back(uid);
    // The first file of a list stands for the folder of the whole list. The folder goes only if it
    // is empty by now.
    if (!files.empty())
        RemoveFolderOf(files.front());
    if (!localizer1Files.empty())
        RemoveFolderOf(localizer1Files.front());
    if (!localizer2Files.empty())
        RemoveFolderOf(localizer2Files.front());
    return true;
}

// The image must be named by its path in the table, as CreateCrossSectionXray3D hands it back. An
// unknown path or a missing source gives false without a message; a refusal by the source is shown
// in a box.
bool SnapshotManager::UpdateCrossSection(const wxFileName& image, const Portability::XmlStream& imageOverlay,
                                         const wxFileName& localizer1, const Portability::XmlStream& overlay1,
                                         const wxFileName& localizer2, const Portability::XmlStream& overlay2) {
    const auto found = m_Entries.find(image.GetFullPath());
    IOWrapper::IOWrapperBase* source = Source();
    if (found == m_Entries.end() || source == nullptr)
        return false;
    const wxString uid = found->second.uid;
    IOWrapper::DataCrossSectionXray3D record;
    Fill(record, image, imageOverlay, localizer1, overlay1, localizer2, overlay2);
    if (!source->UpdateCrossSection(uid, &record)) {
        ShowDataSourceError(Refusal::Update);
        return false;
    }
    // Read back so that the table and the handler get the names and overlays as stored, not as
    // passed in.
    IOWrapper::ClientDataPtr payload;
    if (!source->GetCrossSection(uid, payload))
        return false;
    const IOWrapper::DataCrossSectionXray3D* stored = payload.As<IOWrapper::DataCrossSectionXray3D>();
    if (stored == nullptr)
        return false;
    const struct {
        wxFileName file;
        Portability::XmlStream overlay;
        int kind;
    } parts[] = {{stored->GetImageFileName(), stored->GetImageOverlay(), CrossSectionImage},
                 {stored->GetLocalizer1FileName(), stored->GetLocalizer1Overlay(), Localizer},
                 {stored->GetLocalizer2FileName(), stored->GetLocalizer2Overlay(), Localizer}};
    for (const auto& part : parts) {
        if (!IsReadable(part.file))
            continue;
        // A known picture only has its overlay replaced and keeps its uid, kind and place in the
        // order. A localizer that is new to the table is appended.
        const auto entry = m_Entries.find(part.file.GetFullPath());
        if (entry != m_Entries.end())
            entry->second.overlay = part.overlay;
        else
            AddEntry(part.file, part.overlay, uid, part.kind);
    }
    // Told for all three parts, also for one that the loop above passed over, so a handler must
    // cope with a name it does not show.
    if (m_Handler != nullptr)
        for (const auto& part : parts)
            m_Handler->OnOverlayChanged(part.file, part.overlay);
    return true;
}

void SnapshotManager::Review(const wxFileName& file) {
    wxBusyCursor busy;
    const auto found = m_Entries.find(file.GetFullPath());
    IOWrapper::IOWrapperBase* source = Source();
    if (found == m_Entries.end() || source == nullptr)
        return;
    IOWrapper::ClientDataPtr payload;
    // Tried for every kind of entry. A localizer carries the uid of its cross section, so
    // reviewing it opens the image with both localizers; a plain snapshot yields no such record
    // and is handled at the end.
    const bool fetched = source->GetCrossSection(found->second.uid, payload);
    if (const IOWrapper::DataCrossSectionXray3D* xray =
            fetched ? payload.As<IOWrapper::DataCrossSectionXray3D>() : nullptr) {
        // The image is read only as a test. If that fails, the user is told and the handler is not
        // called.
        DCMReaderGeneric reader;
        if (!reader.Read(std::string(xray->GetImageFileName().GetFullPath().utf8_str()))) {
            ShowWarning(wxGetTranslation("This kind of image cannot be reviewed"), wxGetTranslation("Gallery"));
            return;
        }
        if (m_Handler != nullptr)
            m_Handler->OnReview(xray->GetImageFileName(), xray->GetImageOverlay(), xray->GetLocalizer1FileName(),
                                xray->GetLocalizer1Overlay(), xray->GetLocalizer2FileName(),
                                xray->GetLocalizer2Overlay());
        return;
    }
    // Reached without a cross section record. Only a snapshot can be shown from its file alone; an
    // image or localizer whose record could not be fetched ends here without effect.
    if (found->second.kind == Snapshot && m_Handler != nullptr)
        m_Handler->OnReview(file, Portability::XmlStream(), wxFileName(), Portability::XmlStream(), wxFileName(),
                            Portability::XmlStream());
}

// The file may have been deleted since it was remembered, hence the test on disk; Clear resets the
// name.
void SnapshotManager::ReviewLastCrossSection() {
    if (m_LastCrossSectionImage.IsOk() && m_LastCrossSectionImage.FileExists())
        Review(m_LastCrossSectionImage);
}

// Works on the data source only and returns the files it removed; taking them out of the table is
// left to Delete and DeleteAll. An empty result covers a missing source, a refusal and a
// localizer.
std::vector<wxFileName> SnapshotManager::DeleteEntry(const wxString& path, const SnapshotEntry& entry) {
    std::vector<wxFileName> removed;
    IOWrapper::IOWrapperBase* source = Source();
    if (source == nullptr)
        return removed;
    if (entry.kind == Snapshot) {
        if (source->DeleteSnapshot(entry.uid))
            removed.emplace_back(path);
        return removed;
    }
    if (entry.kind != CrossSectionImage)
        return removed;
    bool ok = true;
    wxString child;
    // The child goes before the cross section it belongs to. Its files are collected separately
    // and are not part of the result, and a failure here does not keep the parent from being
    // tried.
    if (source->GetCrossSectionChild(entry.uid, child) && !child.empty()) {
        IOWrapper::FileNameList discarded;
        if (!source->RemoveCrossSection(child, discarded)) {
            AppManager::GetInstance().Log(1, "Error unable to remove the cross section %s",
                                          static_cast<const char*>(child.utf8_str()));
            ok = false;
        }
    }
    if (!source->RemoveCrossSection(entry.uid, removed))
        ok = false;
    if (!ok)
        AppManager::GetInstance().Log(1, "Error unable to delete the cross section %s",
                                      static_cast<const char*>(entry.uid.utf8_str()));
    return removed;
}

// With `notifySelf` false the handler is not told about the file passed in, only about others that
// went with it. With `force` the warning box is left out when nothing was removed; the result is
// still false then.
bool SnapshotManager::Delete(const wxFileName& file, bool notifySelf, bool force) {
    const auto found = m_Entries.find(file.GetFullPath());
    if (found == m_Entries.end())
        return false;
    const SnapshotEntry entry = found->second;
    const std::vector<wxFileName> removed = DeleteEntry(found->first, entry);
    if (removed.empty() && !force) {
        // A localizer goes only with its image; anything else was refused by the data source.
        ShowWarning(entry.kind == Localizer
                        ? wxGetTranslation("Localizers cannot be deleted without deleting the referenced images")
                        : wxGetTranslation("The image could not be deleted"),
                    wxGetTranslation("Gallery"));
        return false;
    }
    // Every file the data source removed leaves the table, also after one the table did not hold.
    bool all = !removed.empty();
    for (const wxFileName& gone : removed) {
        const auto present = m_Entries.find(gone.GetFullPath());
        if (present == m_Entries.end()) {
            all = false;
            continue;
        }
        // Erased before the handler is called, so a handler that asks the manager back finds the
        // picture gone. For an image removed with two localizers and `notifySelf` false, the
        // handler gets two calls, one per localizer.
        EraseEntry(present);
        if (m_Handler != nullptr && (notifySelf || !gone.SameAs(file)))
            m_Handler->OnSnapshotRemoved(gone);
    }
    return all;
}

// The table is emptied without a call to the handler, so a caller that shows the pictures has to
// clear its own display. The result is true in every case.
bool SnapshotManager::DeleteAll() {
    const EntryMap entries = m_Entries;
    // Localizer entries have no effect in this walk; their files go when the walk reaches their
    // image.
    for (const auto& [path, entry] : entries)
        DeleteEntry(path, entry);
    Clear(false);
    return true;
}

// Empties the table only: the stored files, the analysis uid and the list of pictures stored here
// remain, so MoveStoredHereTo still works afterwards. An already empty table causes no handler
// call.
void SnapshotManager::Clear(bool notify) {
    if (m_Entries.empty())
        return;
    m_Entries.clear();
    m_Order.clear();
    m_Links.clear();
    m_LastCrossSectionImage.Clear();
    if (notify && m_Handler != nullptr)
        m_Handler->OnSnapshotsCleared();
}

std::unique_ptr<wxXmlNode> SnapshotManager::GetLinksXml() const {
    auto links = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Links");
    links->AddAttribute("version", "1.0");
    wxXmlNode* last = nullptr;
    // An image with two localizers gives two Link elements with the same parent.
    for (const auto& [image, localizer] : m_Links) {
        auto* link = new wxXmlNode(wxXML_ELEMENT_NODE, "Link");
        link->AddAttribute("parent", image);
        link->AddAttribute("sibling", localizer);
        AppendAfter(*links, last, link);
    }
    return links;
}

// Has a side effect: each overlay is written to a new file in the print folder. The paths go into
// `written`, so that a caller whose job fails can remove them.
std::unique_ptr<wxXmlNode> SnapshotManager::GetScreenShotsXml(std::vector<std::string>* written) const {
    auto shots = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "ScreenShots");
    shots->AddAttribute("version", "1.1");
    // The pictures are the data source's own stored files and must survive the print job, whereas
    // the overlay files are made for this job alone.
    shots->AddAttribute("deleteImages", "false");
    shots->AddAttribute("deleteOverlayFiles", "true");
    wxXmlNode* last = nullptr;
    for (const auto& [path, entry] : m_Entries) {
        wxString overlayFile;
        if (!entry.overlay.IsEmpty()) {
            std::string file;
            const bool wrote = WriteOverlayTempFile(entry.overlay, TemporaryFolders::PrintFolder(), file);
            // The attribute has three forms: empty for a picture without overlay, the path of the
            // file just written, or the overlay text itself when the file could not be written.
            overlayFile = wxString::FromUTF8(wrote ? file : entry.overlay.GetText());
            if (wrote && written != nullptr)
                written->push_back(file);
        }
        auto* shot = new wxXmlNode(wxXML_ELEMENT_NODE, "ScreenShot");
        shot->AddAttribute("dcmfile", path);
        shot->AddAttribute("overlayfile", overlayFile);
        AppendAfter(*shots, last, shot);
    }
    return shots;
}

// False means that at least one picture stayed behind. The current analysis changes even then, so
// pictures made afterwards are stored under the new uid.
bool SnapshotManager::MoveStoredHereTo(const wxString& analysisUid) {
    bool moved = true;
    if (analysisUid != m_AnalysisUid) {
        // Moving is offered by this kind of source only. With another source, or none, the cast
        // gives null and each picture is logged as staying.
        auto* files = dynamic_cast<IOWrapper::IOFSWrapper*>(Source());
        for (const wxString& uid : m_StoredHere) {
            const bool went = files != nullptr && files->MoveToAnalysis(uid, m_AnalysisUid, analysisUid);
            if (!went)
                AppManager::GetInstance().Log(2, "The picture %s stays with the analysis %s",
                                              uid.utf8_str().data(), m_AnalysisUid.utf8_str().data());
            // The move is attempted before this line combines the results, so one failure does not
            // stop the rest: if the second of three is refused, the first and third still move and
            // the result is false.
            moved = moved && went;
        }
    }
    m_AnalysisUid = analysisUid;
    return moved;
}

} // namespace VeloCore
