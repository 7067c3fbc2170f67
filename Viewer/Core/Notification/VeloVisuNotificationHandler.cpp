/*
 * Turns the visualization library's reports into application notifications. A single handler,
 * created on first use, joins the library's listeners; each report is converted from the library's
 * numbering to the application's and, unless it is just logged, sent through the mediator in the
 * name of a requester. Requesters come from two slots, each holding a copy of a graphical object
 * and a handler registered for that copy, while split, step and thickness reports use the handler
 * registered for the view. The slots start empty, so AttachSource has to fill them before reports
 * can be sent in their name.
 */
#include "Core/Notification/VeloVisuNotificationHandler.h"

#include "Core/Application/AppManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/IViewHandlerRegistry.h"
#include "Core/Notification/IVisuListeners.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/GraphicObjectRecords.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamZoom.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/ColorSetEntry.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/intl.h>

namespace {

// The graphic-object kinds of implants carry this bit.
constexpr int ImplantFamily = 0x800;

// A function-local static is built on first call, so the holder exists whenever GetInstance or
// DestroyInstance needs it, regardless of the order in which other statics are initialised.
std::unique_ptr<VeloVisuNotificationHandler>& Instance() {
    static std::unique_ptr<VeloVisuNotificationHandler> instance;
    return instance;
}

void Request(VeloNotificationHandler* requester, int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(requester, id, parameter);
}

// Returns UTF-8 so that the printf-like log can take it for %s. Callers use c_str() on the
// returned temporary inside the Log call, which works because the temporary lives until that
// statement ends; do not keep the pointer longer.
std::string ViewTypeKey(int pipeline) {
    return ViewTypeToString(PipelineTypeToViewType(pipeline)).utf8_string();
}

int ViewTypeOf(const VisuViewInfo& view) {
    return PipelineTypeToViewType(view.GetPipelineType());
}

// The slab projections 0 (average) and 1 (maximum intensity) are the application's too; anything else
// is undefined (2).
int IntegrationModeFromVisu(int mode) {
    // For example 1 stays 1, while 5 and -1 both become 2.
    return mode == 0 || mode == 1 ? mode : 2;
}

// A list's range modes 1 (parallel), 2 (parallel, count kept) and 3 (radial) are the application's
// slicing modes 0, 1 and 2, as the canvas hands them to the library one higher; anything else is
// undefined (3).
int SlicingModeFromVisu(int mode) {
    // Input 3 (radial) gives 2, whereas a result of 3 means undefined, so the two numberings must
    // not be mixed. Inputs 0 and 4 both give 3.
    return mode >= 1 && mode <= 3 ? mode - 1 : 3;
}

// The library's look-up-table event types 0, 1 and 3 are kept as the adjustment's origin; any other
// is the application's own (2).
int LutModeFromVisu(int mode) {
    // The result stays within 0 to 3: a library value of 2 lands on 2 through the fallback, just
    // as 7 would.
    return mode == 0 || mode == 1 || mode == 3 ? mode : 2;
}

// Takes a reference, so callers test their description pointer for null first.
VeloParamGraphicObject Describe(const CGraphicObjectContainer& description) {
    VeloParamGraphicObject parameter;
    ContainerToGraphicObjectParameter(description, parameter);
    return parameter;
}

// What the box of a creation that ended without its object says.
wxString CreationFailure(int objectType, int reason) {
    // The object type matters for one reason alone, a curve outside the volume; any other reason
    // gets the general text, whatever was being created.
    if (reason != CVisuInterfaceNotification::CurveOutsideVolume)
        return wxGetTranslation(wxS("Creation fails"));
    switch (objectType) {
    case ObjectType::e_Resample_TemporalBone:
        return wxGetTranslation(wxS("No temporal bone was drawn: every point lies outside the volume."));
    case ObjectType::e_Segment_Tmj:
        return wxGetTranslation(wxS("No TMJ was drawn: both clicks lie outside the volume."));
    case ObjectType::e_Segment_Ear:
        return wxGetTranslation(wxS("No ear segment was drawn: both clicks lie outside the volume."));
    // A type without its own case is described as an arch, so a new kind of object that can be
    // reported with this reason needs a case above.
    default:
        return wxGetTranslation(wxS("No arch was drawn: every point lies outside the volume."));
    }
}

// The format must hold exactly one %s, since the text is the sole argument passed on. Taking a
// string lets callers hand over a temporary, which outlives the call.
void Log(int severity, const char* format, const std::string& text) {
    VeloCore::AppManager::GetInstance().Log(severity, format, text.c_str());
}

} // namespace

