#pragma once

#include "Mesh/ImplantModelDescription.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"

namespace ImplantLibrary {

// The implant as the viewer places it: every text, measure, colour and flag of the library's
// description, field for field.
ImplantInfo ToImplantInfo(const Orvane::DataModule::ImplantModelDescription& description);
// The library's description of an implant the viewer has placed, field for field.
Orvane::DataModule::ImplantModelDescription FromImplantInfo(const ImplantInfo& info);

} // namespace ImplantLibrary
