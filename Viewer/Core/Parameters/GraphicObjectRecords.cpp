/*
 * Copies fields between library descriptions and parameter sections, for one object or for a whole
 * set. Functions that fill a set build one new section per description and pass it to
 * VeloParameters::Add under a fixed code; those that read a set walk GetAll for the same code and
 * keep the members whose dynamic type fits. Type, view, colour, point and text conversions sit in
 * small helpers, mostly in inverse pairs, so a change to one direction has to be matched in the
 * other. Nothing is kept between calls.
 */
#include "Core/Parameters/GraphicObjectRecords.h"

#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "VisuCore/GraphicObjects/CTubeObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"

#include <wx/colour.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The codes are used both to add sections and to find them again, so a section added under another
// value would not be found by the readers here.
constexpr int MeasureCode = 14;
constexpr int ImplantCode = 18;
// Compared with a measure's own m_Type, unlike the two codes above, which select sections in the
// set.
constexpr int ResampleMeasureType = 3;

// Truncated toward zero; fractions outside 0 to 1 are held to the byte's range.
uint8_t ToByte(double fraction) {
    // 0.5 gives 127.5 and so 127, which ToFraction turns back into about 0.498.
    const double value = std::trunc(fraction * 255.0);
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // also ends as 0 and never reaches the cast.
    if (!(value > 0.0)) {
        return 0;
    }
    // The upper bound is tested before the cast because converting a double beyond the byte's
    // range is undefined: 1.2 gives 306 and is held at 255.
    return value >= 255.0 ? 255 : static_cast<uint8_t>(value);
}

double ToFraction(uint8_t byte) {
    return byte / 255.0;
}

// Each member of the set under the code that is of the section class, in the set's order.
template <class Section, class Visit>
void ForEachOfClass(const VeloParameters& set, int code, Visit visit) {
    for (const VeloParameter* member : set.GetAll(code)) {
        // The code alone does not settle the class: a member of another class yields null from the
        // cast and is passed over.
        if (const auto* section = dynamic_cast<const Section*>(member)) {
            visit(*section);
        }
    }
}

// A description of the list's class from each measure of the set.
template <class Description>
void MeasuresToContainers(const VeloParameters& set, std::vector<Description>& list) {
    // Appends without emptying the list, which is why MeasuresOfFamily collects into a vector of
    // its own. Description needs a points member, so the base description class cannot be used
    // here.
    ForEachOfClass<VeloParamMeasure>(set, MeasureCode, [&list](const VeloParamMeasure& measure) {
        Description description;
        description.visible = measure.m_Visible;
        description.points = PointsToVisuPoints(measure.m_Points);
        description.objectType = MeasureTypeToObjectType(measure.m_Type);
        description.view = ViewTypeToPipelineType(measure.m_OwnerType);
        // An unset measure colour writes nothing, so the description keeps the colour it was
        // constructed with.
        ColourToVisuColour(measure.m_Colour, description.red, description.green, description.blue);
        list.push_back(description);
    });
}

// The measures of the set whose library kind passes the test, in the set's order.
template <class Description, class Kind>
void MeasuresOfFamily(const VeloParameters& set, std::vector<Description>& list, Kind ofFamily) {
    // The family is known only as a library kind, so every measure is converted first and the test
    // then reads the converted objectType, not the stored m_Type.
    std::vector<Description> all;
    MeasuresToContainers(set, all);
    list.clear();
    std::copy_if(all.begin(), all.end(), std::back_inserter(list),
                 [&ofFamily](const Description& description) { return ofFamily(description.objectType); });
}

template <class Description>
void AddMeasures(const std::vector<Description>& list, VeloParameters& set) {
    for (const Description& description : list) {
        // A new section for each description: ContainerToMeasureParameter leaves the points alone
        // when the description has none, so a reused section would carry over those of the
        // previous one.
        VeloParamMeasure measure;
        ContainerToMeasureParameter(description, measure);
        set.Add(MeasureCode, measure, false);
    }
}

} // namespace

