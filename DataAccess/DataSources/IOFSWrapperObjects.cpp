// Analyses, cross sections, snapshots and meshes of the file-system data source.
#include "DataSources/IOFSWrapper.h"

#include "DataSources/Analyse3DReader.h"
#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/DicomReader.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/PersistenceLog.h"
#include "FileUtils/FileSystemAccess.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Security/Data.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

namespace IOWrapper {
using namespace FsFiles;

namespace {

const wxString TypeText(int32_t type) {
    return IOFSWrapper::GetTypeName(type);
}

// Success needs both ends: the target took what it was given, and the source stopped because it
// was at its end or still in order, not because of a read error.
bool CopyStream(wxInputStream& from, wxOutputStream& to) {
    from.Read(to);
    return to.IsOk() && (from.Eof() || from.GetLastError() == wxSTREAM_EOF || from.IsOk());
}

// The whole stream in memory before any byte reaches a file: a stream failing part-way then writes
// nothing, where a file written as the stream goes would keep what came so far under its name.
bool ReadWhole(wxInputStream& from, std::string& text) {
    wxMemoryOutputStream memory;
    const bool read = CopyStream(from, memory);
    text = MemoryText(memory);
    return read;
}

// A stream that cannot tell its length counts as 0 bytes, so the free-space check made with it
// asks for no room for the content. The mask keeps the result from 0 to 2147483647, never
// negative.
int32_t StreamSize(wxInputStream& stream) {
    const wxFileOffset size = stream.GetLength();
    return size == wxInvalidOffset ? 0 : static_cast<int32_t>(size & 0x7FFFFFFF);
}

// Gives a folder beside the volume's file, with no file name in it: for /data/p/v.dcm and
// "Analyses" that is /data/p/Analyses/. Nothing is created here.
wxFileName InFolder(const wxFileName& volume, const wxString& folder) {
    wxFileName path = wxFileName::DirName(volume.GetPath());
    path.AppendDir(folder);
    return path;
}

} // namespace

// A file the table already lists keeps its key and only gains a relation to the parent, so
// registering one path twice makes no second entry. The table is not saved here: the callers do
// that once the whole object is registered.
bool IOFSWrapper::RegisterObject(const wxFileName& file, const wxString& type, const wxString& parent, wxString& uid) {
    bool ok = m_Files->FindUidByPath(file, uid) || m_Files->AddFileWithNewKey(file, type, uid);
    return m_Files->AddRelation(parent, uid) && ok;
}

// All files of the group share one key, as the slices of a secondary capture do. Whether the group
// is already known is judged by its first file alone.
bool IOFSWrapper::RegisterFileGroup(const FileNameList& files, const wxString& type, const wxString& parent,
                                    wxString& uid) {
    bool ok = !files.empty() &&
              (m_Files->FindUidByPath(files.front(), uid) || m_Files->AddFilesWithNewKey(files, type, uid));
    return m_Files->AddRelation(parent, uid) && ok;
}

// ---- Analyses ----

bool IOFSWrapper::GetDefaultAnalysis3D(wxString& uid) {
    return m_Files->GetDefault(GetVolumeUID(), uid);
}

// The key must belong to an analysis: a cross section's or a mesh's key is refused before the
// default changes, and then nothing is saved.
bool IOFSWrapper::SetDefaultAnalysis3D(const wxString& uid) {
    wxString type;
    return m_Files->GetType(uid, type) && type == TypeText(Analysis3DType) &&
           m_Files->SetDefault(GetVolumeUID(), uid) && SaveRegistry();
}

bool IOFSWrapper::GetAnalysis3DUIDList(UidList& uids) {
    return m_Files->GetChildrenOfType(GetVolumeUID(), TypeText(Analysis3DType), uids);
}

// Stores a new analysis in a fixed order: the checks and the folder, a free name, the content read
// whole, the file, its entry in the table, and last the saved table. A failure after the file was
// written undoes the file and the new entry, so the caller gets either a listed analysis or none.
// The description is not used, since what it would tell stands in the content itself.
bool IOFSWrapper::CreateAnalysis3D(wxInputStream& content, const ObjectDescription&, wxString& uid) {
    SetErrorCode(NoError);
    wxFileName volume;
    if (!VolumeFile(volume) || CheckFolderWritable(volume) || CheckFreeSpace(volume, 0))
        return false;
    const wxFileName folder = InFolder(volume, "Analyses");
    // Each failure is told with its place and the system's words, not only as a failure.
    if (!FileUtilsUTF8::CreateFolder(U(folder.GetPath()))) {
        // CreateFolder tells only that it failed, so the creation is tried once more through the
        // standard library to get the system's error number for the message. If that gives no
        // number either, EIO stands in.
        std::error_code made;
        std::filesystem::create_directory(std::filesystem::u8path(U(folder.GetPath())), made);
        // A file of the folder's name stands in its place.
        const int error = FileUtilsUTF8::Exists(U(folder.GetPath())) ? ENOTDIR : made ? made.value() : EIO;
        return FailWith(folder.GetPath(), error);
    }
    // The check takes a file's path, so a placeholder name is put in the folder; no file "x" is
    // made.
    if (CheckFolderWritable(wxFileName(folder.GetPath(), "x")))
        return false;
    wxFileName file(folder.GetPath(), GetSeriesUid(), "xml");
    // Nor the name of a listed analysis whose file is gone: put back, that file is its own again.
    MakeUniqueFileName(file, [this](const wxFileName& name) { return m_Files->IsNamed(name); });
    if (CheckPathLength(file))
        return false;
    // Still taken after the search for a free name: the store stops here, because writing would
    // replace somebody's file.
    if (FileExists(file))
        return FailWith(file.GetFullPath(), EEXIST);
    if (CheckFreeSpace(file, StreamSize(content)))
        return false;
    std::string text;
    // The path is noted before the file is written, and SettleRecord follows only when the file
    // has either been kept or taken back. A stream that failed to read is not noted at all.
    bool ok = ReadWhole(content, text) && NoteMade(file);
    bool written = false;
    if (ok && !(written = FileSystemAccess::Write(file, Portability::XmlStream(text)))) {
        // Taken at once, since building the message may call functions that change errno. A value
        // of 0 would read as success, so EIO replaces it.
        const int error = errno;
        ok = FailWith(file.GetFullPath(), error != 0 ? error : EIO);
    }
    // Asked before RegisterObject, which would make the answer true in any case. An entry that was
    // there before this store is not this store's to remove.
    const bool listed = ok && m_Files->HasPath(file);
    if (ok && !RegisterObject(file, TypeText(Analysis3DType), GetVolumeUID(), uid))
        ok = FailWith(file.GetFullPath(), EEXIST);
    if (ok) {
        // Cleared so that a number left by an earlier, harmless call is not told as the reason the
        // table could not be saved.
        errno = 0;
        if (!SaveRegistry()) {
            const int error = errno;
            wxFileName table;
            ok = FailWith(RegistryFile(table) ? table.GetFullPath() : folder.GetPath(), error != 0 ? error : EIO);
        }
    }
    // Without a written file there is nothing to take back: the name may have failed to open, and
    // the entry is only made after the write succeeded.
    if (!ok && written) {
        // Not stored: neither the file nor its entry stays, which a later save would write.
        if (!listed && m_Files->HasFile(uid))
            m_Files->RemoveFile(uid);
        FileUtilsUTF8::RemoveFile(Path(file));
        uid.clear();
    }
    SettleRecord();
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull analyse 3D creation : %s ", Path(file).c_str());
    return ok;
}

bool IOFSWrapper::DeleteAnalysis3D(const wxString& uid) {
    SetErrorCode(NoError);
    return DeleteObject(uid);
}

// The content is passed on byte for byte, and the description is filled from the same file's
// header. A header that cannot be parsed does not fail the call: the description then stays as the
// caller gave it. Failures found by the two checks leave a text in the error, which CopyAsked
// takes as the sign that a source is failing and not merely lacking something.
bool IOFSWrapper::GetAnalysis3DContents(const wxString& uid, wxOutputStream& content, ObjectDescription& description) {
    SetErrorText(wxString());
    wxFileName file;
    bool ok = m_Files->GetPath(uid, file);
    // Asked with the process's own rights, as the table asks; a file that stopped reading is told by it,
    // and so is one that is empty (damage: a store puts only finished files in place).
    if (ok && ::faccessat(AT_FDCWD, Path(file).c_str(), R_OK, AT_EACCESS) != 0) {
        SetSystemError(file.GetFullPath(), errno);
        ok = false;
    } else if (struct stat info {}; ok && ::stat(Path(file).c_str(), &info) == 0 && info.st_size == 0) {
        SetErrorText(file.GetFullPath() + wxS(": ") + UnreadableReason(FilePathManager::EmptyFile));
        ok = false;
    }
    if (ok) {
        Analyse3DReader header;
        if (header.LoadFile(file.GetFullPath())) {
            description.Name = header.GetName();
            description.Comment = header.GetComment();
            description.CreationDate = header.GetCreationDate();
            description.Uid = header.GetUid();
        }
        wxFileInputStream in(file.GetFullPath());
        ok = in.IsOk() && CopyStream(in, content);
    }
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull lookup for analysis 3D contentent : %s ", U(uid).c_str());
    return ok;
}

// Replaces the content of a listed analysis under its present key and path, so the table needs no
// save. The stream is read whole first: one that breaks part-way leaves the old file untouched.
// The description is ignored.
bool IOFSWrapper::SetAnalysis3DContents(const wxString& uid, wxInputStream& content, const ObjectDescription&) {
    SetErrorCode(NoError);
    wxFileName file;
    bool ok = m_Files->GetPath(uid, file) && !CheckFileWritable(file) && !CheckFreeSpace(file, StreamSize(content));
    std::string text;
    ok = ok && ReadWhole(content, text);
    if (ok && !FileSystemAccess::Write(file, Portability::XmlStream(text))) {
        // The file stays as it was (the write goes through a temporary file); the user is told why.
        const int error = errno;
        // A full disk and a used-up quota are told alike as missing space, and a refusal as denied
        // access. For other errors the code stays as it was and only the text names the reason.
        if (error == ENOSPC || error == EDQUOT)
            SetErrorCode(NotEnoughSpace);
        else if (ErrorCodeAt(file.GetFullPath(), error) == WriteAccessDenied)
            SetErrorCode(WriteAccessDenied);
        SetSystemError(file.GetFullPath(), error);
        ok = false;
    }
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull write on analysis 3D contentent : %s ", U(uid).c_str());
    return ok;
}

// ---- Cross sections ----

bool IOFSWrapper::IsXrayCrossSectionPath(const wxFileName& path) const {
    // The folder tells the two kinds of cross section apart, as both carry the same type in the
    // table. /v/Captures/1.2.3.dcm lies directly in Captures and is an x-ray one;
    // /v/Captures/1.2.3.sc/0001.dcm has 1.2.3.sc as its last folder and is a secondary capture.
    // The comparison minds letter case.
    const wxArrayString dirs = path.GetDirs();
    return !dirs.empty() && dirs.Last() == "Captures";
}

// With checkWritable false the overlay is a new store's, in a folder already checked; the updates
// pass true because they write over a file that may refuse it. Text that is already on disk needs
// neither check and succeeds even where writing would be refused.
bool IOFSWrapper::WriteOverlay(const wxFileName& file, const Portability::XmlStream& text, bool checkWritable) {
    // An overlay that holds the text already is left as it is: a cross section updated for an edit of
    // its image keeps its localizers' files, their times with them.
    if (Platform::Win32::FileHoldsContents(file.GetFullPath().utf8_string(), text.GetText()))
        return true;
    if ((checkWritable && CheckFileWritable(file)) ||
        CheckFreeSpace(file, static_cast<int32_t>(text.GetText().size())))
        return false;
    return FileSystemAccess::Write(file, text);
}

// The pair is remembered only after the transfer succeeded, so TakeBack never moves or removes a
// file that this store did not put in place.
bool IOFSWrapper::TransferPart(const wxFileName& source, const wxFileName& target, StoredParts& parts) {
    errno = 0;
    if (!TransferFile(source, target)) {
        NoteFailedWrite(target, errno);
        return false;
    }
    parts.transferred.emplace_back(source, target);
    return true;
}

bool IOFSWrapper::RegisterPart(const wxFileName& file, const wxString& type, const wxString& parent,
                               wxString& uid, StoredParts& parts) {
    // Only what this store registered is taken back: a file the table already listed stays listed.
    const bool listed = m_Files->FindUidByPath(file, uid);
    const bool ok = RegisterObject(file, type, parent, uid);
    // Judged by the entry and not by the result: when the key was made but the relation to the
    // parent failed, the entry exists all the same and has to be taken back.
    if (!listed && m_Files->HasFile(uid))
        parts.registered.push_back(uid);
    return ok;
}

// Undoes a store in reverse: entries first, the last one registered before its parent, then the
// overlays written, then the pictures. For a cross section with one overlay this removes the
// overlay's entry, then the cross section's, then the .xml file, and at last moves the picture
// back. The lists are emptied afterwards, so a second call finds nothing to undo.
void IOFSWrapper::TakeBack(StoredParts& parts) {
    for (auto uid = parts.registered.rbegin(); uid != parts.registered.rend(); ++uid)
        m_Files->RemoveFile(*uid);
    for (const wxFileName& file : parts.written)
        FileUtilsUTF8::RemoveFile(Path(file));
    for (auto part = parts.transferred.rbegin(); part != parts.transferred.rend(); ++part) {
        const auto& [source, target] = *part;
        // A moved picture goes back to where it was given; a copy, or one that cannot go back, is removed.
        if (m_Copying || !FileUtilsUTF8::MoveFile(Path(target), Path(source)))
            FileUtilsUTF8::RemoveFile(Path(target));
    }
    parts = StoredParts();
    SettleRecord();
}

// The last step of a store: until it succeeds, the new entries exist only in memory and the caller
// still can take them back.
bool IOFSWrapper::SaveStoredParts() {
    errno = 0;
    if (SaveRegistry())
        return true;
    NoteFailedWrite(m_Registry, errno);
    return false;
}

// The first failure is the one told: a code set by an earlier check is not replaced by the
// consequences that follow it. An error of 0 says nothing and is dropped.
void IOFSWrapper::NoteFailedWrite(const wxFileName& file, int error) {
    if (GetErrorCode() != NoError || error == 0)
        return;
    SetErrorCode(ErrorCodeAt(file.GetFullPath(), error));
    SetSystemError(file.GetFullPath(), error);
}

bool IOFSWrapper::StoreImageWithOverlay(const wxFileName& image, const Portability::XmlStream& overlay,
                                        const wxFileName& target, wxFileName& storedImage,
                                        wxFileName& storedOverlay, StoredParts& parts) {
    wxString seriesUid;
    if (!ReadSeriesUid(image, seriesUid) || seriesUid.empty())
        return false;
    // The target gives only the folder and the extension; its name is a placeholder that the
    // series UID replaces.
    wxFileName imageTarget = target;
    imageTarget.SetName(seriesUid);
    // Copies of one localizer (each cross section has its own) carry the same series: the second is
    // stored beside the first, never over it, so removing one cross section leaves the other's.
    MakeUniqueFileName(imageTarget);
    // Taken from the picture's final name, after the search for a free one, so that the pair keeps
    // one base name even when the picture had to step aside.
    wxFileName overlayTarget = imageTarget;
    overlayTarget.SetExt("xml");
    if (CheckPathLength(imageTarget) || CheckPathLength(overlayTarget) ||
        CheckFreeSpace(imageTarget, static_cast<int32_t>(image.GetSize().GetLo())) || !NoteMade(imageTarget) ||
        !TransferPart(image, imageTarget, parts))
        return false;
    storedImage = imageTarget;
    // Only a file this store made is taken back.
    const bool existed = FileExists(overlayTarget);
    if (!existed && !NoteMade(overlayTarget))
        return false;
    errno = 0;
    const bool written = WriteOverlay(overlayTarget, overlay, false);
    IOWRAPPER_LOG_OUTCOME(written, "%successfull xml file save : %s", Path(overlayTarget).c_str());
    if (!written) {
        NoteFailedWrite(overlayTarget, errno);
        return false;
    }
    if (!existed)
        parts.written.push_back(overlayTarget);
    storedOverlay = overlayTarget;
    return true;
}

// Works in two rounds: first all files are put in place, then all entries are made, so a failing
// file leaves the table as it was. The entries form a tree, with the cross section below the
// analysis, its overlay and localizers below it, and each localizer's overlay below that
// localizer. LoadCrossSectionXray3D reads just this shape and refuses a picture that has no
// overlay or more than one.
bool IOFSWrapper::StoreCrossSectionXray3D(const wxString& analysisUid, DataCrossSectionXray3D& payload,
                                          wxString& uid, StoredParts& parts) {
    wxFileName volume;
    if (!VolumeFile(volume) || CheckFolderWritable(volume) || CheckFreeSpace(volume, 0))
        return false;
    const wxFileName folder = InFolder(volume, "Captures");
    if (!FileUtilsUTF8::CreateFolder(U(folder.GetPath())))
        return FailWith(folder.GetPath(), errno != 0 ? errno : EIO);
    const wxFileName target(folder.GetPath(), "x", volume.GetExt());
    // The image with its overlay, then each localizer given with its own: the first part that cannot be
    // stored ends the store, which its caller takes back whole.
    wxFileName image, overlay, localizer1, overlay1, localizer2, overlay2;
    if (!StoreImageWithOverlay(payload.GetImageFileName(), payload.GetImageOverlay(), target, image, overlay,
                               parts))
        return false;
    // A localizer is optional: when the payload names no existing file, it is passed over and its
    // name stays unset, which IsOk tells further down when the entries are made.
    if (FileExists(payload.GetLocalizer1FileName()) &&
        !StoreImageWithOverlay(payload.GetLocalizer1FileName(), payload.GetLocalizer1Overlay(), target,
                               localizer1, overlay1, parts))
        return false;
    if (FileExists(payload.GetLocalizer2FileName()) &&
        !StoreImageWithOverlay(payload.GetLocalizer2FileName(), payload.GetLocalizer2Overlay(), target,
                               localizer2, overlay2, parts))
        return false;
    wxString overlayUid, localizer1Uid, localizer2Uid, unused;
    // This call fills uid, which the following ones need as their parent, so the picture has to be
    // registered before its overlay and localizers.
    bool ok = RegisterPart(image, TypeText(CrossectionType), analysisUid, uid, parts);
    ok = ok && RegisterPart(overlay, TypeText(OverlayType), uid, overlayUid, parts);
    if (localizer1.IsOk())
        ok = ok && RegisterPart(localizer1, TypeText(LocalizerType), uid, localizer1Uid, parts) &&
             RegisterPart(overlay1, TypeText(OverlayType), localizer1Uid, unused, parts);
    if (localizer2.IsOk())
        ok = ok && RegisterPart(localizer2, TypeText(LocalizerType), uid, localizer2Uid, parts) &&
             RegisterPart(overlay2, TypeText(OverlayType), localizer2Uid, unused, parts);
    return ok;
}

// The slices go into a folder named after the x-ray picture they belong to: for
// /v/Captures/1.2.3.dcm it is /v/Captures/1.2.3.sc. This name is the link between the two:
// GetCrossSectionChild follows it from the picture to the slices and FindXrayOfScFiles the other
// way, so all three must build it alike. A folder already there gets its content replaced.
bool IOFSWrapper::StoreScFiles(const FileNameList& files, const wxFileName& reference, FileNameList& stored) {
    wxString folder = wxFileName(reference.GetPath(), "").GetPathWithSep() + reference.GetName() + ".sc";
    if (FolderExists(folder))
        return ReplaceFolderFiles(files, wxFileName(folder, "x"), stored);
    return TransferFilesToNewFolder(files, folder, stored, true);
}

// Swaps the content of a capture's folder in two moves. The new files are first gathered in a
// folder of the same name with "_updated" added; only when they are all there is the old folder
// removed and the files brought to the old name. If the gathering fails, the old slices are still
// in place. An empty list is refused, since it would only empty the folder.
bool IOFSWrapper::ReplaceFolderFiles(const FileNameList& files, const wxFileName& inFolder, FileNameList& stored) {
    const wxString folder = inFolder.GetPath();
    // For /v/Captures/1.2.3.sc/x the folders are v, Captures and 1.2.3.sc, so the last but one
    // must be Captures. The size test keeps that index from going below zero.
    const wxArrayString dirs = inFolder.GetDirs();
    // Only a folder of this volume's captures is ever emptied, whatever a registry names.
    if (files.empty() || !FolderExists(folder) || dirs.size() < 2 || dirs[dirs.size() - 2] != "Captures" ||
        !InsideVolumeTree(inFolder))
        return false;
    wxString updated = folder + "_updated";
    FileNameList staged;
    if (!TransferFilesToNewFolder(files, updated, staged, true))
        return false;
    FileUtilsUTF8::RemoveFolder(U(folder));
    wxString again = folder;
    const bool ok = TransferFilesToNewFolder(staged, again, stored, false);
    FileUtilsUTF8::RemoveFolder(U(updated));
    return ok;
}

// An x-ray cross section carries at most one secondary capture: a second one is refused. The x-ray
// must be listed and load in full, because the names of its picture and localizers decide which
// folders the files go to.
bool IOFSWrapper::StoreCrossSectionSC(const wxString& analysisUid, DataCrossSectionSC& payload, wxString& uid) {
    wxString existing;
    if (GetCrossSectionChild(payload.GetXrayUid(), existing) && !existing.empty())
        return false;
    ClientDataPtr xray;
    if (!LoadCrossSectionXray3D(payload.GetXrayUid(), xray))
        return false;
    // Not null: LoadCrossSectionXray3D, which just succeeded, fills the handle with this very
    // type.
    DataCrossSectionXray3D* reference = xray.As<DataCrossSectionXray3D>();
    FileNameList slices, localizer1, localizer2;
    bool ok = StoreScFiles(payload.GetFiles(), reference->GetImageFileName(), slices);
    // The store stands before "&& ok" so that it runs even after an earlier part failed; the other
    // way round the short circuit would skip it.
    if (FileExists(payload.GetLocalizer1File()))
        ok = StoreScFiles({payload.GetLocalizer1File()}, reference->GetLocalizer1FileName(), localizer1) && ok;
    if (FileExists(payload.GetLocalizer2File()))
        ok = StoreScFiles({payload.GetLocalizer2File()}, reference->GetLocalizer2FileName(), localizer2) && ok;
    if (!slices.empty() && slices.front().IsOk()) {
        ok = RegisterFileGroup(slices, TypeText(CrossectionType), analysisUid, uid) && ok;
        wxString unused;
        if (!localizer1.empty())
            ok = RegisterFileGroup(localizer1, TypeText(LocalizerType), uid, unused) && ok;
        if (!localizer2.empty())
            ok = RegisterFileGroup(localizer2, TypeText(LocalizerType), uid, unused) && ok;
    }
    return ok;
}

// The payload's own type chooses the way of storing. The table is saved once, after all parts are
// registered, so the file on disk does not come to list half a cross section.
bool IOFSWrapper::CreateCrossSection(const wxString& analysisUid, const ClientDataPtr& payload, wxString& uid) {
    SetErrorCode(NoError);
    bool stored = true;
    StoredParts parts;
    if (DataCrossSectionXray3D* xray = payload.As<DataCrossSectionXray3D>())
        stored = StoreCrossSectionXray3D(analysisUid, *xray, uid, parts);
    else if (DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>())
        stored = StoreCrossSectionSC(analysisUid, *sc, uid);
    stored = stored && SaveStoredParts();
    // A cross section not stored whole leaves nothing of it: no picture without its overlay in the
    // captures' folder, no entry of it in the table that a later save would write.
    if (!stored)
        TakeBack(parts);
    SettleRecord();
    return stored;
}

// Reads the picture with its overlay, then the two localizers with theirs. The caller's payload is
// set only at the end, so a load that fails leaves it as it was. A localizer count other than 2 is
// no error: the cross section then loads with its picture alone.
bool IOFSWrapper::LoadCrossSectionXray3D(const wxString& uid, ClientDataPtr& payload) {
    DataCrossSectionXray3D* loaded = new DataCrossSectionXray3D();
    ClientDataPtr handle(loaded);
    // Gives the picture's path and the text of its overlay, and fails unless exactly one overlay
    // hangs below it. The same two variables serve for each pair, so their values have to be
    // handed to the loaded object before the next call.
    const auto readPair = [this](const wxString& imageUid, wxFileName& image, Portability::XmlStream& text) {
        UidList overlays;
        m_Files->GetChildrenOfType(imageUid, TypeText(OverlayType), overlays);
        wxFileName overlay;
        if (overlays.size() != 1 || !m_Files->GetPath(imageUid, image) || !m_Files->GetPath(overlays[0], overlay))
            return false;
        // A store writes no overlay empty: one cut to nothing is damage, told as the open finds it, and
        // its picture is not shown bare, as if nothing had been drawn on it.
        const bool read = FileSystemAccess::Read(overlay, text) && !text.IsEmpty();
        IOWRAPPER_LOG_OUTCOME(read, "%successfull xml file load : %s ", Path(overlay).c_str());
        return read;
    };
    wxFileName image;
    Portability::XmlStream text;
    bool ok = readPair(uid, image, text);
    if (ok) {
        loaded->SetImageFileName(image);
        loaded->SetImageOverlay(text);
    }
    UidList localizers;
    m_Files->GetChildrenOfType(uid, TypeText(LocalizerType), localizers);
    if (ok && localizers.size() == 2) {
        ok = readPair(localizers[0], image, text);
        if (ok) {
            loaded->SetLocalizer1FileName(image);
            loaded->SetLocalizer1Overlay(text);
            ok = readPair(localizers[1], image, text);
        }
        if (ok) {
            loaded->SetLocalizer2FileName(image);
            loaded->SetLocalizer2Overlay(text);
        }
    }
    if (ok)
        payload = handle;
    return ok;
}

wxString IOFSWrapper::FindXrayOfScFiles(const FileNameList& slices) {
    if (slices.empty())
        return wxString();
    const wxArrayString dirs = slices.front().GetDirs();
    if (dirs.empty())
        return wxString();
    wxString base = dirs.Last();
    if (base.EndsWith(".sc"))
        base.RemoveLast(3);
    wxFileName parent = wxFileName::DirName(slices.front().GetPath());
    parent.RemoveLastDir();
    const wxFileName image(parent.GetPath(), base, slices.front().GetExt());
    wxString uid;
    if (FileExists(image))
        m_Files->FindUidByPath(image, uid);
    return uid;
}

// The payload gets every slice of the group, while the localizers are filled only when both are
// there; otherwise their names stay empty. A localizer that is listed but has no path fails the
// load before the payload is touched.
bool IOFSWrapper::LoadCrossSectionSC(const wxString& uid, ClientDataPtr& payload) {
    FileNameList files;
    if (!m_Files->GetFiles(uid, files))
        return false;
    UidList localizers;
    m_Files->GetChildrenOfType(uid, TypeText(LocalizerType), localizers);
    wxFileName localizer1, localizer2;
    if (localizers.size() == 2 &&
        (!m_Files->GetPath(localizers[0], localizer1) || !m_Files->GetPath(localizers[1], localizer2)))
        return false;
    DataCrossSectionSC* loaded = new DataCrossSectionSC(FindXrayOfScFiles(files));
    loaded->SetFiles(files);
    loaded->SetLocalizer1File(localizer1);
    loaded->SetLocalizer2File(localizer2);
    payload = loaded;
    return true;
}

bool IOFSWrapper::GetCrossSection(const wxString& uid, ClientDataPtr& payload) {
    wxFileName path;
    if (!m_Files->GetPath(uid, path))
        return false;
    return IsXrayCrossSectionPath(path) ? LoadCrossSectionXray3D(uid, payload) : LoadCrossSectionSC(uid, payload);
}

// Writes the overlays only; the pictures themselves are never touched by an update. The files are
// found through the table, and the payload's localizer name serves just to tell which listed
// localizer is its first.
bool IOFSWrapper::UpdateCrossSectionXray3D(const wxString& uid, DataCrossSectionXray3D& payload) {
    PersistenceLog::Instance().Print(3, "Updating Cross Section Xray3D overlays UID : %s, image name : %s",
                                     U(uid).c_str(), Path(payload.GetImageFileName()).c_str());
    UidList overlays;
    m_Files->GetChildrenOfType(uid, TypeText(OverlayType), overlays);
    wxFileName overlay;
    if (overlays.size() != 1 || !m_Files->GetPath(overlays[0], overlay))
        return false;
    bool ok = WriteOverlay(overlay, payload.GetImageOverlay(), true);
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull overlay saving, overlay file name : %s, overlays size %d",
                          Path(overlay).c_str(), static_cast<int>(overlays.size()));
    UidList localizers;
    m_Files->GetChildrenOfType(uid, TypeText(LocalizerType), localizers);
    if (localizers.size() != 2)
        return ok;
    // The table may list the localizers in the other order than the payload holds them, and
    // writing by position would then put each drawing on the wrong picture. The keys are swapped
    // when the first path differs, and compared once more: if neither path is the payload's first
    // localizer, both are left alone and the picture's own result is returned.
    wxFileName first;
    m_Files->GetPath(localizers[0], first);
    if (first.GetFullPath() != payload.GetLocalizer1FileName().GetFullPath())
        std::swap(localizers[0], localizers[1]);
    m_Files->GetPath(localizers[0], first);
    if (first.GetFullPath() != payload.GetLocalizer1FileName().GetFullPath())
        return ok;
    const Portability::XmlStream texts[] = {payload.GetLocalizer1Overlay(), payload.GetLocalizer2Overlay()};
    // Both localizers are tried even if the first one fails; the result is true only when the
    // picture's overlay and both of these were written.
    for (int index = 0; index < 2; ++index) {
        UidList children;
        m_Files->GetChildrenOfType(localizers[index], TypeText(OverlayType), children);
        wxFileName file;
        const bool written = children.size() == 1 && m_Files->GetPath(children[0], file) &&
                             WriteOverlay(file, texts[index], true);
        ok = written && ok;
        const std::string line = "%successfull overlay saving, localizer " + std::to_string(index + 1) +
                                 " overlay file name : %s, localizer " + std::to_string(index + 1) + " id %s";
        PersistenceLog::Instance().Print(PersistenceLog::OutcomeSeverity(written), line.c_str(),
                                         PersistenceLog::Outcome(written), Path(file).c_str(),
                                         U(localizers[index]).c_str());
    }
    return ok;
}

