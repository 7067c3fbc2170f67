#include "Core/Parameters/GraphicObjectRecords.h"

#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"

#include <wx/colour.h>

#include <cmath>

namespace {

// Truncated toward zero; fractions outside 0 to 1 are held to the byte's range.
uint8_t ToByte(double fraction) {
    const double value = std::trunc(fraction * 255.0);
    if (!(value > 0.0)) {
        return 0;
    }
    return value >= 255.0 ? 255 : static_cast<uint8_t>(value);
}

} // namespace

void VisuColourToColour(double red, double green, double blue, wxColour& colour) {
    colour.Set(ToByte(red), ToByte(green), ToByte(blue), wxALPHA_OPAQUE);
}

void ContainerToGraphicObjectParameter(const CGraphicObjectContainer& description,
                                       VeloParamGraphicObject& parameter) {
    parameter.SetDefaults();
    parameter.m_Type = ObjectTypeToGraphicObjectKind(description.objectType);
    parameter.m_Id = description.id;
    parameter.m_Visible = description.visible;
    parameter.m_OwnerType = PipelineTypeToViewType(description.view);
    if (const auto* measure = dynamic_cast<const CMeasureObjectContainer*>(&description)) {
        parameter.m_Offset = measure->labelOffset;
    }
    if (const auto* note = dynamic_cast<const CNoteObjectContainer*>(&description)) {
        parameter.m_Offset = note->offset;
        parameter.m_Label = wxString::FromUTF8(note->label);
        parameter.m_Caption = wxString::FromUTF8(note->caption);
        parameter.m_LayoutType = LayoutTypeToViewMode(note->layout);
    }
    if (const auto* implant = dynamic_cast<const CImplantObjectContainer*>(&description)) {
        VeloParamImplant& record = parameter.m_Implant;
        record.m_ManufacturerName = wxString::FromUTF8(implant->info.manufacturerName);
        record.m_BrandName = wxString::FromUTF8(implant->info.brandName);
        record.m_ModelName = wxString::FromUTF8(implant->info.modelName);
        record.m_Dimensions.m_Diameter = implant->info.diameter;
        record.m_Dimensions.m_DiameterApical = implant->info.apicalDiameter;
        record.m_Dimensions.m_CatalogLength = implant->info.catalogLength;
    }
    if (const auto* region = dynamic_cast<const ClipSurfaceContainer*>(&description)) {
        parameter.m_Label = wxString::FromUTF8(region->name);
    }
    parameter.m_Red = ToByte(description.red);
    parameter.m_Green = ToByte(description.green);
    parameter.m_Blue = ToByte(description.blue);
}

void ImplantContainerToImplantParameter(const CGraphicObjectContainer& description, VeloParamImplant& parameter) {
    const auto* implant = dynamic_cast<const CImplantObjectContainer*>(&description);
    if (implant == nullptr) {
        return;
    }
    parameter.SetDefaults();
    parameter.m_Id = implant->id;
    VisuColourToColour(implant->red, implant->green, implant->blue, parameter.m_Colour);
    parameter.m_Visible = implant->visible;
    parameter.m_Label.clear();
    parameter.m_ManufacturerName = wxString::FromUTF8(implant->info.manufacturerName);
    parameter.m_BrandName = wxString::FromUTF8(implant->info.brandName);
    parameter.m_ModelName = wxString::FromUTF8(implant->info.modelName);
    parameter.m_ImplantVersion = wxString::FromUTF8(implant->info.implantVersion);
    parameter.m_Dimensions = ImplantDimensions(implant->info.diameter, implant->info.apicalDiameter,
                                               implant->info.length, implant->info.catalogLength);
    parameter.m_Position.assign(implant->placement.begin(), implant->placement.end());
}