// After DestroyInstance the next call builds a fresh handler with empty slots, so AttachSource has
// to be repeated and references obtained earlier must not be used.
VeloVisuNotificationHandler& VeloVisuNotificationHandler::GetInstance() {
    std::unique_ptr<VeloVisuNotificationHandler>& instance = Instance();
    if (!instance) {
        instance.reset(new VeloVisuNotificationHandler());
    }
    return *instance;
}

// Does nothing when no handler exists. Otherwise the destructor runs here, at a moment the caller
// chooses, instead of at the destruction of statics on program exit.
void VeloVisuNotificationHandler::DestroyInstance() {
    Instance().reset();
}

// The listener service has to be in place before the first GetInstance: if Peek returns null, the
// handler is still created but is not added, and nothing here tries again later.
VeloVisuNotificationHandler::VeloVisuNotificationHandler() {
    if (IVisuListeners* listeners = VeloCore::Services::VisuListeners().Peek())
        listeners->AddListener(this);
}

// Leaves the listeners first, so that no report can come in through them while the slots are being
// emptied.
VeloVisuNotificationHandler::~VeloVisuNotificationHandler() {
    if (IVisuListeners* listeners = VeloCore::Services::VisuListeners().Peek())
        listeners->RemoveListener(this);
    for (Source& source : m_Sources) {
        ClearSource(source);
    }
}

// Destroying the requester releases its registrations, which has to happen while the object still
// exists. On an empty slot both resets do nothing.
void VeloVisuNotificationHandler::ClearSource(Source& source) {
    // The requester goes first: it is registered for the object.
    source.requester.reset();
    source.object.reset();
}

// Fills slot 0 for a true flag and slot 1 for a false one, replacing what was there; a null object
// leaves the slot as it was. The caller keeps its own object, as the slot works on a copy.
void VeloVisuNotificationHandler::AttachSource(const bool& primary, const VeloGraphicalObject* object) {
    if (object == nullptr) {
        return;
    }
    // Copied before the slot is emptied: the object may be the slot's own copy.
    auto copy = std::make_unique<VeloGraphicalObject>(*object);
    // Registers for the copy's heap address, which does not change when the pointer is moved into
    // the slot below. Being declared after the copy, the requester is also destroyed before it
    // should an exception leave this function early.
    auto requester = std::make_unique<VeloNotificationHandlerDefault>(copy.get());
    Source& source = m_Sources[primary ? 0 : 1];
    ClearSource(source);
    source.object = std::move(copy);
    source.requester = std::move(requester);
}

// Null has two meanings here: the index is neither 0 nor 1, or the slot has not been filled. The
// range test comes first because source indices arrive from the library and are used to index the
// array.
VeloNotificationHandlerDefault* VeloVisuNotificationHandler::GetRequester(int index) const {
    return index == 0 || index == 1 ? m_Sources[index].requester.get() : nullptr;
}

// Null when the registry is not available or has no handler for the view; the callers then send
// nothing.
VeloNotificationHandler* VeloVisuNotificationHandler::ViewRequester(const VisuViewInfo& view) const {
    IViewHandlerRegistry* views = VeloCore::Services::ViewHandlers().Peek();
    return views != nullptr ? views->FindViewHandler(view) : nullptr;
}

// The source is read from the description itself, since this report has no index of its own.
// Without a description or a filled slot the report is logged and dropped.
void VeloVisuNotificationHandler::OnCreation(int state, const CGraphicObjectContainer* description, int reason) {
    VeloNotificationHandler* requester = description != nullptr ? GetRequester(description->objectSet) : nullptr;
    if (requester == nullptr) {
        VeloCore::AppManager::GetInstance().Log(
            1, "VeloVisuNotificationHandler::OnCreation: unknown source type in notification");
        return;
    }
    const VeloParamGraphicObject parameter = Describe(*description);
    // The reason counts for state 2 alone. State 2 with reason 0 sends GraphicObjectCreated; state
    // 2 with another reason sends CreationStep and then shows the box, so receivers are not told
    // of an object that was not made.
    if (state == 2 && reason != 0) {
        Request(requester, VeloNotificationId::CreationStep, parameter);
        VeloCore::AppManager::GetInstance().ShowMessageBox(CreationFailure(description->objectType, reason),
                                                           wxGetTranslation(wxS("Warning")),
                                                           wxOK | wxCENTRE | wxICON_EXCLAMATION, false);
    } else if (state == 2) {
        Request(requester, VeloNotificationId::GraphicObjectCreated, parameter);
        // A bit test, not an equality: a type of 0x803 passes because 0x803 & 0x800 is 0x800,
        // while 0x003 gives 0. The general notification goes out before the implant's details.
        if ((parameter.m_Type & ImplantFamily) != 0) {
            VeloParamImplant implant;
            ImplantContainerToImplantParameter(*description, implant);
            Request(requester, VeloNotificationId::ImplantAdded, implant);
        }
    } else if (state == 0) {
        Request(requester, VeloNotificationId::CreationStarted, parameter);
    } else if (state == 1) {
        Request(requester, VeloNotificationId::CreationStep, parameter);
    }
    // Reached for each state, after success and failure alike. State 0 passes true; a step or an
    // end passes false.
    VeloCore::AppManager::GetInstance().SetCreationMode(
        state == 0, wxGetTranslation(wxS("Creation Mode: double click to terminate.")));
}