// Each set of files replaces the content of the folder where the table's first file for it lies.
// The slices go first, then localizer 1, then localizer 2, and the first failure ends the update.
bool IOFSWrapper::UpdateCrossSectionSC(const wxString& uid, DataCrossSectionSC& payload) {
    FileNameList files, stored;
    if (!m_Files->GetFiles(uid, files) || !ReplaceFolderFiles(payload.GetFiles(), files.front(), stored))
        return false;
    UidList localizers;
    m_Files->GetChildrenOfType(uid, TypeText(LocalizerType), localizers);
    if (localizers.size() != 2)
        return true;
    FileNameList first, second;
    return m_Files->GetFiles(localizers[0], first) &&
           ReplaceFolderFiles({payload.GetLocalizer1File()}, first.front(), stored) &&
           m_Files->GetFiles(localizers[1], second) &&
           ReplaceFolderFiles({payload.GetLocalizer2File()}, second.front(), stored);
}

// The path decides which kind the stored cross section is, and the payload must be of that kind:
// an x-ray payload for a secondary capture is refused before anything is written. A null payload
// is refused too.
bool IOFSWrapper::UpdateCrossSection(const wxString& uid, ClientData* payload) {
    SetErrorCode(NoError);
    wxFileName path;
    if (payload == nullptr || !m_Files->GetPath(uid, path))
        return false;
    if (IsXrayCrossSectionPath(path)) {
        DataCrossSectionXray3D* xray = dynamic_cast<DataCrossSectionXray3D*>(payload);
        return xray != nullptr && UpdateCrossSectionXray3D(uid, *xray);
    }
    DataCrossSectionSC* sc = dynamic_cast<DataCrossSectionSC*>(payload);
    const bool updated = sc != nullptr && UpdateCrossSectionSC(uid, *sc);
    SettleRecord();
    return updated;
}

