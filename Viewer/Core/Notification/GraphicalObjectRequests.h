#pragma once

#include "Core/Parameters/VeloParamGraphicObject.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

class VeloNotificationHandler;

// The requests that tools, panels and views post for one graphical object's notifications: each builds
// the notification's section from its arguments and posts it through the mediator on behalf of the
// handler (its tab and the tabs of the same medical object apply it, VeloMediator). The graphic-object
// requests start from a default section (every object of the type for id -1, visible, opaque) and set
// the object's id and type code with the values named. GUI thread, as the mediator.

// 3: the analysis context to save, by its name.
void RequestSaveContext(VeloNotificationHandler* handler, const wxString& contextName);
// 34: the mouse's action on a kind of graphic object, the repeat flag asking for a creation mode's
// repeated variant and the tool flag marking a side-bar tool's request.
void RequestInteractionMode(VeloNotificationHandler* handler, int objectType, int action, bool repeat,
                            bool fromTool);
// 37: an implant of the catalogue, its apical diameter, diameter and catalogue length in millimetres.
void RequestImplantAdded(VeloNotificationHandler* handler, int id, const wxString& manufacturerName,
                         const wxString& brandName, const wxString& modelName, double apicalDiameter,
                         double diameter, double catalogueLength);
// 44: the object's colour (red, green and blue; opaque).
void RequestGraphicObjectColor(VeloNotificationHandler* handler, int id, int type, const wxColour& colour);
// 46: delete the object (id -1: every object of the type).
void RequestDeleteGraphicObject(VeloNotificationHandler* handler, int id, int type);
// 47: show or hide the object (id -1: every object of the type); exclusive for a scalpel region.
void RequestGraphicObjectVisibility(VeloNotificationHandler* handler, int id, int type, bool visible,
                                    bool exclusive);
// 52: the object's radius.
void RequestGraphicObjectRadius(VeloNotificationHandler* handler, int id, int type, double radius);
// 53: the parts of a mesh object.
void RequestGraphicObjectMeshInfo(VeloNotificationHandler* handler, int id, int type,
                                  const std::vector<MeshPartItem>& parts);
// 54: the texts of a note.
void RequestGraphicObjectNote(VeloNotificationHandler* handler, int id, int type, const wxString& label,
                              const wxString& caption);
// 56: centre the views on the object.
void RequestCenterOnGraphicObject(VeloNotificationHandler* handler, int id, int type);
// 57: compute the panoramic curve of the arch.
void RequestAutoPanoramicLine(VeloNotificationHandler* handler);