void VeloVisuNotificationHandler::OnObjectLoaded(int sourceIndex, const CGraphicObjectContainer* description) {
    if (description != nullptr) {
        Request(GetRequester(sourceIndex), VeloNotificationId::GraphicObjectLoaded, Describe(*description));
    }
}

// The report carries no source index, so the requests go through slot 0. Only state 3 with reason
// 0 and a description gets past the first test.
void VeloVisuNotificationHandler::OnReplacement(int state, const CGraphicObjectContainer* description, int reason) {
    if (state != 3 || reason != 0 || description == nullptr) {
        return;
    }
    const VeloParamGraphicObject parameter = Describe(*description);
    Request(GetRequester(0), VeloNotificationId::GraphicObjectReplaced, parameter);
    // A replaced implant is announced with the same ImplantAdded as a new one, so its receivers
    // must cope with an implant that takes the place of an earlier one.
    if ((parameter.m_Type & ImplantFamily) != 0) {
        VeloParamImplant implant;
        ImplantContainerToImplantParameter(*description, implant);
        Request(GetRequester(0), VeloNotificationId::ImplantAdded, implant);
    }
}

void VeloVisuNotificationHandler::OnGraphicObjectEvent(int objectType, int id) {
    Request(GetRequester(0), VeloNotificationId::GraphicObject,
            VeloParamGraphicObject(id, ObjectTypeToGraphicObjectKind(objectType)));
}

// The report gives type then identity, while the request takes identity then kind. Both are plain
// integers, so a swap would compile unnoticed; the same reversal occurs in the note callbacks
// below.
void VeloVisuNotificationHandler::OnDeletion(int objectType, int id) {
    RequestDeleteGraphicObject(GetRequester(0), id, ObjectTypeToGraphicObjectKind(objectType));
}

void VeloVisuNotificationHandler::OnNoteClicked(int sourceIndex, int objectType, int id) {
    Request(GetRequester(sourceIndex), VeloNotificationId::NoteClicked,
            VeloParamGraphicObject(id, ObjectTypeToGraphicObjectKind(objectType)));
}

void VeloVisuNotificationHandler::OnNoteActivated(int sourceIndex, int objectType, int id) {
    Request(GetRequester(sourceIndex), VeloNotificationId::NoteActivated,
            VeloParamGraphicObject(id, ObjectTypeToGraphicObjectKind(objectType)));
}

void VeloVisuNotificationHandler::OnSplitView(const VisuViewInfo& view, int splitCode) {
    // Starting at 1 x 1 gives both values a defined state before the conversion is handed
    // references to them.
    int rows = 1;
    int columns = 1;
    LayoutFormatToSplit(splitCode, rows, columns);
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnSplitView : %s %d x %d",
                                            ViewTypeKey(view.GetPipelineType()).c_str(), rows, columns);
    if (VeloNotificationHandler* requester = ViewRequester(view)) {
        // The step is -1 because a split report has none; OnPipelineViewStep does the opposite. A
        // split of 2 x 3 is sent as 2, 3, -1 and a step of 5 as -1, -1, 5, so the receiver must
        // test for -1 before using a field.
        Request(requester, VeloNotificationId::ViewSplit, VeloParamViewSplit(ViewTypeOf(view), rows, columns, -1));
    }
}