// Loads the cross section before deleting it, because its paths cannot be asked of the table
// afterwards. Only files that are really gone from the disk are reported, so one kept for another
// parent is not among them. A secondary capture is represented by its first slice.
bool IOFSWrapper::RemoveCrossSection(const wxString& uid, FileNameList& removedFiles) {
    SetErrorCode(NoError);
    ClientDataPtr payload;
    if (!GetCrossSection(uid, payload) || !DeleteCrossSection(uid))
        return false;
    FileNameList candidates;
    if (DataCrossSectionXray3D* xray = payload.As<DataCrossSectionXray3D>())
        candidates = {xray->GetImageFileName(), xray->GetLocalizer1FileName(), xray->GetLocalizer2FileName()};
    else if (DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>())
        candidates = {sc->GetFiles().empty() ? wxFileName() : sc->GetFiles().front(), sc->GetLocalizer1File(),
                      sc->GetLocalizer2File()};
    for (const wxFileName& file : candidates)
        if (file.IsOk() && !file.GetFullPath().empty() && !FileExists(file))
            removedFiles.push_back(file);
    return true;
}

bool IOFSWrapper::DeleteCrossSection(const wxString& uid) {
    SetErrorCode(NoError);
    PersistenceLog::Instance().Print(3, "delete cross section with UID : %s", U(uid).c_str());
    return DeleteObject(uid);
}

