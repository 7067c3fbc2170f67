/*
 * Turns plain arguments into parameter sections and hands them to the mediator. A request function
 * with values to send fills a local section, starting from what the section's constructor sets and
 * overwriting just the fields its notification is about, and passes it to Post together with the
 * notification number. No state is kept here, so two requests in a row do not influence each other
 * through this code.
 */
#include "Core/Notification/GraphicalObjectRequests.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"

namespace {

// Single way out to the mediator for the request functions. The section is taken by reference to
// its base class, so a derived section goes through without being sliced; it belongs to the caller
// and lives only until the caller's statement or function ends.
void Post(VeloNotificationHandler* handler, int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(handler, id, parameter);
}

} // namespace

void RequestSaveContext(VeloNotificationHandler* handler, const wxString& contextName) {
    Post(handler, VeloNotificationId::SaveContext, VeloParamContext(contextName));
}

void RequestInteractionMode(VeloNotificationHandler* handler, int objectType, int action, bool repeat,
                            bool fromTool) {
    VeloParamInteractionMode mode(objectType, action);
    mode.m_FromTool = fromTool;
    mode.m_Repeat = repeat;
    Post(handler, VeloNotificationId::InteractionMode, mode);
}

void RequestImplantAdded(VeloNotificationHandler* handler, int id, const wxString& manufacturerName,
                         const wxString& brandName, const wxString& modelName, double apicalDiameter,
                         double diameter, double catalogueLength) {
    VeloParamImplant implant;
    implant.m_Id = id;
    implant.m_ManufacturerName = manufacturerName;
    implant.m_BrandName = brandName;
    implant.m_ModelName = modelName;
    implant.m_Dimensions.m_DiameterApical = apicalDiameter;
    implant.m_Dimensions.m_Diameter = diameter;
    implant.m_Dimensions.m_CatalogLength = catalogueLength;
    Post(handler, VeloNotificationId::ImplantAdded, implant);
}

void RequestGraphicObjectColor(VeloNotificationHandler* handler, int id, int type, const wxColour& colour) {
    VeloParamGraphicObject object(id, type);
    // Only the three colour channels are carried over, the alpha of the wxColour is left out:
    // wxColour(255, 128, 0, 64) gives red 255, green 128 and blue 0.
    object.m_Red = colour.Red();
    object.m_Green = colour.Green();
    object.m_Blue = colour.Blue();
    Post(handler, VeloNotificationId::GraphicObjectColor, object);
}

void RequestDeleteGraphicObject(VeloNotificationHandler* handler, int id, int type) {
    Post(handler, VeloNotificationId::DeleteGraphicObject, VeloParamGraphicObject(id, type));
}

void RequestGraphicObjectVisibility(VeloNotificationHandler* handler, int id, int type, bool visible,
                                    bool exclusive) {
    VeloParamGraphicObject object(id, type);
    // Both flags are written on each request, so the outcome does not depend on the defaults of
    // the section's constructor.
    object.m_Visible = visible;
    object.m_Exclusive = exclusive;
    Post(handler, VeloNotificationId::GraphicObjectVisibility, object);
}

void RequestGraphicObjectRadius(VeloNotificationHandler* handler, int id, int type, double radius) {
    VeloParamGraphicObject object(id, type);
    object.m_Radius = radius;
    Post(handler, VeloNotificationId::GraphicObjectRadius, object);
}

void RequestGraphicObjectMeshInfo(VeloNotificationHandler* handler, int id, int type,
                                  const std::vector<MeshPartItem>& parts) {
    VeloParamGraphicObject object(id, type);
    object.m_MeshParts = parts;
    Post(handler, VeloNotificationId::GraphicObjectMeshInfo, object);
}

void RequestGraphicObjectNote(VeloNotificationHandler* handler, int id, int type, const wxString& label,
                              const wxString& caption) {
    VeloParamGraphicObject object(id, type);
    object.m_Label = label;
    object.m_Caption = caption;
    Post(handler, VeloNotificationId::GraphicObjectNote, object);
}

void RequestCenterOnGraphicObject(VeloNotificationHandler* handler, int id, int type) {
    Post(handler, VeloNotificationId::CenterOnGraphicObject, VeloParamGraphicObject(id, type));
}

void RequestAutoPanoramicLine(VeloNotificationHandler* handler) {
    // The notification carries no values; the shared empty section only fills the argument, and
    // the route of this number ignores it.
    Post(handler, VeloNotificationId::AutoPanoramicLine, VeloEmptyParameter);
}