void VeloVisuNotificationHandler::OnPipelineViewStep(const VisuViewInfo& view, int step) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnPipelineViewStep : %s %d",
                                            ViewTypeKey(view.GetPipelineType()).c_str(), step);
    if (VeloNotificationHandler* requester = ViewRequester(view)) {
        Request(requester, VeloNotificationId::ViewSplit, VeloParamViewSplit(ViewTypeOf(view), -1, -1, step));
    }
}

// The cast matches %u and affects the log alone: a thickness of -1 would be logged as 4294967295
// with a 32-bit unsigned, yet requested as -1.
void VeloVisuNotificationHandler::OnThickness(const VisuViewInfo& view, int thickness, int integrationMode) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnThickness : %s %u",
                                            ViewTypeKey(view.GetPipelineType()).c_str(),
                                            static_cast<unsigned>(thickness));
    if (VeloNotificationHandler* requester = ViewRequester(view)) {
        Request(requester, VeloNotificationId::ViewIntegration,
                VeloParamViewIntegration(ViewTypeOf(view), thickness, IntegrationModeFromVisu(integrationMode)));
    }
}

void VeloVisuNotificationHandler::OnMeasureValue(int sourceIndex, int objectType, int id, double value,
                                                 const std::string& text) {
    VeloNotificationHandler* requester = GetRequester(sourceIndex);
    if (requester == nullptr) {
        VeloCore::AppManager::GetInstance().Log(
            1, "VeloVisuNotificationHandler::OnMeasureValue: unknown source type in notification");
        return;
    }
    // Every measure leaves here in opaque green, whatever its type. The text is decoded from
    // UTF-8, while the number travels beside it, so receivers need not parse the text.
    Request(requester, VeloNotificationId::Measure,
            VeloParamMeasure(ObjectTypeToMeasureType(objectType), id, 0, value, wxColour(0, 255, 0, 255), true,
                             wxString::FromUTF8(text)));
}

// Sends a request even for a null description or an unknown kind; the parameter then keeps its
// default identity or default notice.
void VeloVisuNotificationHandler::OnObjectInfo(int kind, const CGraphicObjectContainer* description) {
    VeloParamGraphicObject parameter;
    if (description != nullptr) {
        parameter.m_Id = description->id;
    }
    if (kind >= 0 && kind <= 6) {
        ClipSurfaceNotice& notice = parameter.m_Notice;
        // The cast yields null for a null description as well as for any other container type, so
        // name and validity are filled in for clip surfaces alone.
        if (const auto* region = dynamic_cast<const ClipSurfaceContainer*>(description)) {
            notice.m_Name = region->name;
            notice.m_Valid = region->valid;
        }
        // Kinds 1 and 6 set flag 1 alone, 2 and 3 set flag 2 alone, 4 sets flags 1 and 4, 5 sets
        // flags 1 and 3, and 0 sets none.
        notice.m_Flag1 = kind == 1 || kind == 4 || kind == 5 || kind == 6;
        notice.m_Flag2 = kind == 2 || kind == 3;
        notice.m_Flag3 = kind == 5;
        notice.m_Flag4 = kind == 4;
    }
    Request(GetRequester(0), VeloNotificationId::GraphicObjectInfo, parameter);
}

// Each non-null array must hold two values, the level and then the width. A missing pair is sent
// as zeros, and for the absolute pair a flag tells those zeros from real ones.
void VeloVisuNotificationHandler::OnLut2D(int sourceIndex, const double* relative, const double* absolute,
                                          int lutMode, const std::string& name) {
    VeloNotificationHandler* requester = GetRequester(sourceIndex);
    if (requester == nullptr) {
        VeloCore::AppManager::GetInstance().Log(1,
                                                "VeloVisuNotificationHandler::OnLut2D: unknown source type in notification");
        return;
    }
    const double first = relative != nullptr ? relative[0] : 0.0;
    const double second = relative != nullptr ? relative[1] : 0.0;
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnLut2D : %g , %g", first, second);
    Request(requester, VeloNotificationId::ImageAdjustment,
            VeloParamImageAdjustment(first, second, true, absolute != nullptr ? absolute[0] : 0.0,
                                     absolute != nullptr ? absolute[1] : 0.0, absolute != nullptr,
                                     LutModeFromVisu(lutMode), name, false));
}

