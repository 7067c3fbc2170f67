/*
 * Moves analysis documents between a VeloContext and the current data source, and remembers which
 * one this viewer is working on. Loading fetches the document's bytes and parses them into a
 * context; storing writes the context to text and sends it with a description. Two process-wide
 * records back this up: the working analysis with its last known text, and the identity of the
 * analysis made last. Storing does not refresh the working text by itself: a caller passes the
 * stored text on to SetWorkingAnalysis, as RenameAnalysis does. IsChangedElsewhere then compares
 * that text with what the data source holds.
 */
#include "Core/Context/VeloAnalyses.h"

#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/IOWrapperText.h"

#include <wx/intl.h>
#include <wx/mstream.h>

#include <algorithm>

namespace {

IOWrapper::IOWrapperBase* DataSource() {
    return IOWrapperManager::Instance().GetWrapper();
}

// The code's text comes first and the source's own answer goes on a new line, as in "Not enough
// space", then the file system's words. With any other code, whatever `error` already held stays
// in front, so pass an empty string for a fresh message.
void SetErrorText(const IOWrapper::IOWrapperBase& source, wxString& error) {
    switch (source.GetErrorCode()) {
    case IOWrapper::IOWrapperBase::PathTooLong:
        error = wxGetTranslation(wxS("Object path too long"));
        break;
    case IOWrapper::IOWrapperBase::WriteAccessDenied:
        error = wxGetTranslation(wxS("Write access denied"));
        break;
    case IOWrapper::IOWrapperBase::NotEnoughSpace:
        error = wxGetTranslation(wxS("Not enough space"));
        break;
    default:
        break;
    }
    // The place's own answer (the file and the file system's words, the server and its message) follows.
    if (!source.GetErrorText().empty())
        error = error.empty() ? source.GetErrorText() : error + wxS("\n") + source.GetErrorText();
}

// The creation date is filled in only when the context has one; otherwise the description keeps
// its default.
IOWrapper::ObjectDescription Describe(const VeloContext& context, const wxString& name, const wxString& comment) {
    IOWrapper::ObjectDescription description;
    description.Name = name;
    description.Comment = comment;
    wxDateTime created;
    if (context.GetCreationDate(created)) {
        description.CreationDate = created;
    }
    return description;
}

// Null both when no object has that name and when the object is not a 3D volume, since
// dynamic_cast passes a null pointer through.
IVeloMedicalObject3D* Volume3D(const wxString& medicalObjectName) {
    return dynamic_cast<IVeloMedicalObject3D*>(MedicalObjectRegistry::Find(medicalObjectName));
}

// The analysis worked on and its text as this viewer knows it, with the texts this viewer sent it since
// that the data source did not confirm (a server that answered too late may have stored one), and
// whether this viewer made it.
struct WorkingAnalysis {
    wxString uid;
    std::string text;
    std::vector<std::string> unconfirmed;
    bool made = false;
};

// One record for the whole process, made at first use and not locked, so the functions that touch
// it belong on the GUI thread.
WorkingAnalysis& Working() {
    static WorkingAnalysis working;
    return working;
}

// The analysis CreateAnalysis made last: its UID and the document's own identity.
struct MadeAnalysis {
    wxString uid;
    wxString identity;
};

MadeAnalysis& Made() {
    static MadeAnalysis made;
    return made;
}

// Shared by the loading functions. `stored` is filled before the document is parsed, so a caller
// gets the text even when it turns out to be no analysis. `error` is written only on failure, and
// either pointer may be null.
bool LoadAnalysisOf(IOWrapper::IOWrapperBase& source, const wxString& uid, VeloContext& context,
                    wxString* error = nullptr, std::string* stored = nullptr) {
    wxMemoryOutputStream contents;
    IOWrapper::ObjectDescription description;
    if (!source.GetAnalysis3DContents(uid, contents, description)) {
        if (error != nullptr) {
            *error = source.GetErrorText();
        }
        return false;
    }
    const std::string text = IOWrapper::MemoryText(contents);
    if (stored != nullptr) {
        *stored = text;
    }
    // The stream reads straight from `text` without copying it, so `text` has to outlive the load.
    wxMemoryInputStream stream(text.data(), text.size());
    if (!context.LoadStream(stream)) {
        if (error != nullptr) {
            *error = wxGetTranslation(wxS("Unable to read analysis."));
        }
        return false;
    }
    return true;
}

// The three reads are made before their answers are combined; chaining the calls with && would
// leave the later outputs unread after the first missing one.
bool ReadAnalysisInfo(const VeloContext& context, wxString& name, wxString& comment, wxDateTime& created) {
    const bool hasName = context.GetName(name);
    const bool hasDate = context.GetCreationDate(created);
    const bool hasComment = context.GetComment(comment);
    return hasName && hasDate && hasComment;
}

} // namespace

