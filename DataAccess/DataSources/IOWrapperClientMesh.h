#pragma once

#include "DataSources/IOWrapperClient.h"

namespace IOWrapper {

// The model application's layout: "<series UID>*.xml" contexts, a "ctxtmng_<series UID>.xml" manager and
// "capture_<series UID>" images.
class IOWrapperClientMesh : public IOWrapperClient {
public:
    std::vector<ImportedContext> Collect(const wxFileName& volumeFile) override;
    void RemoveImported(const std::vector<wxFileName>& files) override;

private:
    bool FindContextManagerFile(wxFileName& file) const;
    wxString GetCapturesFolder() const;
};

} // namespace IOWrapper