bool IOFSWrapper::GetCrossSectionUIDList(const wxString& analysisUid, UidList& uids) {
    return m_Files->GetChildrenOfType(analysisUid, TypeText(CrossectionType), uids);
}

// Callers need both the result and the key. An object that is no x-ray cross section gives true
// and leaves the key untouched, so the key should be empty on entry. An x-ray one gives true with
// its capture's key, and false when it has no .sc folder or when the first slice found there is
// not listed.
bool IOFSWrapper::GetCrossSectionChild(const wxString& uid, wxString& childUid) {
    wxFileName path;
    wxString type;
    if (!m_Files->GetFile(uid, path, type))
        return false;
    if (type != TypeText(CrossectionType) || !IsXrayCrossSectionPath(path))
        return true;
    const wxString folder = wxFileName(path.GetPath(), "").GetPathWithSep() + path.GetName() + ".sc";
    if (!FolderExists(folder))
        return false;
    const std::vector<wxFileName> files = ListMatching(folder, "*.dcm");
    return !files.empty() && m_Files->FindUidByPath(files.front(), childUid);
}

// Brings the source's analyses into this volume one by one, each followed by its cross sections,
// screenshots and guides, which need the new analysis's key as parent. Source calls go through
// CopyAsked and stores through CopyStored; the first real failure sets m_CopyFailed, after which
// these do no more. Damage that can be passed over is gathered in m_LeftOff instead. With a mode
// other than 0, an analysis already here is compared before it is copied.
void IOFSWrapper::CopyAnalyses(IOWrapperBase& source, uint8_t mode) {
    // Null when the source is not a file-system one. The looks at single files on disk are then
    // skipped and messages name no source file.
    auto* const fileSource = dynamic_cast<IOFSWrapper*>(&source);
    wxString sourceDefault;
    CopyAsked(source, [&] { return source.GetDefaultAnalysis3D(sourceDefault); });
    UidList analyses;
    CopyAsked(source, [&] { return source.GetAnalysis3DUIDList(analyses); });
    std::map<wxString, wxString> handled;
    // The newest analysis copied, by its creation date (a dated one before one without, the later of
    // equal dates).
    wxString newest;
    wxDateTime newestDate;
    bool defaultLeftOff = false;
    for (const wxString& analysis : analyses) {
        if (m_CopyFailed)
            break;
        // A listed analysis whose file holds nothing (gone or empty, kept listed as damage) is nothing the
        // folder holds to copy: it is left off with what hangs below it, which the copy's end tells, and
        // the copy goes on.
        if (fileSource != nullptr && fileSource->HoldsNothingToCopy(analysis, m_LeftOff)) {
            defaultLeftOff = defaultLeftOff || analysis == sourceDefault;
            continue;
        }
        wxMemoryOutputStream content;
        ObjectDescription description;
        if (!CopyAsked(source, [&] { return source.GetAnalysis3DContents(analysis, content, description); }))
            continue;
        const std::string text = MemoryText(content);
        wxString present;
        if (mode != 0) {
            Analyse3DReader header;
            header.LoadText(text);
            const wxString id = header.GetUid();
            // Each header UID is looked up here only once. When two source analyses carry the same
            // UID, the second is stored as a new one, so it cannot match or delete the copy just
            // made of the first.
            if (!id.empty() && handled.emplace(id, wxString()).second) {
                UidList mine;
                GetAnalysis3DUIDList(mine);
                for (const wxString& candidate : mine) {
                    wxMemoryOutputStream theirs;
                    ObjectDescription ignored;
                    if (!GetAnalysis3DContents(candidate, theirs, ignored))
                        continue;
                    const std::string other = MemoryText(theirs);
                    Analyse3DReader otherHeader;
                    if (!otherHeader.LoadText(other) || otherHeader.GetUid() != id)
                        continue;
                    // The same UID with the same content means the analysis is here already, and
                    // its cross sections are added to it. With other content the one here is
                    // deleted with what hangs below it, and the source's takes its place.
                    if (Security::Data(text).Checksum() == Security::Data(other).Checksum())
                        present = candidate;
                    else
                        DeleteAnalysis3D(candidate);
                    break;
                }
            }
        }
        if (!present.empty()) {
            UidList crossSections;
            CopyAsked(source, [&] { return source.GetCrossSectionUIDList(analysis, crossSections); });
            for (const wxString& crossSection : crossSections) {
                ClientDataPtr payload;
                wxString stored;
                if (CopyFinds(source, {crossSection}, wxS("snapshot")) && CopyFetched(source, crossSection, payload))
                    CopyStored(ListedFileOf(source, crossSection),
                               [&] { return CreateCrossSection(present, payload, stored); });
            }
            continue;
        }
        // The stream reads straight from text without a copy of its own, so text has to live until
        // the store is done.
        wxMemoryInputStream input(text.data(), text.size());
        wxString created;
        if (!CopyStored(ListedFileOf(source, analysis), [&] { return CreateAnalysis3D(input, description, created); }))
            break;
        if (analysis == sourceDefault)
            SetDefaultAnalysis3D(created);
        const wxDateTime& date = description.CreationDate;
        // Example: with analyses undated, of 2 May and of 1 May, in this order, the undated one is
        // taken first as there is none yet, 2 May replaces it because it has a date, and 1 May is
        // passed over as earlier. An undated one coming later would not replace 2 May.
        if (newest.empty() || (date.IsValid() ? !newestDate.IsValid() || !date.IsEarlierThan(newestDate)
                                              : !newestDate.IsValid())) {
            newest = created;
            newestDate = date;
        }
        CopyCrossSections(source, analysis, created);
        UidList snapshots;
        CopyAsked(source, [&] { return source.GetSnapshotUIDList(analysis, snapshots); });
        for (const wxString& snapshot : snapshots) {
            wxFileName image;
            wxString stored;
            if (CopyFinds(source, {snapshot}, wxS("screenshot")) &&
                CopyAsked(source, [&] { return source.GetSnapshotFileName(snapshot, image); }))
                CopyStored(fileSource != nullptr ? image.GetFullPath() : wxString(),
                           [&] { return CreateSnapshot(created, image, stored); });
        }
        UidList guides;
        CopyAsked(source, [&] { return source.GetGuideUIDList(analysis, XRayGuide, guides); });
        for (const wxString& guide : guides) {
            wxFileName file;
            if (!CopyFinds(source, {guide}, wxS("x-ray guide")) || !CopyAsked(source, [&] { return source.GetObjectFileName(guide, file); }))
                continue;
            ObjectDescription guideDescription;
            // CreateMesh makes the guide's folder from this name, so a guide from a folder "Guide
            // A" lands in a folder named after it again.
            guideDescription.Name = FolderName(file.GetPath());
            wxString stored;
            CopyStored(fileSource != nullptr ? file.GetFullPath() : wxString(), [&] {
                return CreateMesh(wxString(), created, XRayGuide, file, guideDescription, stored);
            });
        }
    }
    // The volume's analysis left off, the copy opens on the newest one it holds, the one made while that
    // analysis could not be read (the open asked and made a new one), rather than on none: the browser
    // would list the copy's volume alone and its viewer make yet another empty analysis.
    if (defaultLeftOff && !newest.empty() && !m_CopyFailed)
        SetDefaultAnalysis3D(newest);
}

