#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>
#include <vector>

class VeloContext;

namespace IOWrapper {
class IOWrapperBase;
}

// The contexts of a volume as the current data source stores them: its "analyses", each one context
// document under a UID. Each operation reaches the data source through the data-source holder and
// answers false when there is none. Storage failures give a translated error text by the data source's
// error code (1 "Object path too long", 2 "Write access denied", 3 "Not enough space"); any other code
// leaves the text as it was; the data source's own answer, when it gave one (the file and the file
// system's words, the archive server and its message), follows on a line of its own. GUI thread.

bool GetDefaultAnalysis(wxString& uid);
bool GetAnalysisList(std::vector<wxString>& uids);
bool DeleteAnalysis(const wxString& uid);
bool SetDefaultAnalysis(const wxString& uid);
// The analysis's document loaded into the context.
bool LoadAnalysis(const wxString& uid, VeloContext& context);
// The same, with why it could not be read when it fails: the data source's answer, or that the document
// is no analysis ("Unable to read analysis.").
bool LoadAnalysis(const wxString& uid, VeloContext& context, wxString& error);
// The same, with the stored document's text as the data source gave it.
bool LoadAnalysis(const wxString& uid, VeloContext& context, wxString& error, std::string& text);
// Stores a context holding unsaved changes under the UID, with its name, comment and creation date; a
// context without changes is not stored, and the answer is true. A failed store leaves the context
// modified.
bool SaveAnalysis(const wxString& uid, VeloContext& context, wxString& error);
// The same, with the text stored (empty when nothing was stored).
bool SaveAnalysis(const wxString& uid, VeloContext& context, wxString& error, std::string& stored);
// Stores the context as a new analysis of the volume beside the one it was read from: a new UID, created
// now, named by its name followed by the first of " (2)", " (3)"... that no analysis of the volume is
// named. Answers the new analysis's UID and the text stored.
bool StoreAsNewAnalysis(VeloContext& context, wxString& uid, wxString& error, std::string& stored);
// The current data source's last failure as a store tells it (the error code's text, then its answer).
wxString DataSourceFailure();

// The analysis this viewer works on, as it read it to open it or last stored it (the document's text):
// a store that finds the stored analysis otherwise meets another viewer's work (two viewers on one
// volume folder, or one volume on the archive server). An empty UID forgets it. A rename made here
// keeps it in step, unless the analysis had changed elsewhere before.
void SetWorkingAnalysis(const wxString& uid, const std::string& text);
// Whether the stored text of the analysis is no longer the one this viewer knows of it, nor one this
// viewer sent it since in a store the data source did not confirm (an archive server that answered too
// late, having stored it): false for an analysis that is not the one worked on.
bool IsChangedElsewhere(const wxString& uid, const std::string& stored);
// Whether the analysis is the one worked on and this viewer made it (CreateAnalysis), as the document it
// made: a new analysis takes the views' state at its first store, where one another viewer made as it
// opened the volume (opened here before that viewer stored it) takes only what the user changed here.
bool IsWorkingAnalysisMadeHere(const wxString& uid);
// The analysis worked on, as this viewer knows it, loaded into the context; false when there is none or
// it does not load.
bool LoadWorkingAnalysis(VeloContext& context);
// The analysis's name, comment and creation date; true only when it loads and all three are there.
bool GetAnalysisInfo(const wxString& uid, wxString& name, wxString& comment, wxDateTime& created);
// The same of a data source the caller holds, on whichever thread uses that source; with the time the
// analysis was last stored when asked (invalid when its document does not say).
bool GetAnalysisInfo(IOWrapper::IOWrapperBase& source, const wxString& uid, wxString& name, wxString& comment,
                     wxDateTime& created, wxDateTime* changed = nullptr);
bool RenameAnalysis(const wxString& uid, const wxString& name, const wxString& comment, wxString& error);
// A new analysis of the registered 3D volume: a fresh context with the name and comment (the defaults
// for empty ones), stored by the data source, which answers its UID.
bool CreateAnalysis(const wxString& medicalObjectName, const wxString& name, const wxString& comment, wxString& uid,
                    wxString& error);
// Whether the analysis loads as a context.
bool CheckAnalysis(const wxString& uid);
// 0 when the analysis belongs to the registered 3D volume (its reference is the volume's UID), -1 when
// it belongs to another, -2 when it names none, -3 when it does not load, -4 when no 3D volume of that
// name is registered or its UID is unknown (the data source is then not asked). At -3, `why` (when
// given) takes the data source's reason.
int CompareAnalysisReference(const wxString& medicalObjectName, const wxString& uid, wxString* why = nullptr);