// Works out the identity of the reported rendering before announcing it: the adjustment starts
// with the key and label of an entry built from itself, and takes those of a stored colour set
// when one is the same.
void VeloVisuNotificationHandler::On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) {
    VeloParam3DAdjustment adjustment;
    RenderingToAdjustment(rendering, adjustment);
    ColorSetEntry entry;
    CopyAdjustmentToColorSetEntry(adjustment, entry);
    adjustment.m_Uid = wxString::FromUTF8(entry.GetKey());
    adjustment.m_Label = wxString::FromUTF8(entry.GetLabel());
    // Asked first so that a report does not bring the manager into being; without one, the entry's
    // own key and label are used.
    if (VeloRenderingManager::HasInstance()) {
        VeloRenderingManager& manager = VeloRenderingManager::GetInstance();
        bool matched = false;
        for (const ColorSetEntry& favourite : manager.GetColorSets(true)) {
            if (favourite.IsSameColorSet(entry)) {
                adjustment.m_Uid = wxString::FromUTF8(favourite.GetKey());
                adjustment.m_Label = wxString::FromUTF8(favourite.GetLabel());
                matched = true;
                // The first match wins, so with two identical sets the earlier one in the
                // manager's list gives its key and label.
                break;
            }
        }
        // A rendering that matches no listed set is handed to the manager as the context's own
        // colour set.
        if (!matched) {
            manager.SetContextColorSet(entry);
        }
        // Another flag value leaves the manager's classes alone, though the Classes3D request
        // below is sent either way.
        if (flag == 0) {
            manager.SetAnatomicClasses(VeloParam3DClasses(adjustment.m_Classes));
        }
    }
    Log(3, "VeloVisuNotificationHandler::On3DAdjustment : %s", adjustment.ToString().utf8_string());
    // Sent once the manager has been updated, so a receiver that turns to the manager finds the
    // new state; the adjustment goes before its classes.
    Request(GetRequester(0), VeloNotificationId::Adjustment3D, adjustment);
    Request(GetRequester(0), VeloNotificationId::Classes3D, VeloParam3DClasses(adjustment.m_Classes));
}

// Logged only: unlike the 3D planes below, this report leads to no notification.
void VeloVisuNotificationHandler::On2DPlanesVisibility(bool visible) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::On2DPlanesVisibility : %d",
                                            visible ? 1 : 0);
}

void VeloVisuNotificationHandler::On3DPlanesVisibility(bool visible) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::On3DPlanesVisibility : %d",
                                            visible ? 1 : 0);
    Request(GetRequester(0), VeloNotificationId::ShowPlanes, VeloParamShowPlanes(true, visible));
}

void VeloVisuNotificationHandler::OnCropToolVisibility(bool visible) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnCropToolVisibility : %d",
                                            visible ? 1 : 0);
    Request(GetRequester(0), VeloNotificationId::ShowCropTool, VeloParamShowCropTool(visible));
}

void VeloVisuNotificationHandler::On3DPlanesMode(int mode) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::On3DPlanesMode : %d", mode);
    Request(GetRequester(0), VeloNotificationId::CutPlaneMode, VeloParamCutPlaneMode(CutPlanes3DModeFromVisu(mode)));
}

void VeloVisuNotificationHandler::OnPosition3D(int layoutType, int pipeline, const std::string& position) {
    Log(3, "VeloVisuNotificationHandler::OnPosition3D : %s", position);
    VeloParam3DAngles angles;
    // The view type depends on layout and pipeline together, so the layout is turned into a view
    // mode first. The camera text is passed on unparsed.
    angles.m_ViewType = GetTemplate3DViewType(pipeline, LayoutTypeToViewMode(layoutType));
    angles.m_Position3D = position;
    Request(GetRequester(0), VeloNotificationId::Angles3D, angles);
}

void VeloVisuNotificationHandler::OnGraphicObjectsVisibility(int sourceIndex, int objectType, bool visible) {
    const int kind = ObjectTypeToGraphicObjectKind(objectType);
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnGraphicObjectsVisibility : %d , %d",
                                            kind, visible ? 1 : 0);
    // The report names a type and no single object, so -1 stands where the identity would go.
    RequestGraphicObjectVisibility(GetRequester(sourceIndex), -1, kind, visible, false);
}

// The library reports the count, then its list's range mode, then whether the count was forced (clamped).
void VeloVisuNotificationHandler::OnNumberOfSlicesChanged(int pipeline, int count, int slicingMode, int clamped) {
    VeloCore::AppManager::GetInstance().Log(
        3, "VeloVisuNotificationHandler::OnNumberOfSlicesChanged : %d , %d , %d , %d", pipeline, count, clamped,
        slicingMode);
    VeloParamViewSlicing slicing;
    slicing.m_SliceType = ViewTypeToSliceType(PipelineTypeToViewType(pipeline));
    slicing.m_SliceCount = count;
    slicing.m_SliceCountClamped = clamped != 0;
    slicing.m_SlicingMode = SlicingModeFromVisu(slicingMode);
    Request(GetRequester(0), VeloNotificationId::ViewSlicing, slicing);
}

