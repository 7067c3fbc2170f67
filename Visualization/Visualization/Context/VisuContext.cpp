/*
 * Implements the facade over a private object that holds the volume data, the review data, the
 * layouts by key and the last error. Most operations hand their body to Guarded together with the
 * answer for a failure, so an exception thrown inside ends as false. Loading swaps in a fully read
 * set of graphic objects and then reports it. Creating a layout first selects the volume's or the
 * review's window and objects, then builds and wires the views; destroying the last layout takes
 * the shared connections away again.
 */
#include "Visualization/Context/VisuContext.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Context/ReviewData.h"
#include "Visualization/Context/VisuContextPimpl.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <memory>
#include <utility>

namespace {

// Hands out the pointer itself by reference, so that Instance and DestroyInstance write the same
// slot and HasInstance can look at it without making a facade. Nothing deletes the facade at
// process exit; it lives until DestroyInstance.
VisuContext*& Holder() {
    static VisuContext* instance = nullptr;
    return instance;
}

// The scout value of the panoramic or segment manager; -1 for every other type.
double ScoutValueOf(ILayoutCutPlanes& cutPlanes, int layoutType) {
    ILayoutPlaneManager* manager = nullptr;
    if (layoutType == LayoutType::LYT_PANORAMIC)
        manager = cutPlanes.GetPanoManager();
    else if (layoutType == LayoutType::LYT_SEGMENT)
        manager = cutPlanes.GetSegmentManager();
    // A panoramic or segment type whose manager is null also gives -1.
    return manager != nullptr ? manager->GetScoutValue() : -1.0;
}


} // namespace

// The flags are kept in the preferences, so setting or reading them needs no facade.
void VisuContext::SetImageAnnotationFlags(bool layers, bool reviewInformation) {
    CVisuPreferences::Instance().SetSerializeNxOverlays(layers);
    CVisuPreferences::Instance().SetSerializeVisuOverlays(reviewInformation);
}

bool VisuContext::GetLayersFlag() {
    return CVisuPreferences::Instance().GetSerializeNxOverlays();
}

bool VisuContext::GetReviewInformationFlag() {
    return CVisuPreferences::Instance().GetSerializeVisuOverlays();
}

VisuContext& VisuContext::Instance() {
    VisuContext*& instance = Holder();
    if (instance == nullptr)
        instance = new VisuContext();
    return *instance;
}

bool VisuContext::HasInstance() {
    return Holder() != nullptr;
}

void VisuContext::DestroyInstance() {
    VisuContext*& instance = Holder();
    VisuContext* facade = instance;
    // Emptied before the delete, so that code run by the destructor finds no facade instead of one
    // half destroyed. Without a facade the delete gets null and does nothing.
    instance = nullptr;
    delete facade;
}

VisuContext::VisuContext() : m_Pimpl(new VisuContextPimpl()) {}

VisuContext::~VisuContext() {
    delete m_Pimpl;
}

std::string VisuContext::GetLastError() const {
    return m_Pimpl->lastError;
}

CVisuVolume& VisuContext::GetVolume() {
    return m_Pimpl->volumeData->volume;
}

bool VisuContext::GetVolumeContext(std::string& text) {
    try {
        // A refusal without an exception leaves the last error as it was.
        if (!m_Pimpl->volumeData->context.Write(text))
            return false;
        const IGraphicObjectSet* objects = m_Pimpl->volumeData->objects.get();
        if (objects == nullptr)
            return true;
        VisuUtils::XmlHandler handler(text);
        const VisuUtils::XmlHandlerAccessor accessor(handler);
        const pugi::xml_node root = accessor.SelectNode("//VolumeContext");
        // Thrown rather than returned, so that a missing root takes the same way out as other
        // failures: recorded, and the text cleared.
        if (!root)
            throw Visualization::VisuException();
        VisuUtils::AppendXmlText(root, objects->Serialize());
        text = VisuUtils::WithoutTrailingNul(handler.DocumentToString());
        return true;
    } catch (...) {
        m_Pimpl->RecordFailure(__func__);
        // By now the text may hold the context without its graphic objects; it is cleared so that
        // the caller cannot store that half.
        text.clear();
        return false;
    }
}

