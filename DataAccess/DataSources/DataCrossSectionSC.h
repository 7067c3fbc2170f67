/*
 * Holds file names and a UID as a reference-counted payload that ClientDataPtr can carry; it opens
 * none of the files.
 */
#pragma once

#include "DataSources/ClientData.h"

#include <wx/filename.h>

#include <vector>

namespace IOWrapper {

// The secondary-capture slices that accompany one x-ray cross section, with up to two localizer files.
class DataCrossSectionSC : public ClientData {
public:
    explicit DataCrossSectionSC(const wxString& xrayUid) : ClientData("cross section SC"), m_XrayUid(xrayUid) {}

    wxString GetXrayUid() const { return m_XrayUid; }
    // Returns a copy: changing the returned list has no effect on the payload until it is passed
    // to SetFiles.
    std::vector<wxFileName> GetFiles() const { return m_Files; }
    wxFileName GetLocalizer1File() const { return m_Localizer1File; }
    wxFileName GetLocalizer2File() const { return m_Localizer2File; }

    void SetXrayUid(const wxString& uid) { m_XrayUid = uid; }
    void SetFiles(const std::vector<wxFileName>& files) { m_Files = files; }
    void SetLocalizer1File(const wxFileName& file) { m_Localizer1File = file; }
    void SetLocalizer2File(const wxFileName& file) { m_Localizer2File = file; }

private:
    wxString m_XrayUid;
    std::vector<wxFileName> m_Files;
    // Both localizers start as empty names, for which wxFileName::IsOk is false, so a reader can
    // tell that none was set.
    wxFileName m_Localizer1File;
    wxFileName m_Localizer2File;
};

} // namespace IOWrapper
