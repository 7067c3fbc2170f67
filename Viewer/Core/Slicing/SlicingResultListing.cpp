/*
 * Logs the images of a slicing result, then the secondary-capture files that belong to their cross
 * sections. The first pass walks the image map, gives each file a running name and gathers the
 * distinct cross-section texts in order of first appearance. The second pass takes these texts to
 * the data source and lists the companions found there, numbered by that order. Both passes
 * normalise a path before they log it or test whether the file exists.
 */
#include "Core/Slicing/SlicingResultListing.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParamSlicingResult.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"

#include <wx/filename.h>

#include <vector>

namespace VeloCore::SlicingTool {

namespace {

wxFileName Normalised(wxFileName file) {
    // A path is listed as it is on disk: no variable in it is expanded, the letter case is kept.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG |
                   wxPATH_NORM_SHORTCUT);
    return file;
}

wxString Slashed(const wxFileName& file) {
    wxString path = file.GetFullPath();
    path.Replace("\\", "/");
    return path;
}

// The finished line goes to Log as an argument and not as the format, so a percent sign in a path
// is printed as it is.
void LogListed(const wxString& keyText, const wxString& name, const char* kind, const wxFileName& file) {
    const wxString line = keyText + "|" + name + "|" + kind + "|" + Slashed(file) + "\n";
    AppManager::GetInstance().Log(3, "OnSlicingResult %s", static_cast<const char*>(line.utf8_str()));
}

void LogMissing(const wxString& keyText, const wxString& name, const wxFileName& file) {
    const wxString line = keyText + "|" + name + "|" + file.GetFullPath() + "\n";
    AppManager::GetInstance().Log(1, "SlicingResult Error %s not exist", static_cast<const char*>(line.utf8_str()));
}

// The companions of one stored cross section, numbered n.
void ListCompanions(const IOWrapper::DataCrossSectionSC& companions, int n, int source, const wxString& keyText) {
    const wxFileName localizers[] = {companions.GetLocalizer1File(), companions.GetLocalizer2File()};
    for (int i = 0; i < 2; ++i) {
        const wxFileName file = Normalised(localizers[i]);
        const wxString name = wxString::Format("Localizer%d_%d", n, i + 1);
        // An absent localizer is reported only for source 0; with another source it is passed over
        // silently. Absent slices below are reported for every source.
        if (file.FileExists()) {
            LogListed(keyText, name, "SC", file);
        } else if (source == 0) {
            LogMissing(keyText, name, file);
        }
    }
    int k = 1;
    for (const wxFileName& slice : companions.GetFiles()) {
        const wxFileName file = Normalised(slice);
        // The number advances for an absent file too, so it keeps telling the position: with the
        // second of three missing, the third is still Slice1_3.
        const wxString name = wxString::Format("Slice%d_%d", n, k++);
        if (file.FileExists()) {
            LogListed(keyText, name, "SC", file);
        } else {
            LogMissing(keyText, name, file);
        }
    }
}

} // namespace

wxString BuildSlicingResultListing(const VeloParamSlicingResult& result, const wxString& keyText) {
    int localizer = 1;
    int slice = 1;
    std::vector<wxString> crossSections;
    wxString answer;
    for (const auto& [path, entry] : result.m_Images) {
        const wxFileName file = Normalised(wxFileName(wxString::FromUTF8(path)));
        // A linear search in a vector keeps the order of first appearance, which a sorted set
        // would lose; the companions' number n depends on it.
        if (std::find(crossSections.begin(), crossSections.end(), entry.text) == crossSections.end()) {
            crossSections.push_back(entry.text);
        }
        wxString name;
        if (entry.reference) {
            name = wxString::Format("Localizer%d", localizer++);
        } else {
            name = wxString::Format("Slice%d", slice++);
            // Overwritten by each slice image, so the last one in path order remains.
            answer = file.GetName();
        }
        LogListed(keyText, name, "XRay3D", file);
    }
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    int n = 0;
    for (const wxString& uid : crossSections) {
        // Counted before anything is skipped, so a cross section without companions still uses up
        // its number.
        ++n;
        if (uid.empty() || source == nullptr) {
            continue;
        }
        wxString child;
        IOWrapper::ClientDataPtr payload;
        if (!source->GetCrossSectionChild(uid, child) || !source->GetCrossSection(child, payload)) {
            continue;
        }
        if (const auto* companions = payload.As<IOWrapper::DataCrossSectionSC>()) {
            ListCompanions(*companions, n, result.m_Source, keyText);
        }
    }
    return answer;
}

} // namespace VeloCore::SlicingTool
