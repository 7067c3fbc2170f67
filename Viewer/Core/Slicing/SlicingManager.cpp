#include "Core/Slicing/SlicingManager.h"

namespace VeloCore::SlicingTool {

SlicingManager& SlicingManager::GetInstance() {
    static SlicingManager manager;
    return manager;
}

void SlicingManager::StoreSlicingResult(const wxString& preset, const VeloParamSlicingResult& result) {
    m_Stored.push_back({preset, result});
}

} // namespace VeloCore::SlicingTool
