#pragma once

class CGraphicObjectContainer;
class VeloParamGraphicObject;
class VeloParamImplant;
class wxColour;

// The visualization library's descriptions of graphic objects turned into the application's parameter
// sections. Library texts are UTF-8; library colours are fractions 0 to 1, which become bytes by
// 255 times the fraction, truncated toward zero.

// A colour of the library as the toolkit's colour, alpha 255.
void VisuColourToColour(double red, double green, double blue, wxColour& colour);
// The section's defaults, then the kind (converted), identity, visibility, owning view type and colour
// of the description, and by its class: a measure's label offset; a note's offset, label, caption and
// view mode; an implant's names, diameters and catalogue length; a scalpel region's name as the label.
void ContainerToGraphicObjectParameter(const CGraphicObjectContainer& description,
                                       VeloParamGraphicObject& parameter);
// The implant section of an implant description: identity, colour, visibility, the four names, the
// dimensions (diameter, apical diameter, length, catalogue length) and the 16 placement values; an empty
// label. Nothing for a description of another class.
void ImplantContainerToImplantParameter(const CGraphicObjectContainer& description, VeloParamImplant& parameter);
