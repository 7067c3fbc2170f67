#pragma once

#include "VisuCore/GraphicObjects/AbutmentInfo.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/GraphicObjects/SleeveInfo.h"

#include <array>

// The description of an implant: its model, abutment and sleeve, and its 4 x 4 placement (identity by
// default) in the order the implant object takes it.
class CImplantObjectContainer : public CGraphicObjectContainer {
public:
    CImplantObjectContainer() = default;
    CImplantObjectContainer(const CImplantObjectContainer&) = default;
    CImplantObjectContainer& operator=(const CImplantObjectContainer&) = default;
    ~CImplantObjectContainer() override;

    ImplantInfo info;
    AbutmentInfo abutment;
    SleeveInfo sleeve;
    std::array<double, 16> placement{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
};
