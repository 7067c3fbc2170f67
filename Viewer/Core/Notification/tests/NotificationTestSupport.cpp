/*
 * Maps notification numbers to the parameter class each one carries and builds sample sections
 * from that table, so tests can send a notification with a fitting section or with one of another
 * class. A single table drives all the lookups, so a new row reaches the id list, the emptiness
 * check and both payload builders at once. The second half implements a by-name registry of
 * medical objects, which is installed in the service slot on construction and released on
 * destruction.
 */
#include "NotificationTestSupport.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/Config/VeloParameter.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamReformat.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSlicingResult.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWheelMode.h"
#include "Core/Parameters/VeloParamZoom.h"
#include "Core/Parameters/VeloParameters.h"

#include <algorithm>

namespace NotificationTest {
namespace {

// Returns the section through a base pointer, which gives the instances for all section classes
// one signature, so a table row can hold any of them as a plain function pointer. Section must
// derive from VeloParameter and be default constructible.
template <class Section> std::unique_ptr<VeloParameter> Make() {
    return std::make_unique<Section>();
}

// A null make marks a notification without a section. The ids increase without duplicates, but 14
// and 76 have no row, so an id is not an index into the table: the row at index 14 holds id 15.
struct Row {
    int id;
    std::unique_ptr<VeloParameter> (*make)();
};

// From the reactions' list: each notification with the class it carries.
const Row Rows[] = {
    {0, &Make<VeloParamMode3D>},
    {1, &Make<VeloParamMedicalObject>},
    {2, &Make<VeloParamContext>},
    {3, &Make<VeloParamContext>},
    {4, &Make<VeloParamImageAdjustment>},
    {5, &Make<VeloParamImageAdjustment>},
    {6, &Make<VeloParamImageFilter>},
    {7, &Make<VeloParameters>},
    {8, nullptr},
    {9, &Make<VeloParamLevels>},
    {10, &Make<VeloParam3DAngles>},
    {11, &Make<VeloParamVisibility>},
    {12, nullptr},
    {13, &Make<VeloParamPrint>},
    {15, &Make<VeloParamShowPlanes>},
    {16, nullptr},
    {17, &Make<VeloParamShowCropTool>},
    {18, &Make<VeloParamScoutTool>},
    {19, &Make<VeloParamView>},
    {20, &Make<VeloParamView>},
    {21, &Make<VeloParamViewSplit>},
    {22, &Make<VeloParamViewIntegration>},
    {23, &Make<VeloParamView>},
    {24, &Make<VeloParamViewSlicing>},
    {25, nullptr},
    {26, nullptr},
    {27, nullptr},
    {28, nullptr},
    {29, &Make<VeloParamColors>},
    {30, &Make<VeloParamUnits>},
    {31, &Make<VeloParamTemplates>},
    {32, &Make<VeloParam3DScene>},
    {33, &Make<VeloParamKitImplant>},
    {34, &Make<VeloParamInteractionMode>},
    {35, &Make<VeloParamMeasure>},
    {36, &Make<VeloParamCutPlaneMode>},
    {37, &Make<VeloParamImplant>},
    {38, &Make<VeloParamImplant>},
    {39, &Make<VeloParamFilePath>},
    {40, &Make<VeloParamPrint>},
    {41, &Make<VeloParamScalpel>},
    {42, &Make<VeloParamGraphicObject>},
    {43, &Make<VeloParamGraphicObject>},
    {44, &Make<VeloParamGraphicObject>},
    {45, &Make<VeloParamGraphicObject>},
    {46, &Make<VeloParamGraphicObject>},
    {47, &Make<VeloParamGraphicObject>},
    {48, &Make<VeloParamGraphicObject>},
    {49, &Make<VeloParamGraphicObject>},
    {50, &Make<VeloParamGraphicObject>},
    {51, &Make<VeloParamGraphicObject>},
    {52, &Make<VeloParamGraphicObject>},
    {53, &Make<VeloParamGraphicObject>},
    {54, &Make<VeloParamGraphicObject>},
    {55, &Make<VeloParamGraphicObject>},
    {56, &Make<VeloParamGraphicObject>},
    {57, nullptr},
    {58, &Make<VeloParam3DAdjustment>},
    {59, &Make<VeloParam3DClasses>},
    {60, &Make<VeloParamWheelMode>},
    {61, &Make<VeloParamMouseMode>},
    {62, nullptr},
    {63, &Make<VeloParamReformat>},
    {64, &Make<VeloParamPrint>},
    {65, &Make<VeloParamSlicingResult>},
    {66, &Make<VeloParam3DTools>},
    {67, &Make<VeloParamViewOrientation>},
    {68, &Make<VeloParam3DAdjustment>},
    {69, &Make<VeloParamImageAdjustment>},
    {70, &Make<VeloParam3DClasses>},
    {71, &Make<VeloParamPlanePosition>},
    {72, &Make<VeloParamReview>},
    {73, &Make<VeloParamZoom>},
    {74, &Make<VeloParamSlidingDirection>},
    {75, &Make<VeloParamGraphicObject>},
    {77, &Make<VeloParamSynchronizeMode>},
};

} // namespace

const std::vector<int>& AllIds() {
    // Built once, on the first call, and kept for the rest of the program, so callers may hold on
    // to the returned reference.
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const Row& row : Rows)
            all.push_back(row.id);
        return all;
    }();
    return ids;
}

