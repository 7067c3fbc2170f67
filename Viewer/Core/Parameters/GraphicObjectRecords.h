#pragma once

#include <vector>

class CGraphicObjectContainer;
class CImplantObjectContainer;
class CMeasureObjectContainer;
class CPointsBasedObjectContainer;
class CTubeObjectContainer;
class CVisuPoint;
class VeloParamGraphicObject;
class VeloParamImplant;
class VeloParamMeasure;
class VeloParameters;
class wxColour;
struct MeasurePoint;
struct MeshPartInfo;
struct MeshPartItem;

// The visualization library's descriptions of graphic objects turned into the application's parameter
// sections and back. Library texts are UTF-8; library colours are fractions 0 to 1, which become bytes
// by 255 times the fraction, truncated toward zero, and come back as the byte divided by 255. Pure
// functions writing into outputs the caller owns; any thread.

// A toolkit colour as the library's fractions; an invalid colour writes nothing.
void ColourToVisuColour(const wxColour& colour, double& red, double& green, double& blue);
// A colour of the library as the toolkit's colour, alpha 255.
void VisuColourToColour(double red, double green, double blue, wxColour& colour);

// The section's defaults, then the kind (converted), identity, visibility, owning view type and colour
// of the description, and by its class: a measure's label offset; a note's offset, label, caption and
// view mode; a root canal's radius; a mesh's parts; an implant's names, diameters and catalogue length;
// a scalpel region's name as the label.
void ContainerToGraphicObjectParameter(const CGraphicObjectContainer& description,
                                       VeloParamGraphicObject& parameter);
// The base part the other way: kind, identity, visibility, owning view and colour.
void GraphicObjectParameterToContainer(const VeloParamGraphicObject& parameter,
                                       CGraphicObjectContainer& description);
// The implant section of an implant description: identity, colour, visibility, the four names, the
// dimensions (diameter, apical diameter, length, catalogue length) and the 16 placement values; an empty
// label. Nothing for a description of another class.
void ImplantContainerToImplantParameter(const CGraphicObjectContainer& description, VeloParamImplant& parameter);
// The measure section of a description: its measure type, identity, colour, visibility and owning view
// type, value -1 and an empty label; the points of a points-based description (the section's points stay
// for any other).
void ContainerToMeasureParameter(const CGraphicObjectContainer& description, VeloParamMeasure& parameter);

std::vector<MeasurePoint> VisuPointsToPoints(const std::vector<CVisuPoint>& points);
std::vector<CVisuPoint> PointsToVisuPoints(const std::vector<MeasurePoint>& points);
// Both empty the output first, then convert element by element in order.
void MeshPartsToMeshItems(const std::vector<MeshPartInfo>& parts, std::vector<MeshPartItem>& items);
void MeshItemsToMeshParts(const std::vector<MeshPartItem>& items, std::vector<MeshPartInfo>& parts);

// The implants (code 18) of a set as library descriptions, appended in the set's order: the inverse of
// ImplantContainerToImplantParameter, so that a stored implant comes back at its size.
void ImplantParametersToContainers(const VeloParameters& set, std::vector<CImplantObjectContainer>& implants);
// Every measure (code 14) of a set, whatever its type, as a description of the list's class, appended in
// the set's order; the library's import decides what each list yields.
void MeasureParametersToPointsContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list);
void MeasureParametersToMeasureContainers(const VeloParameters& set, std::vector<CMeasureObjectContainer>& list);
void MeasureParametersToTubeContainers(const VeloParameters& set, std::vector<CTubeObjectContainer>& list);
// The stored records of one family of a set as the library's descriptions, in the set's order, as
// MeasureParametersToPointsContainers converts them: the 2D measures (lengths, polylines and angles),
// the root canals, the resample curves (with their points). The output is emptied first.
void ToMeasure2DContainers(const VeloParameters& set, std::vector<CMeasureObjectContainer>& list);
void ToRootCanalContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list);
void ToResampleCurveContainers(const VeloParameters& set, std::vector<CPointsBasedObjectContainer>& list);
// The measures of type 3 ("Resample") of a set as resample descriptions (view 0, visibility and colour).
void ResampleMeasuresToContainers(const VeloParameters& set, std::vector<CGraphicObjectContainer>& list);

// Descriptions added to a set as measures (code 14) or implants (code 18), never replacing; base
// descriptions carry no points.
void ContainersToMeasureParameters(const std::vector<CGraphicObjectContainer>& list, VeloParameters& set);
void ContainersToMeasureParameters(const std::vector<CPointsBasedObjectContainer>& list, VeloParameters& set);
void ContainersToMeasureParameters(const std::vector<CMeasureObjectContainer>& list, VeloParameters& set);
void ContainersToImplantParameters(const std::vector<CImplantObjectContainer>& list, VeloParameters& set);