bool VisuContext::LoadGraphicObjects(const double spacing[3], const std::string& document,
                                     Visualization::IDataImporter* importer) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // Called for its effect alone: without a manager it throws here, before the objects are
        // touched.
        CVisuManager::Instance();
        VolumeData& volume = *m_Pimpl->volumeData;
        IGraphicObjectSet* objects = volume.objects.get();
        if (objects == nullptr)
            return false;
        // Mode and mask are taken before the exchange and set again after it, so that loading does
        // not change the interaction under way.
        const int mode = objects->GetMode();
        const int mask = objects->GetMask();
        CVisuPreferences::Instance().SetVoxelSpacing(spacing[0], spacing[1], spacing[2]);
        // Read whole before anything is replaced: a document that fails leaves the objects and the
        // reslice tools as they were.
        const std::unique_ptr<IGraphicObjectSet> read = objects->CreateEmpty();
        if (read == nullptr)
            throw Visualization::VisuNullPointerException();
        read->Deserialize(document, importer);
        volume.context.GetToolList().Clear();
        // The set object stays and only its contents change hands, so pointers to it remain valid.
        // The old contents go with the temporary set when the call ends.
        objects->SwapObjects(*read);
        objects->SetModeAndMask(mode, mask);
        // A later load works on the same set again; plain connections would then report each event
        // once per load.
        objects->ObjectAdded.ConnectUnique(m_Pimpl, &VisuContextPimpl::OnObjectAdded);
        objects->MeasureChanged.ConnectUnique(m_Pimpl, &VisuContextPimpl::OnMeasureChanged);
        objects->ObjectsChanged.ConnectUnique(m_Pimpl, &VisuContextPimpl::OnObjectsChanged);

        VisuObserver& observer = VisuObserver::Instance();
        for (const std::shared_ptr<CGraphicObjectContainer>& description : objects->GetObjectDescriptions()) {
            // Tag 0 marks the volume's set, as 1 marks the review's; the notifications carry the
            // same number.
            description->objectSet = 0;
            observer.NotifyObjectLoaded(0, description.get());
            double value = 0.0;
            std::string valueText;
            // Only objects that have a measure value get this second report, after the object
            // itself was announced.
            if (objects->GetMeasureValue(description->id, value, valueText))
                observer.NotifyMeasureValue(0, description->objectType, description->id, value, valueText);
        }
        for (const int kind : {ObjectType::e_Measure2D, ObjectType::e_Overlay, ObjectType::e_Grid,
                               ObjectType::e_RootCanal, ObjectType::e_Implant, ObjectType::e_Guide,
                               ObjectType::e_Mesh, ObjectType::e_Note, ObjectType::e_ClipSurface})
            observer.NotifyGraphicObjectsVisibility(0, kind, objects->IsKindVisible(kind));
        // Comes last, when the contents, connections and reports are complete.
        objects->PublishAsCurrent();
        objects->GiveToClipper(*m_Pimpl->clipper);
        return true;
    });
}

// Always the volume's window, even while a review layout has made the review's window current.
void VisuContext::GetScalarRange(double& minimum, double& maximum) {
    minimum = m_Pimpl->volumeData->levelWidth.GetMinimum();
    maximum = m_Pimpl->volumeData->levelWidth.GetMaximum();
}

bool VisuContext::CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler,
                               const std::string& description, const std::string& context,
                               const VisuLayoutOptions& options) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        if (m_Pimpl->layouts.count(key) != 0)
            return false;
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();

        // A layout made from another one carries that one's scout tool over.
        if (options.layoutFlag && cutPlanes != nullptr) {
            // A related type other than panoramic or segment hands over -1 here. The range is
            // taken separately, and when that is refused the related type's scout is reset
            // instead.
            cutPlanes->SetScoutValue(ScoutValueOf(*cutPlanes, options.relatedLayoutType));
            if (!cutPlanes->TakeScoutRange(options.relatedLayoutType))
                m_Pimpl->ResetScout(options.relatedLayoutType);
        }

        // Read from the description before the layout exists, because the type decides which
        // window and objects the next steps use.
        const int layoutType = LayoutDescription(description).GetLayoutType();
        const bool review = LayoutType::IsKindOf(layoutType, LayoutType::LYT_REVIEW);
        Visualization::Core::LUTLevelWidth& levelWidth =
            review ? m_Pimpl->reviewData->levelWidth : m_Pimpl->volumeData->levelWidth;
        manager->SetCurrentLevelWidth(levelWidth);
        // Kept so that DestroyLayout can give it back when a layout with option value 0 goes.
        // There is one saved state for the whole facade, and the latest such layout overwrites it.
        if (options.optionValue == 0 && cutPlanes != nullptr)
            cutPlanes->GetOrientedState(m_Pimpl->orientedState);

        if (IGraphicObjectSet* objects =
                review ? m_Pimpl->reviewData->objects.get() : m_Pimpl->volumeData->objects.get()) {
            for (const int kind :
                 {ObjectType::e_Measure2D, ObjectType::e_RootCanal, ObjectType::e_Guide, ObjectType::e_Mesh,
                  ObjectType::e_Note, ObjectType::e_Implant, ObjectType::e_ClipSurface})
                objects->SetKindShown(kind, objects->IsKindVisible(kind));
        }
        // Several layouts can share one window, so the observer is connected once and a change is
        // reported once.
        levelWidth.GetSignals()->LevelWidthChanged.ConnectUnique(&VisuObserver::Instance(),
                                                                 &VisuObserver::NotifyLevelWidth);
        m_Pimpl->PrepareReviewLevelWidth();

        // Entered only once made, so that the map holds no empty entry when making it fails.
        auto made = std::make_unique<VisuLayout>(options, context, description, handler);
        // The key was found free above, so this inserts. The reference is to the object the
        // pointer owns and holds until the entry is erased.
        VisuLayout& layout = *m_Pimpl->layouts.emplace(key, std::move(made)).first->second;
        try {
            // A reference of 0 means that there is none to pass on.
            if (layoutType == LayoutType::LYT_SEGMENT && m_Pimpl->segmentReference != 0)
                layout.PropagateSegmentZoom(m_Pimpl->segmentReference);
            // The views made by the constructor came before the connection below and are wired by
            // hand; later ones arrive through ViewAdded.
            for (View* view : layout.GetViews())
                m_Pimpl->WireView(layout, *view);
            layout.ViewAdded.Connect(m_Pimpl, &VisuContextPimpl::OnViewAdded);
            m_Pimpl->LinkCutPlaneReactions(true);
        } catch (...) {
            // A layout half wired goes again, so that the key is free for a retry.
            m_Pimpl->layouts.erase(key);
            // Other layouts still need the reactions, so they are unlinked only when the failed
            // layout was the only one.
            if (m_Pimpl->layouts.empty())
                m_Pimpl->LinkCutPlaneReactions(false);
            // Passed on to Guarded, which turns it into the answer false.
            throw;
        }
        return true;
    });
}