void VeloVisuNotificationHandler::OnPlanePosition(int pipeline, double position) {
    Request(GetRequester(0), VeloNotificationId::PlanePosition,
            VeloParamPlanePosition(PipelineTypeToViewType(pipeline), position));
}

void VeloVisuNotificationHandler::OnMPRFilter(float value) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnMPRFilter : %f",
                                            static_cast<double>(value));
    Request(GetRequester(0), VeloNotificationId::ImageFilter, VeloParamImageFilter(static_cast<double>(value)));
}

void VeloVisuNotificationHandler::OnVirtualSize(const VisuViewInfo& view) {
    Log(3, "VeloVisuNotificationHandler::OnVirtualSize : %s", ViewTypeKey(view.GetPipelineType()));
    const VisuViewInfo::ListState list = view.GetListState();
    // Goes through slot 1, as does OnZoom, whereas the neighbouring reports without a source index
    // use slot 0. It is the slot AttachSource fills for a false flag.
    Request(GetRequester(1), VeloNotificationId::VirtualSize,
            VeloParamView(ViewTypeOf(view), list.columns, list.shown, list.position, list.virtualSize));
}

void VeloVisuNotificationHandler::OnZoom(int pipeline, double zoom) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloVisuNotificationHandler::OnZoom : %s %g",
                                            ViewTypeKey(pipeline).c_str(), zoom);
    Request(GetRequester(1), VeloNotificationId::Zoom, VeloParamZoom(PipelineTypeToViewType(pipeline), zoom));
}

void VeloVisuNotificationHandler::OnSynchronizationMode(int mode) {
    const int applicationMode = SynchronizationModeFromVisu(mode);
    // To the application log: the toolkit's own log is off while the program runs.
    Log(3, "VeloVisuNotificationHandler::OnSynchronizationMode : %s",
        SynchronizationModeToString(applicationMode).utf8_string());
    Request(GetRequester(0), VeloNotificationId::SynchronizeMode, VeloParamSynchronizeMode(applicationMode));
}

void VeloVisuNotificationHandler::OnSelectedVolumeMapper(int mapper) {
    Log(3, "VeloVisuNotificationHandler::OnSelectedVolumeMapper : %s",
        VolumeMapperToKey(VolumeMapperFromVisu(mapper)).utf8_string());
}

// Handles the failure to its end: log, tell the user, store another mapper, then close the main
// window. The selected mapper's callback above merely logs.
void VeloVisuNotificationHandler::OnIncompatibleVolumeMapper(int mapper) {
    VeloCore::AppManager& manager = VeloCore::AppManager::GetInstance();
    Log(0, "VeloVisuNotificationHandler::OnIncompatibleVolumeMapper : %s",
        VolumeMapperToKey(VolumeMapperFromVisu(mapper)).utf8_string());
    const wxString product = manager.GetProductName();
    // The four %s take product, product, company and product in that order, so a translation has
    // to keep all four and their sequence.
    const wxString text = wxString::Format(
        wxGetTranslation(wxS("The application was not able to perform the \"Enhanced hardware-accelerated "
                             "rendering\" and will now close. This may happen with old versions of graphics cards "
                             "drivers.\n\n%s Preferences have been reset to \"Standard hardware-accelerated "
                             "rendering\". Please restart %s.\n\nNote: Contact your local IT or %s product dealer "
                             "to update the graphics card driver. The driver must be downloaded from the computer "
                             "manufacturer website. Once the newest driver is installed, \"Enhanced "
                             "hardware-accelerated rendering\" can be configured from %s Preferences.")),
        product, product, manager.GetCompanyShortName(), product);
    manager.ShowMessageBox(text, wxGetTranslation(wxS("3D rendering technique has been reset")),
                           wxOK | wxCENTRE | wxICON_EXCLAMATION, true);
    // The next start uses the standard hardware-accelerated rendering.
    VeloParam3DScene scene;
    // Loaded before the change so that saving writes back the stored values of the other scene
    // settings instead of this new object's defaults.
    scene.Load(wxString());
    scene.m_PreferredVolumeMapper = 1;
    // Has to come before the window is closed, so that the choice is stored before the shutdown
    // begins.
    scene.Save(wxString());
    manager.CloseTopWindow();
}