void IOFSWrapper::CopyCrossSections(IOWrapperBase& source, const wxString& sourceAnalysis,
                                    const wxString& targetAnalysis) {
    UidList remaining;
    // A list the source could not give (it says why) is no empty list.
    if (!CopyAsked(source, [&] { return source.GetCrossSectionUIDList(sourceAnalysis, remaining); }))
        return;
    // Counted by index and measured anew each round, because the body takes captures out of the
    // list further on, which would break an iterator.
    for (size_t index = 0; index < remaining.size() && !m_CopyFailed; ++index) {
        const wxString crossSection = remaining[index];
        // An x-ray cross section's secondary capture goes with it, one snapshot of the view.
        wxString child;
        if (!source.GetCrossSectionChild(crossSection, child))
            child.clear();
        if (!child.empty()) {
            // The search starts behind the current entry. With the x-ray at 0 and its capture at
            // 2, entry 2 is taken out, so the capture is copied here with its x-ray and not once
            // more on its own.
            const auto later = std::find(remaining.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                                         remaining.end(), child);
            if (later != remaining.end())
                remaining.erase(later);
        }
        std::vector<wxString> objects{crossSection};
        if (!child.empty())
            objects.push_back(child);
        ClientDataPtr payload;
        wxString stored;
        // The x-ray and its capture are looked at together before either is stored, so a damaged
        // file in one leaves both off. The x-ray is stored first, since the capture's store needs
        // it in the table.
        if (!CopyFinds(source, objects, wxS("snapshot")) || !CopyFetched(source, crossSection, payload) ||
            !CopyStored(ListedFileOf(source, crossSection),
                        [&] { return CreateCrossSection(targetAnalysis, payload, stored); }) ||
            child.empty())
            continue;
        ClientDataPtr childPayload;
        wxString childStored;
        if (!CopyFetched(source, child, childPayload))
            continue;
        // The payload still names the x-ray by the source's key. StoreCrossSectionSC looks it up
        // in this volume's table, where the copy has the key just given by the store.
        if (DataCrossSectionSC* sc = childPayload.As<DataCrossSectionSC>())
            sc->SetXrayUid(stored);
        CopyStored(ListedFileOf(source, child),
                   [&] { return CreateCrossSection(targetAnalysis, childPayload, childStored); });
    }
}

