#pragma once

#include <vector>

#include "Mesh/ImplantModelDescription.h"
#include "VisuCore/GraphicObjects/AbutmentInfo.h"
#include "VisuCore/GraphicObjects/SleeveInfo.h"

namespace ImplantLibrary {

// The abutment and the sleeve of an implant are the records the implant graphic objects keep.
using AbutmentData = AbutmentInfo;
using SleeveData = SleeveInfo;

// One implant model as a plain value: its description (catalogue, database and dialogs), its abutment
// and its sleeve. A new item has the description's defaults, abutment mode 0 with measures -1 and axis
// angle 0, and a sleeve of -1 values.
struct ImplantCatalogItem {
    Orvane::DataModule::ImplantModelDescription m_Description;
    AbutmentData m_Abutment;
    SleeveData m_Sleeve;
};

// What catalogues are read into and written from.
using ImplantCatalogList = std::vector<ImplantCatalogItem>;

} // namespace ImplantLibrary