bool GetDefaultAnalysis(wxString& uid) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && source->GetDefaultAnalysis3D(uid);
}

bool GetAnalysisList(std::vector<wxString>& uids) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && source->GetAnalysis3DUIDList(uids);
}

bool DeleteAnalysis(const wxString& uid) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && source->DeleteAnalysis3D(uid);
}

bool SetDefaultAnalysis(const wxString& uid) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && source->SetDefaultAnalysis3D(uid);
}

bool LoadAnalysis(const wxString& uid, VeloContext& context) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && LoadAnalysisOf(*source, uid, context);
}

bool LoadAnalysis(const wxString& uid, VeloContext& context, wxString& error) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && LoadAnalysisOf(*source, uid, context, &error);
}

bool LoadAnalysis(const wxString& uid, VeloContext& context, wxString& error, std::string& text) {
    IOWrapper::IOWrapperBase* source = DataSource();
    return source != nullptr && LoadAnalysisOf(*source, uid, context, &error, &text);
}

bool SaveAnalysis(const wxString& uid, VeloContext& context, wxString& error) {
    std::string stored;
    return SaveAnalysis(uid, context, error, stored);
}

// `stored` is cleared first and set only after the source took the document, so true with an empty
// `stored` means there was nothing to save.
bool SaveAnalysis(const wxString& uid, VeloContext& context, wxString& error, std::string& stored) {
    stored.clear();
    IOWrapper::IOWrapperBase* source = DataSource();
    if (source == nullptr) {
        return false;
    }
    // A context without changes leaves the stored analysis as it is.
    if (!context.IsModified()) {
        return true;
    }
    wxMemoryOutputStream contents;
    if (!context.SaveToStream(contents)) {
        // Marked as modified on failure so that the next save doesn't stop at the IsModified test
        // above and report success with nothing stored.
        context.SetModified();
        return false;
    }
    wxString name;
    wxString comment;
    context.GetName(name);
    context.GetComment(comment);
    const std::string text = IOWrapper::MemoryText(contents);
    wxMemoryInputStream stream(text.data(), text.size());
    if (!source->SetAnalysis3DContents(uid, stream, Describe(context, name, comment))) {
        SetErrorText(*source, error);
        // A store reported as failed may still have arrived. Keeping its text lets
        // IsChangedElsewhere recognise it later as this viewer's own work.
        if (!uid.empty() && uid == Working().uid)
            Working().unconfirmed.push_back(text);
        // Not stored: the changes are still to be saved.
        context.SetModified();
        return false;
    }
    stored = text;
    return true;
}

