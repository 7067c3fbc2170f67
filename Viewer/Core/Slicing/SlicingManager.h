#pragma once

#include "Core/Parameters/VeloParamSlicingResult.h"

#include <wx/string.h>

#include <vector>

namespace VeloCore::SlicingTool {

// What the views ask of the slicing manager: to store a slicing result (the preset's text form and the
// result) as a cross section of the patient. Until the slicing tool's storage comes, the manager keeps
// the results it was handed, in order. A process-wide object made on first use. GUI thread.
class SlicingManager {
public:
    struct StoredResult {
        wxString preset;
        VeloParamSlicingResult result;
    };

    static SlicingManager& GetInstance();

    void StoreSlicingResult(const wxString& preset, const VeloParamSlicingResult& result);
    const std::vector<StoredResult>& GetStoredResults() const { return m_Stored; }
    void Clear() { m_Stored.clear(); }

private:
    SlicingManager() = default;

    std::vector<StoredResult> m_Stored;
};

} // namespace VeloCore::SlicingTool