// Tells a plain "no" from a failure: a call that returns false without an error text simply had
// nothing to give, and the copy goes on. With a text the copy is failed, and the source's code and
// words are taken over; SourceFailed stands in when it set no code. Only the first failure is
// kept.
bool IOFSWrapper::CopyAsked(IOWrapperBase& source, const std::function<bool()>& call) {
    source.SetErrorCode(NoError);
    const bool done = call();
    if (!done && !m_CopyFailed && !source.GetErrorText().empty()) {
        m_CopyFailed = true;
        SetErrorCode(source.GetErrorCode() != NoError ? source.GetErrorCode() : SourceFailed);
        SetErrorText(source.GetErrorText());
    }
    return done;
}

// Looks at the files of the objects and of everything below them before they are copied. One that
// is gone or empty leaves the whole snapshot off, noted once with the first such file, and the
// copy goes on. One that is there but cannot be read fails the copy, since its content exists and
// would be missing from the result. Both give false, so the caller asks m_CopyFailed for the
// difference.
bool IOFSWrapper::CopyFinds(IOWrapperBase& source, const std::vector<wxString>& objects, const wxString& what) {
    if (m_CopyFailed)
        return false;
    auto* const fileSource = dynamic_cast<IOFSWrapper*>(&source);
    if (fileSource == nullptr)
        return true;
    std::vector<wxString> all;
    for (const wxString& object : objects) {
        all.push_back(object);
        fileSource->m_Files->CollectDescendants(object, all);
    }
    for (const wxString& object : all) {
        FileNameList files;
        fileSource->m_Files->GetFiles(object, files);
        for (const wxFileName& file : files) {
            int reason = 0;
            const FilePathManager::FileState state = FilePathManager::StateOf(file, reason);
            if (state == FilePathManager::FileFit)
                continue;
            const wxString why = UnreadableReason(reason != 0 ? reason : ENOENT);
            if (state == FilePathManager::FileUnreadable && reason != FilePathManager::EmptyFile) {
                m_CopyFailed = true;
                SetErrorCode(SourceFailed);
                SetErrorText(wxString::Format(wxS("The %s's file %s cannot be read: %s"), what, file.GetFullPath(), why));
                return false;
            }
            LeftOff left;
            left.file = file.GetFullPath();
            left.reason = why;
            PersistenceLog::Instance().Print(1, "%s is left off the copy: %s", Path(file).c_str(), U(why).c_str());
            m_LeftOff.push_back(std::move(left));
            return false;
        }
    }
    return true;
}

