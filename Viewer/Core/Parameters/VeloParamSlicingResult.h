#pragma once

#include "Core/Config/VeloParameter.h"
#include "Core/Images/PrintImageMap.h"

#include <map>
#include <string>
#include <vector>

// The answer of a 3D view to a print or slicing request ("SlicingResult", notification 65): whether
// the images were produced, the image files by path with the print manager's record of each (the
// slicing reads its reference flag, a localizer, and its text, the cross section it was stored in),
// what produced them (0 a slicing request of a layout, 1 the print of one view, 2 nothing), the 2D
// view types they belong to and the name of the medical object the request concerned. Only a payload: never stored, no XML form.
class VeloParamSlicingResult : public VeloParameter {
public:
    VeloParamSlicingResult();
    explicit VeloParamSlicingResult(bool success);
    // The section name of the other and, when it is a slicing result, its success, images, source and
    // view types; the name stays empty.
    explicit VeloParamSlicingResult(const VeloParameter& other);
    VeloParamSlicingResult(const VeloParamSlicingResult& other) = default;
    // Every value, the name included.
    VeloParamSlicingResult& operator=(const VeloParamSlicingResult& other) = default;

    // Success, no images, source 2, no view types; the name stays.
    void SetDefaults() override;

    bool m_Success = true;
    VeloCore::PrintImageMap m_Images;
    int m_Source = 2;
    std::vector<int> m_ViewTypes;
    wxString m_Name;
};
