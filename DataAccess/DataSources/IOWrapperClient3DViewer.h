#pragma once

#include "DataSources/IOWrapperClient.h"

namespace IOWrapper {

// The viewer's own older layout: loose `VeloContext` files beside the volume listed by a "ctxtmng*.xml".
class IOWrapperClient3DViewer : public IOWrapperClient {
public:
    std::vector<ImportedContext> Collect(const wxFileName& volumeFile) override;
    void RemoveImported(const std::vector<wxFileName>& files) override;

private:
    bool FindContextManagerFile(wxFileName& file) const;
    wxString GetUidFolder() const;
};

} // namespace IOWrapper