// The facade keeps ownership; the pointer is good until the layout or the facade is destroyed.
VisuLayout* VisuContext::GetLayout(VisuLayoutKey key) {
    const auto found = m_Pimpl->layouts.find(key);
    return found != m_Pimpl->layouts.end() ? found->second.get() : nullptr;
}

void VisuContext::DestroyLayout(VisuLayoutKey key) {
    m_Pimpl->Guarded(__func__, [&] {
        auto& layouts = m_Pimpl->layouts;
        const auto found = layouts.find(key);
        if (found != layouts.end()) {
            // Read before the erase, which destroys the layout.
            const bool clipping = found->second->GetOptionValue() == 0;
            layouts.erase(found);
            ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
            // Given back only after the layout is gone, and only for the option value under which
            // CreateLayout saved it.
            if (clipping && cutPlanes != nullptr)
                cutPlanes->SetOrientedState(m_Pimpl->orientedState);
        }
        if (!layouts.empty()) {
            m_Pimpl->RelayLayoutsChanged.Emit(m_Pimpl);
        } else {
            m_Pimpl->LinkCutPlaneReactions(false);
            // Asked first because Instance throws without a manager, and the last layout may go
            // after the manager has.
            if (CVisuManager::Exists())
                CVisuManager::Instance()->GetCurrentLevelWidth().GetSignals()->LevelWidthChanged.Disconnect(
                    &VisuObserver::Instance(), &VisuObserver::NotifyLevelWidth);
        }
    });
}

bool VisuContext::SetGraphicObjectColor(int id, double red, double green, double blue) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // Null when neither set holds the id, which answers false without an exception.
        IGraphicObjectSet* objects = m_Pimpl->Holding(id);
        if (objects == nullptr)
            return false;
        // Out-of-range components are limited, not refused: 1.2, 0.5, -0.1 becomes 1, 0.5, 0.
        objects->SetObjectColor(id, Visualization::Entities::Color::Clamped(red, green, blue));
        return true;
    });
}

bool VisuContext::RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // Without an object set there are no implants to refresh, and the answer is still true.
        if (IGraphicObjectSet* objects = m_Pimpl->volumeData->objects.get())
            objects->RefreshImplants(rebuild, reload, importer);
        return true;
    });
}

bool VisuContext::ResetScoutTool(int layoutType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        m_Pimpl->ResetScout(layoutType);
        return true;
    });
}

bool VisuContext::ApplyScoutTool(int layoutType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
        // Both conditions are settled before GetManager is asked, so it only sees types that have
        // a scout tool.
        if (!CVisuManager::Exists() || !Visualization::HasScoutTool(layoutType))
            return false;
        if (cutPlanes != nullptr)
            cutPlanes->GetManager(layoutType).SetRange(cutPlanes->GetScoutLower(), cutPlanes->GetScoutUpper());
        // Runs without installed cut planes too. ResetZoom2D catches and logs its own Exception,
        // so such a failure answers false without reaching the last error, and the range set above
        // stays.
        return Visualization::ResetZoom2D();
    });
}