void ColourToVisuColour(const wxColour& colour, double& red, double& green, double& blue) {
    // The outputs are left as they were, so the caller has to give them a value beforehand if the
    // colour may be unset.
    if (!colour.IsOk()) {
        return;
    }
    red = ToFraction(colour.Red());
    green = ToFraction(colour.Green());
    blue = ToFraction(colour.Blue());
}

void VisuColourToColour(double red, double green, double blue, wxColour& colour) {
    colour.Set(ToByte(red), ToByte(green), ToByte(blue), wxALPHA_OPAQUE);
}

void ContainerToGraphicObjectParameter(const CGraphicObjectContainer& description,
                                       VeloParamGraphicObject& parameter) {
    // Defaults come first because the class-dependent blocks below fill only what their class
    // provides; without this, a reused parameter would keep the label, radius or mesh parts of an
    // earlier object.
    parameter.SetDefaults();
    parameter.m_Type = ObjectTypeToGraphicObjectKind(description.objectType);
    parameter.m_Id = description.id;
    parameter.m_Visible = description.visible;
    parameter.m_OwnerType = PipelineTypeToViewType(description.view);
    // The class blocks are separate tests on the dynamic type, so the description must arrive by
    // reference to the full object; a copy sliced to the base class would match none of them and
    // yield just the common fields.
    if (const auto* measure = dynamic_cast<const CMeasureObjectContainer*>(&description)) {
        parameter.m_Offset = measure->labelOffset;
    }
    if (const auto* note = dynamic_cast<const CNoteObjectContainer*>(&description)) {
        parameter.m_Offset = note->offset;
        // FromUTF8 gives an empty string when the bytes are not valid UTF-8, so such a label
        // arrives empty.
        parameter.m_Label = wxString::FromUTF8(note->label);
        parameter.m_Caption = wxString::FromUTF8(note->caption);
        parameter.m_LayoutType = LayoutTypeToViewMode(note->layout);
    }
    if (const auto* tube = dynamic_cast<const CTubeObjectContainer*>(&description)) {
        parameter.m_Radius = tube->radius;
    }
    if (const auto* mesh = dynamic_cast<const MeshCollectionContainer*>(&description)) {
        MeshPartsToMeshItems(mesh->parts, parameter.m_MeshParts);
    }
    if (const auto* implant = dynamic_cast<const CImplantObjectContainer*>(&description)) {
        // Fills the section nested in the parameter directly, with fewer fields than
        // ImplantContainerToImplantParameter: length, version and placement are not copied here
        // and stay as SetDefaults left them.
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

void GraphicObjectParameterToContainer(const VeloParamGraphicObject& parameter,
                                       CGraphicObjectContainer& description) {
    // Writes the common fields and leaves whatever a derived description adds, such as points or a
    // label offset, as the caller had it.
    description.objectType = GraphicObjectKindToObjectType(parameter.m_Type);
    description.id = parameter.m_Id;
    description.visible = parameter.m_Visible;
    description.view = ViewTypeToPipelineType(parameter.m_OwnerType);
    description.red = ToFraction(parameter.m_Red);
    description.green = ToFraction(parameter.m_Green);
    description.blue = ToFraction(parameter.m_Blue);
}

void ImplantContainerToImplantParameter(const CGraphicObjectContainer& description, VeloParamImplant& parameter) {
    const auto* implant = dynamic_cast<const CImplantObjectContainer*>(&description);
    // Tested before SetDefaults, so a description of another class leaves the caller's section
    // intact instead of clearing it.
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
    // Four numbers in a fixed order, diameter, apical diameter, length, catalogue length: swapping
    // two would still compile. ImplantParametersToContainers reads the length back from m_Height.
    parameter.m_Dimensions = ImplantDimensions(implant->info.diameter, implant->info.apicalDiameter,
                                               implant->info.length, implant->info.catalogLength);
    // Replaces the whole vector, so its size becomes that of the placement, whatever it held
    // before.
    parameter.m_Position.assign(implant->placement.begin(), implant->placement.end());
}

void ContainerToMeasureParameter(const CGraphicObjectContainer& description, VeloParamMeasure& parameter) {
    parameter.m_Type = ObjectTypeToMeasureType(description.objectType);
    parameter.m_Value = -1.0;
    parameter.m_Id = description.id;
    VisuColourToColour(description.red, description.green, description.blue, parameter.m_Colour);
    parameter.m_Visible = description.visible;
    parameter.m_Label.clear();
    parameter.m_OwnerType = PipelineTypeToViewType(description.view);
    // No SetDefaults in this function: for a description without points, m_Points keeps what the
    // caller passed in.
    if (const auto* points = dynamic_cast<const CPointsBasedObjectContainer*>(&description)) {
        parameter.m_Points = VisuPointsToPoints(points->points);
    }
}

std::vector<MeasurePoint> VisuPointsToPoints(const std::vector<CVisuPoint>& points) {
    std::vector<MeasurePoint> converted;
    converted.reserve(points.size());
    for (const CVisuPoint& point : points) {
        converted.push_back(MeasurePoint{point.x, point.y, point.z});
    }
    return converted;
}

std::vector<CVisuPoint> PointsToVisuPoints(const std::vector<MeasurePoint>& points) {
    std::vector<CVisuPoint> converted;
    converted.reserve(points.size());
    for (const MeasurePoint& point : points) {
        converted.emplace_back(point.x, point.y, point.z);
    }
    return converted;
}

void MeshPartsToMeshItems(const std::vector<MeshPartInfo>& parts, std::vector<MeshPartItem>& items) {
    // Emptied first so that a reused vector ends with exactly one item per part; no parts give an
    // empty list.
    items.clear();
    for (const MeshPartInfo& part : parts) {
        MeshPartItem item;
        item.m_PartId = part.id;
        item.m_Visible = part.visible;
        item.m_Red = ToByte(part.red);
        item.m_Green = ToByte(part.green);
        item.m_Blue = ToByte(part.blue);
        // The alpha is fixed at opaque, and MeshItemsToMeshParts does not pass it on.
        item.m_Alpha = 255;
        item.m_Name = wxString::FromUTF8(part.name);
        items.push_back(item);
    }
}

void MeshItemsToMeshParts(const std::vector<MeshPartItem>& items, std::vector<MeshPartInfo>& parts) {
    parts.clear();
    for (const MeshPartItem& item : items) {
        parts.emplace_back(item.m_PartId, item.m_Visible, ToFraction(item.m_Red), ToFraction(item.m_Green),
                           ToFraction(item.m_Blue), item.m_Name.utf8_string());
    }
}

void ImplantParametersToContainers(const VeloParameters& set, std::vector<CImplantObjectContainer>& implants) {
    ForEachOfClass<VeloParamImplant>(set, ImplantCode, [&implants](const VeloParamImplant& section) {
        const VeloParamImplant* parameter = &section;
        CImplantObjectContainer implant;
        implant.objectType = ObjectType::e_Implant;
        // The view is set to 0 for each implant and does not come from the section.
        implant.view = 0;
        implant.visible = parameter->m_Visible;
        // The stored position is a vector of any length while the placement has its own size, so
        // the smaller of the two bounds the copy. With 12 stored values and 16 places, the first
        // 12 are written and the last 4 stay as constructed; an empty position copies nothing.
        const std::size_t placed = std::min(parameter->m_Position.size(), implant.placement.size());
        std::copy_n(parameter->m_Position.begin(), placed, implant.placement.begin());
        // The dimensions are the implant's own, whole, as ImplantContainerToImplantParameter wrote them.
        const ImplantDimensions& dimensions = parameter->m_Dimensions;
        implant.info.diameter = dimensions.m_Diameter;
        implant.info.apicalDiameter = dimensions.m_DiameterApical;
        implant.info.length = dimensions.m_Height;
        implant.info.catalogLength = dimensions.m_CatalogLength;
        // Receives the same height as the length above, so the two agree in each description built
        // here.
        implant.info.spareMeasure = dimensions.m_Height;
        implant.info.manufacturerName = parameter->m_ManufacturerName.utf8_string();
        implant.info.brandName = parameter->m_BrandName.utf8_string();
        implant.info.modelName = parameter->m_ModelName.utf8_string();
        implant.info.implantVersion = parameter->m_ImplantVersion.utf8_string();
        ColourToVisuColour(parameter->m_Colour, implant.red, implant.green, implant.blue);
        implants.push_back(implant);
    });
}

void MeasureParametersToPointsContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list) {
    // The element type of the list picks the description class built by the shared template; the
    // selection of measures is the same for all three of these functions.
    MeasuresToContainers(set, list);
}

void MeasureParametersToMeasureContainers(const VeloParameters& set, std::vector<CMeasureObjectContainer>& list) {
    MeasuresToContainers(set, list);
}

void MeasureParametersToTubeContainers(const VeloParameters& set, std::vector<CTubeObjectContainer>& list) {
    MeasuresToContainers(set, list);
}

void ToMeasure2DContainers(const VeloParameters& set, std::vector<CMeasureObjectContainer>& list) {
    // The test goes through IsKindOf on the converted type, so one family kind can cover several
    // object types.
    MeasuresOfFamily(set, list, [](int type) { return ObjectType::IsKindOf(type, ObjectType::e_Measure2D); });
}

void ToRootCanalContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list) {
    MeasuresOfFamily(set, list, [](int type) { return ObjectType::IsKindOf(type, ObjectType::e_RootCanal); });
}

void ToResampleCurveContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list) {
    MeasuresOfFamily(set, list, [](int type) { return ObjectType::IsKindOf(type, ObjectType::e_Resample); });
}

void ResampleMeasuresToContainers(const VeloParameters& set, std::vector<CGraphicObjectContainer>& list) {
    ForEachOfClass<VeloParamMeasure>(set, MeasureCode, [&list](const VeloParamMeasure& measure) {
        // Tests the stored type before any conversion, and builds base descriptions, which have no
        // place for points; ToResampleCurveContainers is the variant that keeps them.
        if (measure.m_Type != ResampleMeasureType) {
            return;
        }
        CGraphicObjectContainer description;
        description.objectType = ObjectType::e_Resample;
        description.view = 0;
        description.visible = measure.m_Visible;
        ColourToVisuColour(measure.m_Colour, description.red, description.green, description.blue);
        list.push_back(description);
    });
}

// The elements are plain base objects, so the cast to a points-based class in
// ContainerToMeasureParameter fails and each section keeps the points of a newly constructed
// measure.
void ContainersToMeasureParameters(const std::vector<CGraphicObjectContainer>& list, VeloParameters& set) {
    AddMeasures(list, set);
}

void ContainersToMeasureParameters(const std::vector<CPointsBasedObjectContainer>& list, VeloParameters& set) {
    AddMeasures(list, set);
}

void ContainersToMeasureParameters(const std::vector<CMeasureObjectContainer>& list, VeloParameters& set) {
    AddMeasures(list, set);
}

void ContainersToImplantParameters(const std::vector<CImplantObjectContainer>& list, VeloParameters& set) {
    for (const CImplantObjectContainer& description : list) {
        VeloParamImplant implant;
        // The element type guarantees the cast inside succeeds, so each section is filled before
        // it is added.
        ImplantContainerToImplantParameter(description, implant);
        set.Add(ImplantCode, implant, false);
    }
}
