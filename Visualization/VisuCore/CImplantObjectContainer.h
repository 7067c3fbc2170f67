#pragma once

#include "VisuCore/AbutmentInfo.h"
#include "VisuCore/CGraphicObjectContainer.h"
#include "VisuCore/ImplantInfo.h"
#include "VisuCore/SleeveInfo.h"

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