// An id without a row gives false, just like one with a maker: 8 gives true, while 9 and 14 give
// false.
bool IsEmptyId(int id) {
    return std::any_of(std::begin(Rows), std::end(Rows), [id](const Row& row) { return row.id == id && row.make == nullptr; });
}

// Each call builds a new section that the caller owns, so a test may change it without affecting
// later calls.
std::unique_ptr<VeloParameter> PayloadFor(int id) {
    for (const Row& row : Rows) {
        if (row.id == id)
            return row.make != nullptr ? row.make() : std::make_unique<VeloParameter>(VeloEmptyParameter);
    }
    // An id that has no row, such as 14, also gets the empty section, so the result is never null.
    return std::make_unique<VeloParameter>(VeloEmptyParameter);
}

std::unique_ptr<VeloParameter> ForeignPayloadFor(int id) {
    // No notification carries a plain section; the zoom and the levels never share a notification.
    if (IsEmptyId(id))
        return std::make_unique<VeloParameter>(VeloEmptyParameter);
    // The zoom section is the foreign one for all ids but its own, which gets the levels of 9
    // instead. So 4 yields a VeloParamZoom and 73 a VeloParamLevels.
    return id == 73 ? PayloadFor(9) : PayloadFor(73);
}

// Keeps lookup and ownership apart: the map finds objects by name through plain pointers, while
// the vector owns just those made by Add. An object can therefore be found without being owned, or
// be owned after its name is gone.
struct FakeMedicalObjects::Registry : IMedicalObjectRegistry {
    VeloMedicalObject* Find(const wxString& name) override {
        const auto found = objects.find(name);
        // An unknown name gives null, and so does a name under which a null pointer was put.
        return found != objects.end() ? found->second : nullptr;
    }
    std::map<wxString, VeloMedicalObject*> objects;
    // Holding pointers rather than the objects themselves keeps the addresses fixed when the
    // vector grows, so what Add returned earlier stays valid.
    std::vector<std::unique_ptr<VeloMedicalObject>> owned;
};

FakeMedicalObjects::FakeMedicalObjects() : m_Registry(std::make_unique<Registry>()) {
    // The slot is given a plain pointer, so the registry has to exist first. The initializer list
    // has created it by now, and the token is kept for the release.
    m_Token = VeloCore::Services::MedicalObjects().Install(m_Registry.get());
}

FakeMedicalObjects::~FakeMedicalObjects() {
    // The body runs before the members are destroyed, so the registry still exists while it is
    // being released.
    m_Token.Release();
}

// Adding a name a second time points the name at the new object. The earlier one stays in the
// owned list, so pointers to it remain valid until the registry goes.
VeloMedicalObject* FakeMedicalObjects::Add(const wxString& name) {
    m_Registry->owned.push_back(std::make_unique<VeloMedicalObject>());
    m_Registry->objects[name] = m_Registry->owned.back().get();
    return m_Registry->owned.back().get();
}

// Replaces whatever the name led to before. The caller must keep the object alive for as long as
// it can be found here.
void FakeMedicalObjects::Put(const wxString& name, VeloMedicalObject* object) {
    m_Registry->objects[name] = object;
}

// Takes away the name alone: an object made by Add lives on, and an unknown name changes nothing.
void FakeMedicalObjects::Remove(const wxString& name) {
    m_Registry->objects.erase(name);
}

} // namespace NotificationTest
