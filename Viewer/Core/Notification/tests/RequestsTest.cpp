// The request helpers: each reaches the tabs of the requester's medical object as its notification,
// carrying the section its callers built by hand before, value for value.
#include "NotificationTestSupport.h"

#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamMedicalObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace NotificationTest;

namespace {

// What one notification delivered: its number and its section as the reaction got it.
struct Delivered {
    // -1 matches no notification, so a default entry fails a comparison with any expected number.
    int id = -1;
    // Held through the base class so that one list can take all section classes; the tests cast
    // back to the class they expect. Null when there was no section.
    std::unique_ptr<VeloParameter> section;
};

// Keeps a copy of the section of each notification a request helper sends.
class SectionRecorder : public VeloNotificationHandlerDefault {
public:
    // Overrides just the reactions that the request helpers are expected to trigger. Others go to
    // the default handler and leave no entry, so the count in Only covers these alone.
    void OnContextSelected(const VeloParamContext* p, bool) override { Keep(3, p); }
    void OnInteractionMode(const VeloParamInteractionMode* p, bool) override { Keep(34, p); }
    void OnImplantInfo(const VeloParamImplant* p, bool) override { Keep(37, p); }
    void OnGraphicObjectColor(const VeloParamGraphicObject* p, bool) override { Keep(44, p); }
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* p, bool) override { Keep(46, p); }
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool) override { Keep(47, p); }
    void OnGraphicObjectRadius(const VeloParamGraphicObject* p, bool) override { Keep(52, p); }
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* p, bool) override { Keep(53, p); }
    void OnGraphicObjectNote(const VeloParamGraphicObject* p, bool) override { Keep(54, p); }
    void OnCenterAtGraphicObject(const VeloParamGraphicObject* p, bool) override { Keep(56, p); }
    // This reaction has no section, so the entry is marked by its number and a null pointer.
    void OnAutoCreatePanoramicLine(bool) override { delivered.push_back({57, nullptr}); }

    std::vector<Delivered> delivered;

private:
    template <typename Section> void Keep(int id, const Section* section) {
        // Copies with the concrete class, so nothing is sliced off, and the copy can be examined
        // after the request has returned, whatever became of the sender's section.
        delivered.push_back({id, section != nullptr ? std::make_unique<Section>(*section) : nullptr});
    }
};

// Every value of two graphic-object sections, the mesh parts and the exclusive flag among them, which
// the section's own comparison leaves out.
void ExpectSameGraphicObject(const VeloParameter* got, const VeloParamGraphicObject& expected) {
    const auto* object = dynamic_cast<const VeloParamGraphicObject*>(got);
    // Covers a missing section as well as one of another class, since casting a null pointer gives
    // null. A fatal failure leaves just this helper, and the calling test carries on with its next
    // case.
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(*object == expected) << object->ToString() << "\ninstead of\n" << expected.ToString();
    EXPECT_EQ(object->m_Exclusive, expected.m_Exclusive);
    // Must stop here on a mismatch, because the loop indexes both lists with the expected size.
    ASSERT_EQ(object->m_MeshParts.size(), expected.m_MeshParts.size());
    for (std::size_t i = 0; i < expected.m_MeshParts.size(); ++i) {
        const MeshPartItem &a = object->m_MeshParts[i], &b = expected.m_MeshParts[i];
        EXPECT_EQ(a.m_PartId, b.m_PartId);
        EXPECT_EQ(a.m_Visible, b.m_Visible);
        EXPECT_EQ(a.m_Name, b.m_Name);
        EXPECT_EQ(a.m_Red, b.m_Red);
    }
}

// Two tabs show the same medical object, with the requester on one and the listener on the other,
// so a request counts as delivered when it crosses from tab to tab. The registry is declared first
// and the handlers last, so the handlers are destroyed before the tabs and the registry goes last.
class Requests : public ::testing::Test {
protected:
    Requests() {
        registry.Add(wxS("jaw"));
        // Both tabs must use the same name: it is what makes the second one a recipient of the
        // first one's requests.
        tab.SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
        other.SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
        requester.AttachTo(&tab);
        listener.AttachTo(&other);
    }

    // The one notification that the request made reach the other tab of the medical object.
    const Delivered& Only(const std::function<void()>& request) {
        // Drops what earlier requests left behind, which also ends the life of the entry returned
        // by the previous call. Finish with one result before asking for the next.
        listener.delivered.clear();
        request();
        // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
        // reported and the function goes on.
        EXPECT_EQ(listener.delivered.size(), 1u);
        // Returned when nothing arrived. Being static it outlives the call, and its -1 and null
        // section make the checks that follow fail without reading from an empty list.
        static const Delivered none;
        return listener.delivered.empty() ? none : listener.delivered.front();
    }

    FakeMedicalObjects registry;
    VeloGraphicalObject tab;
    VeloGraphicalObject other;
    VeloNotificationHandlerDefault requester;
    SectionRecorder listener;
};

} // namespace