// Each analysis in the list is loaded in full just to learn its name, so the cost grows with their
// number and size. Documents that don't load, or have no name, add nothing to the names to avoid.
bool StoreAsNewAnalysis(VeloContext& context, wxString& uid, wxString& error, std::string& stored) {
    stored.clear();
    IOWrapper::IOWrapperBase* source = DataSource();
    if (source == nullptr) {
        return false;
    }
    wxString name;
    context.GetName(name);
    std::vector<wxString> analyses;
    source->GetAnalysis3DUIDList(analyses);
    std::vector<wxString> names;
    for (const wxString& analysis : analyses) {
        VeloContext other;
        wxString otherName;
        if (LoadAnalysisOf(*source, analysis, other) && other.GetName(otherName)) {
            names.push_back(otherName);
        }
    }
    wxString unique;
    // Counts up until a name is free: with "Study" and "Study (2)" present, "Study" becomes "Study
    // (3)". The suffix goes on the whole name, so a copy of "Study (2)" becomes "Study (2) (2)".
    // The loop ends because the list of names is finite.
    for (int number = 2;; ++number) {
        unique = wxString::Format(wxS("%s (%d)"), name, number);
        if (std::find(names.begin(), names.end(), unique) == names.end()) {
            break;
        }
    }
    // Name and identity are changed before the context is written, because the document's text has
    // to carry them.
    context.SetName(unique);
    context.RenewIdentity();
    wxString comment;
    context.GetComment(comment);
    wxMemoryOutputStream contents;
    if (!context.SaveToStream(contents)) {
        context.SetModified();
        return false;
    }
    const std::string text = IOWrapper::MemoryText(contents);
    wxMemoryInputStream stream(text.data(), text.size());
    if (!source->CreateAnalysis3D(stream, Describe(context, unique, comment), uid)) {
        SetErrorText(*source, error);
        context.SetModified();
        return false;
    }
    stored = text;
    return true;
}

// Starts from an empty text, so the result is empty when there is no data source or it reports
// neither a known code nor an answer.
wxString DataSourceFailure() {
    wxString error;
    if (const IOWrapper::IOWrapperBase* source = DataSource())
        SetErrorText(*source, error);
    return error;
}

// Replaces the whole record: the texts sent but not confirmed are dropped, since `text` is now the
// state to compare against. An empty UID also drops the text.
void SetWorkingAnalysis(const wxString& uid, const std::string& text) {
    Working().uid = uid;
    Working().text = uid.empty() ? std::string() : text;
    Working().unconfirmed.clear();
    // The document this viewer made under that UID, not another viewer's under a key used again (a
    // table's keys are the volume folder's own).
    bool made = false;
    // The document is parsed only when the UID matches the one made last. If key 7 was made here,
    // then deleted and used again by another viewer, the UID matches but the identity doesn't, and
    // `made` stays false.
    if (!uid.empty() && uid == Made().uid) {
        VeloContext context;
        wxMemoryInputStream stream(text.data(), text.size());
        wxString identity;
        made = context.LoadStream(stream) && context.GetUid(identity) && identity == Made().identity;
    }
    Working().made = made;
}

bool IsWorkingAnalysisMadeHere(const wxString& uid) {
    return !uid.empty() && uid == Working().uid && Working().made;
}

// Say this viewer knows text A and its store of B was reported as failed. Finding A or B in the
// data source answers false; finding C answers true. The comparison is on the exact text, so any
// difference in the document counts as a change.
bool IsChangedElsewhere(const wxString& uid, const std::string& stored) {
    const WorkingAnalysis& working = Working();
    if (uid.empty() || uid != working.uid || stored == working.text)
        return false;
    // A store of this viewer's own that the data source took though it did not say so in time.
    return std::find(working.unconfirmed.begin(), working.unconfirmed.end(), stored) ==
           working.unconfirmed.end();
}

// Parses the remembered text without asking the data source, so it gives this viewer's version
// even after another viewer has stored its own.
bool LoadWorkingAnalysis(VeloContext& context) {
    if (Working().uid.empty()) {
        return false;
    }
    const std::string& text = Working().text;
    wxMemoryInputStream stream(text.data(), text.size());
    return context.LoadStream(stream);
}

bool GetAnalysisInfo(const wxString& uid, wxString& name, wxString& comment, wxDateTime& created) {
    VeloContext context;
    return LoadAnalysis(uid, context) && ReadAnalysisInfo(context, name, comment, created);
}