// Where a file-system source refuses without an error text, the cross section's entries are
// incomplete, for example a picture without its overlay. It is then left off and noted, and the
// copy goes on. Other sources' refusals are passed back without a note.
bool IOFSWrapper::CopyFetched(IOWrapperBase& source, const wxString& uid, ClientDataPtr& payload) {
    if (CopyAsked(source, [&] { return source.GetCrossSection(uid, payload); }))
        return true;
    if (m_CopyFailed || dynamic_cast<IOFSWrapper*>(&source) == nullptr)
        return false;
    LeftOff left;
    left.file = ListedFileOf(source, uid);
    left.reason = wxS("Not all of its files are listed");
    PersistenceLog::Instance().Print(1, "%s is left off the copy: %s", U(left.file).c_str(), U(left.reason).c_str());
    m_LeftOff.push_back(std::move(left));
    return false;
}

// Runs one store unless the copy has failed already, and turns its failure into the copy's. The
// store's own text begins with the place it was writing to, so it completes the sentence "...
// could not be copied to ...". Without a source file to name, that text is left as it is.
// TransferFailed stands in when the store set no code.
bool IOFSWrapper::CopyStored(const wxString& from, const std::function<bool()>& store) {
    if (m_CopyFailed)
        return false;
    SetErrorCode(NoError);
    if (store())
        return true;
    m_CopyFailed = true;
    // The store's words name the place on the medium and the system's reason.
    const wxString why = GetErrorText();
    if (GetErrorCode() == NoError)
        SetErrorCode(TransferFailed);
    if (!from.empty())
        SetErrorText(why.empty() ? wxString::Format(wxS("%s could not be copied"), from)
                                 : wxString::Format(wxS("%s could not be copied to %s"), from, why));
    return false;
}

// Used for messages and notes only. It is empty for a source of another kind and for a key without
// a path.
wxString IOFSWrapper::ListedFileOf(IOWrapperBase& source, const wxString& uid) {
    auto* const fileSource = dynamic_cast<IOFSWrapper*>(&source);
    wxFileName file;
    return fileSource != nullptr && fileSource->m_Files->GetPath(uid, file) ? file.GetFullPath() : wxString();
}

bool IOFSWrapper::HoldsNothingToCopy(const wxString& analysis, std::vector<LeftOff>& leftOff) {
    wxFileName file;
    if (!m_Files->GetPath(analysis, file))
        return false;
    int reason = 0;
    const FilePathManager::FileState state = FilePathManager::StateOf(file, reason);
    // Only a file that is gone or empty counts. One refused for another reason gives false, so
    // that the read that follows fails the copy and tells why.
    if (state != FilePathManager::FileGone &&
        !(state == FilePathManager::FileUnreadable && reason == FilePathManager::EmptyFile))
        return false;
    LeftOff left;
    left.file = file.GetFullPath();
    left.reason = UnreadableReason(reason != 0 ? reason : ENOENT);
    UidList screenshots, crossSections, guides;
    GetSnapshotUIDList(analysis, screenshots);
    left.screenshots = static_cast<int>(screenshots.size());
    // A secondary capture goes with the x-ray cross section it belongs to: one snapshot.
    GetCrossSectionUIDList(analysis, crossSections);
    std::set<wxString> children;
    for (const wxString& crossSection : crossSections) {
        wxString child;
        if (GetCrossSectionChild(crossSection, child) && !child.empty())
            children.insert(child);
    }
    // Counts an x-ray and its capture as one. With an x-ray, its capture and another x-ray without
    // one, the capture is the only child, so the result is 2.
    for (const wxString& crossSection : crossSections)
        left.snapshots += children.count(crossSection) == 0 ? 1 : 0;
    GetGuideUIDList(analysis, XRayGuide, guides);
    left.guides = static_cast<int>(guides.size());
    PersistenceLog::Instance().Print(1, "%s is left off the copy with what hangs below it: %s",
                                     Path(file).c_str(), U(left.reason).c_str());
    leftOff.push_back(std::move(left));
    return true;
}

// Removes an object with everything below it. The keys are gathered first, those still needed
// elsewhere are taken out, and only then are files and entries touched. The table is saved at the
// end.
bool IOFSWrapper::DeleteObject(const wxString& uid) {
    std::vector<wxString> doomed;
    m_Files->CollectDescendants(uid, doomed);
    doomed.push_back(uid);
    // An object with another parent stays, with everything below it.
    std::vector<wxString> keep;
    // The object asked for goes in any case, however many parents it has. One below it with a
    // second parent, such as a mesh linked twice, is kept together with its own descendants, which
    // would otherwise lose their files.
    for (const wxString& candidate : doomed) {
        int parents = 0;
        if (candidate != uid && m_Files->CountParents(candidate, parents) && parents > 1) {
            keep.push_back(candidate);
            m_Files->CollectDescendants(candidate, keep);
        }
    }
    for (const wxString& kept : keep) {
        const auto found = std::find(doomed.begin(), doomed.end(), kept);
        if (found != doomed.end())
            doomed.erase(found);
    }
    bool ok = true;
    bool failed = false;
    const wxString volumeFolder = m_Registry.GetPath();
    for (const wxString& object : doomed) {
        FileNameList files;
        m_Files->GetFiles(object, files);
        for (const wxFileName& file : files) {
            // Only files of the volume folder's tree are deleted, whatever the registry names.
            if (InsideVolumeTree(file)) {
                if (failed || CheckFileWritable(file) || !FileUtilsUTF8::RemoveFile(Path(file))) {
                    failed = true;
                    ok = false;
                } else {
                    // Takes away the folders that the deletion left empty, from the inside out.
                    // After the last slice in /v/Captures/1.2.3.sc is gone, that folder goes, then
                    // Captures if nothing else is in it. rmdir refuses a folder that still holds
                    // something, which ends the climb, and the volume's own folder is never tried.
                    for (wxFileName folder = wxFileName::DirName(file.GetPath());
                         folder.GetPath() != volumeFolder && IsInside(volumeFolder, wxFileName(folder.GetPath())) &&
                         ::rmdir(U(folder.GetPath()).c_str()) == 0;
                         folder.RemoveLastDir()) {
                    }
                }
            }
            ok = m_Files->RemoveFile(object) && ok;
        }
    }
    // The save stands first so that the table is written even when something failed, since other
    // objects may have been removed by then.
    return SaveRegistry() && ok;
}

// ---- Snapshots ----

bool IOFSWrapper::GetSnapshotUIDList(const wxString& analysisUid, UidList& uids) {
    return m_Files->GetChildrenOfType(analysisUid, TypeText(SnapshotType), uids);
}

bool IOFSWrapper::GetSnapshotFileName(const wxString& uid, wxFileName& file) {
    return m_Files->GetPath(uid, file);
}