TEST_F(Requests, GraphicObjectRequestsCarryTheIdTheTypeAndTheirOwnValues) {
    VeloParamGraphicObject colour(7, 0x400);
    colour.m_Red = 10;
    colour.m_Green = 200;
    colour.m_Blue = 30;
    // Hidden and exclusive are given opposite values, so a helper that swapped its two flags would
    // be caught.
    VeloParamGraphicObject shown(-1, 0x100);
    shown.m_Visible = false;
    shown.m_Exclusive = true;
    VeloParamGraphicObject radius(3, 0x800);
    radius.m_Radius = 2.25;
    VeloParamGraphicObject mesh(4, 0x10000);
    MeshPartItem part;
    part.m_PartId = 12;
    part.m_Visible = false;
    part.m_Red = 90;
    part.m_Name = wxS("crown");
    // The second part keeps its defaults, which checks that the list arrives whole and in order:
    // two entries, with "crown" first.
    mesh.m_MeshParts = {part, MeshPartItem()};
    VeloParamGraphicObject note(5, 0x1000);
    note.m_Label = wxS("Note 1");
    // The accented letter checks that the text comes through unchanged beyond ASCII.
    note.m_Caption = wxS("Caries \u00e9");
    const struct {
        const char* what;
        int id;
        // The lambdas capture by reference and run in the loop below, while the sections they read
        // are still in scope. The expected sections are copies held by the table.
        std::function<void()> request;
        VeloParamGraphicObject expected;
    } cases[] = {
        {"colour", 44, [&] { RequestGraphicObjectColor(&requester, 7, 0x400, wxColour(10, 200, 30)); },
         colour},
        {"delete", 46, [&] { RequestDeleteGraphicObject(&requester, 9, 0x2000); },
         VeloParamGraphicObject(9, 0x2000)},
        {"visibility", 47, [&] { RequestGraphicObjectVisibility(&requester, -1, 0x100, false, true); },
         shown},
        {"radius", 52, [&] { RequestGraphicObjectRadius(&requester, 3, 0x800, 2.25); }, radius},
        {"mesh parts", 53, [&] { RequestGraphicObjectMeshInfo(&requester, 4, 0x10000, mesh.m_MeshParts); },
         mesh},
        {"note", 54, [&] { RequestGraphicObjectNote(&requester, 5, 0x1000, note.m_Label, note.m_Caption); },
         note},
        {"centre", 56, [&] { RequestCenterOnGraphicObject(&requester, 6, 0x400); },
         VeloParamGraphicObject(6, 0x400)},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to any failure in this pass, as all cases share the same check
        // lines.
        SCOPED_TRACE(c.what);
        const Delivered& delivered = Only(c.request);
        EXPECT_EQ(delivered.id, c.id);
        ExpectSameGraphicObject(delivered.section.get(), c.expected);
    }
}

TEST_F(Requests, ContextModeImplantAndArchRequestsCarryWhatTheirCallersBuilt) {
    const Delivered& context = Only([&] { RequestSaveContext(&requester, wxS("1.2.3.4")); });
    EXPECT_EQ(context.id, 3);
    // Stops the test before the static_cast below would read a null section or treat another class
    // as a context.
    ASSERT_NE(dynamic_cast<const VeloParamContext*>(context.section.get()), nullptr);
    EXPECT_EQ(static_cast<const VeloParamContext&>(*context.section).m_ContextName, wxS("1.2.3.4"));

    // Object type and action first, then the repeat flag and the tool flag.
    const Delivered& mode = Only([&] { RequestInteractionMode(&requester, 0x100, 1, true, false); });
    EXPECT_EQ(mode.id, 34);
    // Points into the recorded entry, so it is usable just until the next call of Only.
    const auto* interaction = dynamic_cast<const VeloParamInteractionMode*>(mode.section.get());
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->m_ObjectType, 0x100);
    EXPECT_EQ(interaction->m_Action, 1);
    EXPECT_TRUE(interaction->m_Repeat);
    EXPECT_FALSE(interaction->m_FromTool);
    // What the main frame and the 3D view asked for by hand: the inactive mode on no object.
    const Delivered& inactive = Only([&] { RequestInteractionMode(&requester, 0, 4, false, false); });
    ASSERT_NE(dynamic_cast<const VeloParamInteractionMode*>(inactive.section.get()), nullptr);
    // The expected value comes from the two-argument constructor, so passing false for both flags
    // has to give a section equal to one built without them.
    EXPECT_TRUE(static_cast<const VeloParamInteractionMode&>(*inactive.section) ==
                VeloParamInteractionMode(0, 4));

    const Delivered& implant = Only([&] {
        // The three lengths differ so that a mix-up shows: 3.2 must arrive as the apical diameter,
        // 4.1 as the diameter and 11.5 as the catalog length. Exact comparison works because the
        // values are passed on without arithmetic.
        RequestImplantAdded(&requester, 21, wxS("Maker"), wxS("Brand"), wxS("Model 4.1"), 3.2, 4.1, 11.5);
    });
    EXPECT_EQ(implant.id, 37);
    const auto* added = dynamic_cast<const VeloParamImplant*>(implant.section.get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_Id, 21);
    EXPECT_EQ(added->m_ManufacturerName, wxS("Maker"));
    EXPECT_EQ(added->m_BrandName, wxS("Brand"));
    EXPECT_EQ(added->m_ModelName, wxS("Model 4.1"));
    EXPECT_EQ(added->m_Dimensions.m_DiameterApical, 3.2) << "the first length is the second dimension";
    EXPECT_EQ(added->m_Dimensions.m_Diameter, 4.1);
    // The last length goes into the catalog length alone, and the height stays at zero.
    EXPECT_EQ(added->m_Dimensions.m_Height, 0.0);
    EXPECT_EQ(added->m_Dimensions.m_CatalogLength, 11.5);
    // The helper takes no visibility or label, so these two lines pin what the section holds
    // without them.
    EXPECT_TRUE(added->m_Visible);
    EXPECT_TRUE(added->m_Label.empty());

    const Delivered& arch = Only([&] { RequestAutoPanoramicLine(&requester); });
    // The number is all there is to check, as this notification is recorded without a section.
    EXPECT_EQ(arch.id, 57);
}
