#pragma once

#include <cstdint>
#include <map>
#include <vector>

class VeloGraphicalObject;
class VeloNotificationHandler;
class VeloParameter;

// The numbers of the notifications: 0 to 77 but 14 and 76. Each names the parameter section it
// carries and the reaction of VeloNotificationHandler that receives it (see the reactions' list); the
// graphical object's setter for a notification is "Set" followed by its name.
namespace VeloNotificationId {
enum : int {
    Mode3D = 0,
    MedicalObject = 1,
    Context = 2,
    SaveContext = 3,
    ImageAdjustmentValues = 4,
    ImageAdjustment = 5,
    ImageFilter = 6,
    CreateView = 7,
    ViewClosed = 8,
    Levels = 9,
    Angles3D = 10,
    Visibility = 11,
    ScreenShot = 12,
    Print = 13,
    ShowPlanes = 15,
    Refresh3D = 16,
    ShowCropTool = 17,
    ScoutTool = 18,
    View = 19,
    ViewReset = 20,
    ViewSplit = 21,
    ViewIntegration = 22,
    VirtualSize = 23,
    ViewSlicing = 24,
    ParametersBegin = 25,
    ParametersEnd = 26,
    StartInteraction = 27,
    EndInteraction = 28,
    Colors = 29,
    Units = 30,
    Templates = 31,
    Scene3D = 32,
    KitImplant = 33,
    InteractionMode = 34,
    Measure = 35,
    CutPlaneMode = 36,
    ImplantAdded = 37,
    InsertImplant = 38,
    ImportMesh = 39,
    PrintLayout = 40,
    Scalpel = 41,
    NoteClicked = 42,
    NoteActivated = 43,
    GraphicObjectColor = 44,
    GraphicObject = 45,
    DeleteGraphicObject = 46,
    GraphicObjectVisibility = 47,
    CreationStarted = 48,
    GraphicObjectCreated = 49,
    GraphicObjectReplaced = 50,
    CreationStep = 51,
    GraphicObjectRadius = 52,
    GraphicObjectMeshInfo = 53,
    GraphicObjectNote = 54,
    GraphicObjectLoaded = 55,
    CenterOnGraphicObject = 56,
    AutoPanoramicLine = 57,
    Adjustment3D = 58,
    Classes3D = 59,
    WheelMode = 60,
    MouseMode = 61,
    ResetZoom = 62,
    ReformatVolume = 63,
    PrintLayoutImages = 64,
    SlicingPreset = 65,
    Tools3D = 66,
    ViewOrientation = 67,
    Query3dAdjustementManager = 68,
    QueryMPRAdjustementManager = 69,
    ClassesReset3D = 70,
    PlanePosition = 71,
    Review = 72,
    Zoom = 73,
    SlidingDirection = 74,
    GraphicObjectInfo = 75,
    SynchronizeMode = 77,
};
} // namespace VeloNotificationId

// Whether the number is one of the 76 notifications.
bool IsNotificationId(int id);

// The section that the notifications without a parameter carry (8, 12, 16, 25, 26, 27, 28, 57 and
// 62): a plain section with an empty name.
extern const VeloParameter VeloEmptyParameter;

// The hub through which tools, panels, dialogs and views keep one state per view. Each view or layout
// owns a VeloGraphicalObject; whoever wants to hear about one registers a handler for it (normally
// through VeloNotificationHandlerDefault::AttachTo).
//
// Request: a handler asks for a change; the mediator calls the notification's setter of every
// registered graphical object that shows the same medical object as the handler's own object (the
// object of its first registration), and of every registered object for notification 61; the own flag
// is true only for the handler's own object. Each setter stores what it keeps and calls Notify, which
// calls the notification's reaction on each handler registered for that object, in the order they
// registered. All of it happens before Request returns, on the calling thread.
//
// Each Request and Notify works on a copy of the registrations taken when it starts, so changes made by
// the setters and reactions never disturb it: a handler or graphical object registered during a
// delivery takes no part in it, and one removed during it (or destroyed) is skipped from then on. A
// handler moved to another object during a delivery still receives it. Every registration carries the
// identity of its handler and of its object, not only their addresses, so that one made later at the
// address of a destroyed one is never taken for it.
//
// Unknown numbers (negative, 14, 76, above 77) apply and deliver nothing; so does a request whose
// section is not of its notification's class. A notification whose section is of another class reaches
// the reactions with the section absent.
//
// GUI thread only; no lock. Made on first use, destroyed at the program's end: destroying it clears the
// registrations and calls nobody, and the free functions below then do nothing.
class VeloMediator {
public:
    static VeloMediator& GetInstance();

    virtual void Request(VeloNotificationHandler* requester, const int& id, const VeloParameter& parameter);
    // Called by the graphical objects' setters, once per setter call.
    virtual void Notify(VeloGraphicalObject* sender, const int& id, const VeloParameter& parameter,
                        const bool& own);
    virtual ~VeloMediator();
    // Adds one registration, after those of the object; the same pair may be registered more than once
    // (it then hears each notification as often). A null object or handler adds nothing.
    virtual void Register(VeloGraphicalObject* object, VeloNotificationHandler* handler);
    // Removes every registration of the handler.
    virtual void UnregisterHandler(VeloNotificationHandler* handler);
    // Removes every registration of the object; the object is taken for gone (its destructor calls it).
    virtual void UnregisterObject(VeloGraphicalObject* object);
    // Removes every registration of a handler that is going away, and its identity with them.
    void ReleaseHandler(VeloNotificationHandler* handler);

    VeloMediator(const VeloMediator&) = delete;
    VeloMediator& operator=(const VeloMediator&) = delete;

private:
    VeloMediator() = default;

    struct Entry {
        VeloGraphicalObject* object;
        VeloNotificationHandler* handler;
        std::uint64_t objectIdentity;
        std::uint64_t handlerIdentity;
    };

    std::vector<Entry> Snapshot() const;
    bool IsRegistered(const Entry& entry) const;
    bool IsPresent(const Entry& entry) const;
    std::uint64_t IdentityOf(std::map<const void*, std::uint64_t>& identities, const void* address);

    // Ordered by the object's address; the registrations of one object in the order they were made.
    std::multimap<const VeloGraphicalObject*, Entry> m_Table;
    std::map<const void*, std::uint64_t> m_ObjectIdentities;
    std::map<const void*, std::uint64_t> m_HandlerIdentities;
    std::uint64_t m_NextIdentity = 1;
};

// The mediator's registrations, as the handlers and graphical objects make and drop them; nothing once
// the mediator is gone.
void RegisterNotificationHandler(VeloGraphicalObject* object, VeloNotificationHandler* handler);
void UnregisterNotificationHandler(VeloNotificationHandler* handler);
// The handler is being destroyed.
void ReleaseNotificationHandler(VeloNotificationHandler* handler);
// The object is being destroyed.
void UnregisterGraphicalObject(VeloGraphicalObject* object);