bool IOFSWrapper::CreateSnapshot(const wxString& analysisUid, const wxFileName& image, wxString& uid) {
    SetErrorCode(NoError);
    wxFileName volume;
    bool ok = VolumeFile(volume) && !CheckFolderWritable(volume) && !CheckFreeSpace(volume, 0);
    const wxFileName folder = InFolder(volume, "Captures");
    if (ok && !FileUtilsUTF8::CreateFolder(U(folder.GetPath())))
        ok = FailWith(folder.GetPath(), errno != 0 ? errno : EIO);
    // Only the picture's extension is kept; the name is built anew from the series UID, and a free
    // one is sought before the transfer.
    wxFileName target(folder.GetPath(), "ScreenShot_" + GetSeriesUid(), image.GetExt());
    if (ok) {
        MakeUniqueFileName(target);
        StoredParts parts;
        // FailWith returns false, so a name that is still taken ends the chain with its reason
        // set. The transfer comes last, when name, path length and space are settled.
        ok = (!FileExists(target) || FailWith(target.GetFullPath(), EEXIST)) && !CheckPathLength(target) &&
             !CheckFreeSpace(target, static_cast<int32_t>(image.GetSize().GetLo())) && NoteMade(target) &&
             TransferPart(image, target, parts);
        ok = ok && RegisterPart(target, TypeText(SnapshotType), analysisUid, uid, parts) && SaveStoredParts();
        // A snapshot not stored leaves no picture the table does not list, nor an entry a later save writes.
        if (!ok)
            TakeBack(parts);
    }
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull snapshot creation %s ", Path(image).c_str());
    return ok;
}

bool IOFSWrapper::DeleteSnapshot(const wxString& uid) {
    SetErrorCode(NoError);
    return DeleteObject(uid);
}

// ---- Meshes and guides ----

bool IOFSWrapper::GetGuideUIDList(const wxString& parentUid, const int32_t& meshKind, UidList& uids) {
    // A kind that has no type gives a negative number and is refused, not looked up.
    const int32_t type = MeshKindToType(meshKind);
    return type >= 0 && m_Files->GetChildrenOfType(parentUid, TypeText(type), uids);
}

// Finds the object below the volume whose file carries the given instance UID, and returns that
// object's own key. The type is compared first, so files of other types are not opened. A volume
// with nothing below it gives true with an empty key, while a search without a match gives false.
bool IOFSWrapper::GetAnalysis3DOfChild(const wxString& instanceUid, const int32_t& meshKind, wxString& uid) {
    uid.clear();
    std::vector<wxString> descendants;
    if (!m_Files->CollectDescendants(GetVolumeUID(), descendants))
        return false;
    if (descendants.empty())
        return true;
    const wxString type = TypeText(MeshKindToType(meshKind));
    for (const wxString& candidate : descendants) {
        wxFileName file;
        wxString candidateType, candidateInstance;
        if (m_Files->GetFile(candidate, file, candidateType) && candidateType == type &&
            ReadInstanceUid(file, candidateInstance) && candidateInstance == instanceUid) {
            uid = candidate;
            return true;
        }
    }
    return false;
}

bool IOFSWrapper::GetObjectFileName(const wxString& uid, wxFileName& file) {
    return m_Files->GetPath(uid, file);
}

// Guides and other meshes go to different places. For a volume /data/p/v.dcm, a mesh is named by
// its instance UID and put in /data/p/Meshes; a guide keeps its file name and goes to a folder
// beside the volume's, so with the description's name "Guide A" to /data/Guide A. Both take the
// volume's extension. The first parameter is not used.
bool IOFSWrapper::CreateMesh(const wxString&, const wxString& parentUid, const int32_t& meshKind,
                             const wxFileName& meshFile, const ObjectDescription& description, wxString& uid) {
    SetErrorCode(NoError);
    wxFileName volume;
    bool ok = MeshKindToType(meshKind) >= 0 && VolumeFile(volume) && !CheckFolderWritable(volume) &&
              !CheckFreeSpace(volume, 0);
    wxString baseName;
    wxFileName folder;
    if (ok && meshKind != XRayGuide) {
        ok = ReadInstanceUid(meshFile, baseName) && !baseName.empty();
        folder = InFolder(volume, "Meshes");
    } else if (ok) {
        baseName = meshFile.GetName();
        folder = wxFileName::DirName(volume.GetPath());
        folder.RemoveLastDir();
        folder.AppendDir(description.Name);
        // May point the folder to another name, so it has to run before the folder is created and
        // the target built from it.
        ok = !m_OwnGuideFolders || OwnGuideFolder(folder);
    }
    if (ok && !FileUtilsUTF8::CreateFolder(U(folder.GetPath())))
        ok = FailWith(folder.GetPath(), errno != 0 ? errno : EIO);
    const wxFileName target(folder.GetPath(), baseName, volume.GetExt());
    ok = ok && !CheckPathLength(target) &&
         !CheckFreeSpace(target, static_cast<int32_t>(meshFile.GetSize().GetLo())) && NoteMade(target);
    if (ok) {
        errno = 0;
        if (!TransferFile(meshFile, target)) {
            NoteFailedWrite(target, errno);
            ok = false;
        }
    }
    ok = ok && RegisterObject(target, TypeText(MeshKindToType(meshKind)), parentUid, uid) && SaveRegistry();
    SettleRecord();
    IOWRAPPER_LOG_OUTCOME(ok, "%successfull mesh creation %s ", Path(meshFile).c_str());
    return ok;
}

// Gives a copy's guides folders made by the copy itself. The first guide for a wanted name gets a
// free name and a new folder, remembered in m_GuideFolders; the next guide with the same wanted
// name is sent to that folder, so guides that were together stay together. A failed creation is
// not remembered.
bool IOFSWrapper::OwnGuideFolder(wxFileName& folder) {
    const wxString name = folder.GetPath();
    const auto made = m_GuideFolders.find(name);
    if (made != m_GuideFolders.end()) {
        folder = wxFileName::DirName(made->second);
        return true;
    }
    wxString own = name;
    MakeUniqueFolderName(own);
    if (!NoteMade(wxFileName(own), true))
        return false;
    // Made here, never one that took the name meanwhile: it is the copy's to remove.
    std::error_code error;
    // create_directory returns false without an error when the folder is there already. That
    // counts as a failure here and is told as EEXIST.
    if (!std::filesystem::create_directory(std::filesystem::u8path(U(own)), error))
        return FailWith(own, error ? error.value() : EEXIST);
    Platform::Win32::StoreRecord::MadeInForce(U(own));
    m_GuideFolders.emplace(name, own);
    folder = wxFileName::DirName(own);
    return true;
}

bool IOFSWrapper::DeleteMesh(const wxString& uid) {
    SetErrorCode(NoError);
    return DeleteObject(uid);
}

// Lists a mesh where it lies: no file is copied or moved. The table is saved even when the
// registration failed.
bool IOFSWrapper::LinkMesh(const wxString& parentUid, const int32_t& meshKind, const wxString& meshReference) {
    const int32_t type = MeshKindToType(meshKind);
    wxString uid;
    const bool ok = type >= 0 && RegisterObject(wxFileName(meshReference), TypeText(type), parentUid, uid);
    return SaveRegistry() && ok;
}

// Takes the object and everything below it out of the table only; the files stay on the disk,
// which is the difference from DeleteMesh.
bool IOFSWrapper::UnLinkMesh(const wxString& uid) {
    std::vector<wxString> doomed;
    bool ok = m_Files->CollectDescendants(uid, doomed);
    if (ok) {
        doomed.push_back(uid);
        for (const wxString& object : doomed)
            ok = m_Files->RemoveFile(object) && ok;
    }
    return SaveRegistry() && ok;
}

// The key is itself read as a path here, and the table is not asked. "~" is expanded and a
// relative path is made absolute against the current working directory. Whether the file exists is
// not checked, so true means only that the key was not empty.
bool IOFSWrapper::GetMeshFileName(const wxString& meshUid, wxFileName& file) {
    if (meshUid.empty())
        return false;
    file = wxFileName(meshUid);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return true;
}

} // namespace IOWrapper