// Works on the source passed in and a local context, and touches neither the current data source
// nor the process-wide records. That is what lets it run on another thread, so keep such calls out
// of it.
bool GetAnalysisInfo(IOWrapper::IOWrapperBase& source, const wxString& uid, wxString& name, wxString& comment,
                     wxDateTime& created, wxDateTime* changed) {
    VeloContext context;
    if (!LoadAnalysisOf(source, uid, context)) {
        return false;
    }
    // A missing modification date only makes `changed` invalid; it doesn't turn the answer into
    // false.
    if (changed != nullptr && !context.GetLastModificationDate(*changed)) {
        *changed = wxDateTime();
    }
    return ReadAnalysisInfo(context, name, comment, created);
}

// Whether the working record may follow the rename is settled before saving, from the text just
// loaded; after the save the data source would hold the new text and the question could no longer
// be answered. If another viewer had changed the analysis, the record stays as it was, so that
// change is still detected later. A failed load gives no reason in `error`.
bool RenameAnalysis(const wxString& uid, const wxString& name, const wxString& comment, wxString& error) {
    VeloContext context;
    std::string text;
    wxString ignored;
    if (!LoadAnalysis(uid, context, ignored, text)) {
        return false;
    }
    // A rename of the analysis worked on, as this viewer knows it, is this viewer's own change.
    const bool known = uid == Working().uid && !IsChangedElsewhere(uid, text);
    context.SetName(name);
    context.SetComment(comment);
    std::string stored;
    if (!SaveAnalysis(uid, context, error, stored)) {
        return false;
    }
    // `stored` is empty when the context counted as unmodified; passing that on would wipe the
    // known text.
    if (known && !stored.empty()) {
        SetWorkingAnalysis(uid, stored);
    }
    return true;
}

// The volume's UID goes into the new context, and CompareAnalysisReference later checks an
// analysis's reference against that same UID.
bool CreateAnalysis(const wxString& medicalObjectName, const wxString& name, const wxString& comment, wxString& uid,
                    wxString& error) {
    IVeloMedicalObject3D* volume = Volume3D(medicalObjectName);
    IOWrapper::IOWrapperBase* source = DataSource();
    if (volume == nullptr || source == nullptr) {
        return false;
    }
    VeloContext context;
    if (!context.CreateNew(wxString::FromUTF8(volume->GetVolumeUID()))) {
        return false;
    }
    // Empty arguments are skipped so that they don't overwrite the values CreateNew put there.
    if (!name.empty()) {
        context.SetName(name);
    }
    if (!comment.empty()) {
        context.SetComment(comment);
    }
    wxMemoryOutputStream contents;
    if (!context.SaveToStream(contents)) {
        return false;
    }
    const std::string text = IOWrapper::MemoryText(contents);
    wxMemoryInputStream stream(text.data(), text.size());
    if (!source->CreateAnalysis3D(stream, Describe(context, name, comment), uid)) {
        SetErrorText(*source, error);
        return false;
    }
    // Recorded only once the store has succeeded, as the data source gives the UID then. Just the
    // last analysis made is remembered; SetWorkingAnalysis checks against it.
    Made().uid = uid;
    context.GetUid(Made().identity);
    return true;
}

bool CheckAnalysis(const wxString& uid) {
    VeloContext context;
    return LoadAnalysis(uid, context);
}

// The volume is checked first, so -4 comes back without any load. When there is no data source the
// answer is -3 and `why` stays untouched, so a caller should not expect a reason with each -3.
int CompareAnalysisReference(const wxString& medicalObjectName, const wxString& uid, wxString* why) {
    IVeloMedicalObject3D* volume = Volume3D(medicalObjectName);
    if (volume == nullptr || volume->GetVolumeUID().empty()) {
        return -4;
    }
    VeloContext context;
    IOWrapper::IOWrapperBase* source = DataSource();
    if (source == nullptr || !LoadAnalysisOf(*source, uid, context, why)) {
        return -3;
    }
    wxString reference;
    if (!context.GetReference(reference)) {
        return -2;
    }
    // The UID is converted from UTF-8 just as CreateAnalysis does it; a different conversion on
    // either side could make equal UIDs compare as different.
    return reference == wxString::FromUTF8(volume->GetVolumeUID()) ? 0 : -1;
}
