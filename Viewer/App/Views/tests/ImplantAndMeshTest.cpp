/*
 * Drives the 3D view, the data importer and the implant adapter against recordings of the canvas,
 * the dialogs, the data source and the implant library. The recordings write each call as a text
 * into a list that the tests compare whole, so the order of calls counts as much as the calls.
 * They are reached through service tokens, a source maker and the canvas given to the view; the
 * fixtures put them in place in SetUp and take them out in TearDown. Some tests use the real
 * implant manager over a temporary folder, and mesh files they write themselves.
 */
#include "App/Implants/ImplantDialogs.h"
#include "App/Implants/ImplantModels.h"
#include "App/Views/MeshIdentifier.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/IImplantModels.h"
#include "App/Volume/VeloDataImporter.h"
#include "Manager/CImplantManager.h"

#include "ConfigTestSupport.h"
#include "NotificationTestSupport.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSources/IOWrapperManager.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DataSources/MeshNodeEntry.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MeshBuffer.h"
#include "Mesh/MeshDataSetHelper.h"
#include "Mesh/MeshNode.h"
#include "Mesh/MeshPartType.h"
#include "ScopedTempDir.h"
#include "Settings/Settings.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/GraphicObjects/Object3DToPolyData.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// The library's side of the canvas recorded: the implants and meshes it is asked for.
class ObjectCanvas : public VeloCanvas3D {
public:
    // The events belong to the fixture and are held by reference, so the canvas must be gone
    // before the fixture is. The overrides do not call the base class: what the view asks for is
    // recorded here and goes no further.
    ObjectCanvas(wxWindow* parent, Events& events) : VeloCanvas3D(parent), m_Events(events) {}
    bool meshCreated = true;
    // What the library answers of an implant made or replaced.
    bool implantPlaced = true;

    bool CreateImplant(const Visualization::ImplantDescription& implant) override {
        m_Events.push_back("create:" + implant.info.modelName);
        return implantPlaced;
    }
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant) override {
        m_Events.push_back("replace:" + std::to_string(id) + ":" + implant.info.modelName);
        return implantPlaced;
    }
    // The name put in here comes back as "select:placed" from the kit dialog, which shows that the
    // dialog is given the implant read from the canvas.
    bool GetImplantInfo(int id, Visualization::ImplantDescription& implant) override {
        m_Events.push_back("read:" + std::to_string(id));
        implant.info.modelName = "placed";
        return true;
    }
    // An empty identifier is refused even when meshCreated is true; a non-empty one gets
    // meshCreated as its answer.
    bool CreateMesh(const wxString& identifier) override {
        m_Events.push_back("mesh:" + identifier.utf8_string());
        return !identifier.empty() && meshCreated;
    }

private:
    Events& m_Events;
};

// The implant library's dialogs as recordings; the kit dialog ends with `answer`, tells `update` and
// gives `chosen` when it is set.
class RecordingDialogs : public IImplantDialogs {
public:
    explicit RecordingDialogs(Events& events) : m_Events(events) {}
    int answer = wxID_OK;
    bool update = false;
    std::string chosen;
    // The owner of the last kit dialog. The wizard's owner is compared with it, and the test
    // compares it with the top window.
    wxWindow* parent = nullptr;

    class Kit : public IKitImplantDialog {
    public:
        // Answers are read from the recording when asked for, not copied, and the events go to its
        // list. The dialog must therefore not outlive the recording.
        Kit(RecordingDialogs& owner) : m_Owner(owner) {}
        void SetSize(const wxSize& size) override {
            Add("size:" + std::to_string(size.x) + "x" + std::to_string(size.y));
        }
        void Centre() override { Add("centre"); }
        // Compares addresses as InterfaceManager, the type the reference comes in, because a base
        // part may lie at another address than the whole object.
        void SetImplantManager(ImplantLibrary::InterfaceManager& manager) override {
            Add(&manager == static_cast<ImplantLibrary::InterfaceManager*>(&ImplantLibrary::CImplantManager::GetInstance())
                    ? "manager"
                    : "other manager");
        }
        void SelectImplant(const Visualization::ImplantDescription& implant) override {
            Add("select:" + implant.info.modelName);
        }
        int ShowModal() override {
            Add("modal");
            return m_Owner.answer;
        }
        bool IsUpdateAsked() const override { return m_Owner.update; }
        // An empty name means that nothing was chosen: the name is written all the same, but the
        // answer is false.
        bool GetChosenImplant(Visualization::ImplantDescription& implant) const override {
            implant.info.modelName = m_Owner.chosen;
            return !m_Owner.chosen.empty();
        }

    private:
        void Add(const std::string& event) { m_Owner.m_Events.push_back(event); }
        RecordingDialogs& m_Owner;
    };

    class Wizard : public IImplantLibraryWizard {
    public:
        explicit Wizard(Events& events) : m_Events(events) {}
        void SetImplantManager(ImplantLibrary::InterfaceManager& manager) override {
            m_Events.push_back(&manager == static_cast<ImplantLibrary::InterfaceManager*>(
                                               &ImplantLibrary::CImplantManager::GetInstance())
                                   ? "wizard manager"
                                   : "wizard other manager");
        }
        int ShowModal() override {
            m_Events.push_back("wizard modal");
            return wxID_OK;
        }

    private:
        Events& m_Events;
    };

    std::unique_ptr<IKitImplantDialog> CreateKitImplantDialog(wxWindow* owner, const wxString& title,
                                                              const wxSize& size) override {
        parent = owner;
        m_Events.push_back("kit:" + title.utf8_string() + ":" + std::to_string(size.x) + "x" +
                           std::to_string(size.y));
        return std::make_unique<Kit>(*this);
    }
    std::unique_ptr<IImplantLibraryWizard> CreateLibraryWizard(wxWindow* owner, const wxString& name,
                                                               const wxString& title, const wxPoint& position,
                                                               const wxSize& size) override {
        // A suffix is added when owner, place or size is not what is expected, so the plain text
        // in the list vouches for all three. The kit dialog has to be made first, as it sets the
        // parent compared here.
        const bool defaults = owner == parent && position == wxDefaultPosition && size == wxDefaultSize;
        m_Events.push_back("wizard:" + name.utf8_string() + ":" + title.utf8_string() +
                           (defaults ? "" : ":not at default place"));
        return std::make_unique<Wizard>(m_Events);
    }

private:
    Events& m_Events;
};

class ImplantDialog : public testing::Test {
protected:
    // The order builds up what OnImplant uses: the frame the dialog is placed over and sized by,
    // the canvas as a child of that frame, the view on the canvas, then the recorded dialogs and
    // manager.
    void SetUp() override {
        top = new wxFrame(nullptr, wxID_ANY, "top");
        // 0.8 of 1001 x 751 is 800.8 x 600.8.
        top->SetSize(1001, 751);
        wxTheApp->SetTopWindow(top);
        canvas = new ObjectCanvas(top, events);
        view = std::make_unique<VeloView3D>(top, nullptr, canvas, 0);
        token = Velo::Services::ImplantDialogs().Install(&dialogs);
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    }
    // The dialogs and the manager are taken out first, so that neither is reached through a global
    // after the fixture. The view goes before the frame, because it works on a canvas that the
    // frame deletes with its other children.
    void TearDown() override {
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        token.Release();
        view.reset();
        wxTheApp->SetTopWindow(nullptr);
        delete top;
        VisuContext::DestroyInstance();
    }

    // Declared before the manager and the dialogs, which bind a reference to it while the members
    // are initialized in order.
    Events events;
    NotificationTest::RecordingManager manager{events};
    RecordingDialogs dialogs{events};
    wxFrame* top = nullptr;
    ObjectCanvas* canvas = nullptr;
    std::unique_ptr<VeloView3D> view;
    Orvane::ServiceToken token;
};

// An id of -1 stands for an implant still to be made. Ids from 0 on name a placed one, as the row
// for implant 0 pins down.
VeloParamImplant Implant(int id) {
    VeloParamImplant implant;
    implant.m_Id = id;
    return implant;
}

TEST_F(ImplantDialog, OpensOverTheTopWindowAndActsOnItsAnswer) {
    // Common to all rows. 800.8 x 600.8 is cut to 800x600, and the size is given twice, to the
    // maker of the dialog and by SetSize.
    const std::vector<std::string> opened = {"kit:Implant Library:800x600", "size:800x600", "centre", "manager"};
    struct Case {
        const char* name;
        int id;
        int answer;
        bool update;
        std::string chosen;
        std::vector<std::string> after;
        bool placed = true;
    };
    // The id decides between creating and replacing, and a placed implant is read and selected
    // before the dialog is shown. Then the answer decides. An update asked for opens the wizard
    // and makes no implant although one is chosen; Cancel stops everything, the update too. The
    // message box appears when no implant was chosen and when the library refuses.
    const std::vector<Case> cases = {
        {"a new implant", -1, wxID_OK, false, "chosen", {"modal", "create:chosen"}},
        {"a placed implant changed", 3, wxID_OK, false, "chosen",
         {"read:3", "select:placed", "modal", "replace:3:chosen"}},
        {"implant 0 is a placed one", 0, wxID_OK, false, "chosen",
         {"read:0", "select:placed", "modal", "replace:0:chosen"}},
        {"an update asked for", -1, wxID_OK, true, "chosen",
         {"modal", "wizard:WizardDialog:Implants Library Update", "wizard manager", "wizard modal"}},
        {"no implant chosen", -1, wxID_OK, false, "", {"modal", "box:Implant"}},
        {"a new implant the library refuses", -1, wxID_OK, false, "chosen", {"modal", "create:chosen", "box:Implant"},
         false},
        {"a replacement the library refuses", 3, wxID_OK, false, "chosen",
         {"read:3", "select:placed", "modal", "replace:3:chosen", "box:Implant"}, false},
        {"cancelled, even with an update asked", 3, wxID_CANCEL, true, "chosen",
         {"read:3", "select:placed", "modal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        dialogs.answer = c.answer;
        dialogs.update = c.update;
        dialogs.chosen = c.chosen;
        canvas->implantPlaced = c.placed;
        const VeloParamImplant implant = Implant(c.id);
        view->OnImplant(&implant, true);
        std::vector<std::string> expected = opened;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        // Compared whole, so an extra dialog, box or canvas call fails the row as surely as a
        // missing one.
        EXPECT_EQ(events, expected);
        EXPECT_EQ(dialogs.parent, top);
    }
    // Left by the last box shown, that of the refused replacement; the cancelled row after it
    // shows none.
    EXPECT_EQ(manager.lastText, "Error while creating implant");
    EXPECT_EQ(manager.lastStyle, wxOK | wxICON_EXCLAMATION | wxCENTRE);
    EXPECT_TRUE(manager.lastOverTopWindow);

    // Another view's implant opens nothing.
    events.clear();
    const VeloParamImplant implant = Implant(-1);
    view->OnImplant(&implant, false);
    EXPECT_TRUE(events.empty());
}

// A data source whose links are kept in a map, path to parent; every other operation refuses.
class LinkingSource : public IOWrapper::IOWrapperBase {
public:
    LinkingSource(Events& events) : IOWrapperBase("volume", "Viewer", "1"), m_Events(events) {}
    std::map<wxString, wxString> links;
    bool refuseLinks = false;

    bool GetDefaultAnalysis3D(wxString& uid) override {
        uid = "analysis";
        return true;
    }
    // The event is written before the refusal, so a refused link is seen as asked for but leaves
    // the map alone.
    bool LinkMesh(const wxString& parentUid, const int32_t& meshKind, const wxString& meshReference) override {
        m_Events.push_back("link:" + std::to_string(meshKind) + ":" + parentUid.utf8_string());
        if (refuseLinks)
            return false;
        links[meshReference] = parentUid;
        return true;
    }
    // The identifier handed out is the reference with "key:" in front. Kinds other than
    // GenericMesh and references without a link are not found.
    bool GetAnalysis3DOfChild(const wxString& instanceUid, const int32_t& meshKind, wxString& uid) override {
        m_Events.push_back("find:" + std::to_string(meshKind));
        if (meshKind != GenericMesh || links.count(instanceUid) == 0)
            return false;
        uid = "key:" + instanceUid;
        return true;
    }
    // Takes the identifier made above, not the bare reference: Mid(4) drops the four characters of
    // "key:", and erase gives 1 when the link was there. Unlinking a second time is therefore
    // refused.
    bool UnLinkMesh(const wxString& uid) override {
        m_Events.push_back("unlink");
        return uid.StartsWith("key:") && links.erase(uid.Mid(4)) == 1;
    }

    // The operations in this run answer false or an empty identifier and write no event, so a call
    // to one of them does not show in the lists compared.
    wxString GetParentVolumeUID() override { return wxString(); }
    bool GetVolumeFileName(wxFileName&) override { return false; }
    bool GetVolumeGeneralInfo(IOWrapper::ObjectDescription&) override { return false; }
    bool GetVolumeFileNames(IOWrapper::FileNameList&) override { return false; }
    bool CreateVolume(const wxString&, const IOWrapper::FileNameList&, const IOWrapper::ObjectDescription&,
                      wxString&) override {
        return false;
    }
    bool SetDefaultAnalysis3D(const wxString&) override { return false; }
    bool GetAnalysis3DUIDList(IOWrapper::UidList&) override { return false; }
    bool CreateAnalysis3D(wxInputStream&, const IOWrapper::ObjectDescription&, wxString&) override { return false; }
    bool DeleteAnalysis3D(const wxString&) override { return false; }
    bool GetAnalysis3DContents(const wxString&, wxOutputStream&, IOWrapper::ObjectDescription&) override {
        return false;
    }
    bool SetAnalysis3DContents(const wxString&, wxInputStream&, const IOWrapper::ObjectDescription&) override {
        return false;
    }
    bool CreateCrossSection(const wxString&, const IOWrapper::ClientDataPtr&, wxString&) override { return false; }
    bool UpdateCrossSection(const wxString&, IOWrapper::ClientData*) override { return false; }
    bool GetCrossSection(const wxString&, IOWrapper::ClientDataPtr&) override { return false; }
    bool RemoveCrossSection(const wxString&, IOWrapper::FileNameList&) override { return false; }
    bool DeleteCrossSection(const wxString&) override { return false; }
    bool GetCrossSectionUIDList(const wxString&, IOWrapper::UidList&) override { return false; }
    bool GetCrossSectionChild(const wxString&, wxString&) override { return false; }
    bool GetSnapshotUIDList(const wxString&, IOWrapper::UidList&) override { return false; }
    bool GetSnapshotFileName(const wxString&, wxFileName&) override { return false; }
    bool CreateSnapshot(const wxString&, const wxFileName&, wxString&) override { return false; }
    bool DeleteSnapshot(const wxString&) override { return false; }
    bool GetGuideUIDList(const wxString&, const int32_t&, IOWrapper::UidList&) override { return false; }
    // The files of the objects the source keeps, by object identifier.
    std::map<wxString, wxString> files;
    // Looked up by the "key:" identifier. A linked mesh without an entry here is one whose file
    // cannot be found.
    bool GetObjectFileName(const wxString& uid, wxFileName& file) override {
        const auto found = files.find(uid);
        if (found == files.end())
            return false;
        file = wxFileName(found->second);
        return true;
    }
    bool CreateMesh(const wxString&, const wxString&, const int32_t&, const wxFileName&,
                    const IOWrapper::ObjectDescription&, wxString&) override {
        return false;
    }
    bool DeleteMesh(const wxString&) override { return false; }
    bool GetVolumeList(IOWrapper::VolumeList&) override { return false; }
    bool GetMeshFileName(const wxString&, wxFileName&) override { return false; }

private:
    Events& m_Events;
};

class MeshLink : public testing::Test {
protected:
    void SetUp() override {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        frame = new wxFrame(nullptr, wxID_ANY, "views");
        canvas = new ObjectCanvas(frame, events);
        view = std::make_unique<VeloView3D>(frame, nullptr, canvas, 0);
        view->Initialize();
        // The manager owns the source it gets from the maker; the fixture keeps a plain pointer to
        // change links and answers. The lambda captures the fixture, so it must be taken out again
        // before the fixture goes.
        IOWrapperManager::SetArchiveSourceMaker([this](const wxString&, const wxString&, const wxString&) {
            auto made = std::make_unique<LinkingSource>(events);
            source = made.get();
            return made;
        });
        int32_t archive = IOWrapperManager::ArchiveServer;
        // Calls the maker, after which source is set. The events of the preparation are then
        // dropped.
        ASSERT_TRUE(IOWrapperManager::Instance().Create(archive, "volume", "Viewer", "1"));
        events.clear();
    }
    void TearDown() override {
        // The source writes into the events and is released first; the maker is cleared so that a
        // later Create does not run into a dead fixture.
        IOWrapperManager::Instance().Release();
        IOWrapperManager::SetArchiveSourceMaker(nullptr);
        view.reset();
        delete frame;
        VisuContext::DestroyInstance();
    }

    // A mesh file of our own making; its identifier.
    std::string WriteMesh(const std::string& path) {
        // An empty tree is enough for a file that counts as a mesh, since the identifier comes
        // from its instance row. EXPECT is used because ASSERT needs a function that returns void.
        Orvane::ObjectsIO::MeshDataSetHelper mesh;
        EXPECT_TRUE(mesh.WriteTree(Orvane::ObjectsIO::MeshTree()));
        EXPECT_TRUE(mesh.SetAcquisitionInformation(Orvane::ObjectsIO::AcquisitionInformation()));
        Orvane::DataModule::InstanceDataRow* instance = nullptr;
        EXPECT_TRUE(mesh.GetInstanceRow(instance));
        EXPECT_TRUE(mesh.Save(path));
        return instance != nullptr ? instance->m_SOPInstanceUID.ToString() : std::string();
    }

    Events events;
    OrvaneTest::ScopedTempDir folder;
    wxFrame* frame = nullptr;
    ObjectCanvas* canvas = nullptr;
    std::unique_ptr<VeloView3D> view;
    LinkingSource* source = nullptr;
};

TEST_F(MeshLink, TheIdentifierIsTheMeshInstancesAndNoneForAFileThatIsNoMesh) {
    const std::string identifier = WriteMesh(folder.File("mesh.dcm"));
    ASSERT_FALSE(identifier.empty());
    OrvaneTest::WriteFile(folder.File("notes.dcm"), "no DICOM at all");
    wxString read = "left over";
    EXPECT_TRUE(ReadMeshIdentifier(wxString::FromUTF8(folder.File("mesh.dcm")), read));
    EXPECT_EQ(read.utf8_string(), identifier);
    for (const std::string name : {"notes.dcm", "missing.dcm", ""}) {
        SCOPED_TRACE(name);
        // Set anew in each round: a failed read has to empty it, not leave it as it was.
        read = "left over";
        EXPECT_FALSE(ReadMeshIdentifier(wxString::FromUTF8(folder.File(name)), read));
        EXPECT_TRUE(read.empty());
    }
}

TEST_F(MeshLink, ALinkedMeshIsShownAndAMeshTheLibraryCannotMakeIsUnlinkedAgain) {
    const std::string identifier = WriteMesh(folder.File("mesh.dcm"));
    OrvaneTest::WriteFile(folder.File("notes.dcm"), "no DICOM at all");
    const wxString mesh = wxString::FromUTF8(folder.File("mesh.dcm"));

    // Shown: the link stays.
    const VeloParamFilePath path(folder.File("mesh.dcm"));
    view->OnFilePath(&path, true);
    // The link comes first and the mesh is made afterwards; 4 is GenericMesh. The link is made
    // under the path, while the canvas gets the identifier read from the file.
    EXPECT_EQ(events, (Events{"link:4:analysis", "mesh:" + identifier}));
    EXPECT_EQ(source->links, (std::map<wxString, wxString>{{mesh, "analysis"}}));

    // The library fails: found again by its path and unlinked, nothing left linked.
    source->links.clear();
    events.clear();
    canvas->meshCreated = false;
    view->OnFilePath(&path, true);
    // The link is undone in two steps: the path is looked up, which gives "key:" and the path, and
    // that identifier is unlinked. The map is empty again, as before the call.
    EXPECT_EQ(events, (Events{"link:4:analysis", "mesh:" + identifier, "find:4", "unlink"}));
    EXPECT_TRUE(source->links.empty());

    // A file that is no mesh has no identifier, which makes no object.
    events.clear();
    canvas->meshCreated = true;
    const VeloParamFilePath notes(folder.File("notes.dcm"));
    view->OnFilePath(&notes, true);
    // Linking does not depend on the file's content, so it succeeds. The identifier is empty, the
    // canvas refuses it despite meshCreated, and the link is taken back as for the mesh that
    // failed above.
    EXPECT_EQ(events, (Events{"link:4:analysis", "mesh:", "find:4", "unlink"}));
    EXPECT_TRUE(source->links.empty());

    // A link refused: the library is not asked.
    events.clear();
    source->refuseLinks = true;
    view->OnFilePath(&path, true);
    // The refusal ends the work: nothing was linked, so neither a lookup nor an unlinking follows.
    EXPECT_EQ(events, (Events{"link:4:analysis"}));
    EXPECT_TRUE(source->links.empty());
}

TEST_F(MeshLink, NothingIsLinkedForAnotherViewOrAViewNotInitialized) {
    WriteMesh(folder.File("mesh.dcm"));
    const VeloParamFilePath path(folder.File("mesh.dcm"));
    // Both conditions are tried on a file that would link: first with the view not addressed, then
    // addressed but uninitialized.
    view->OnFilePath(&path, false);
    view->Uninitialize();
    view->OnFilePath(&path, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(source->links.empty());
}

// Numbers 7, 2 and 5 go in and items with index 2, 5 and 7 come out, with contents that still
// match their numbers: the whole entry moves, not just the number.
TEST(MeshImport, ThePartsOfAMeshComeSortedByTheirNumberWithTheirPartNameAndPlacement) {
    std::vector<VeloCore::MeshNodeEntry> nodes(3);
    nodes[0].number = 7;
    nodes[0].part = 47;
    nodes[0].payload = "seven";
    nodes[1].number = 2;
    nodes[1].part = 11;
    nodes[1].payload = "two";
    nodes[1].matrix[3] = 12.5;
    nodes[2].number = 5;
    nodes[2].part = 0;
    const std::vector<Visualization::ImportItem> items = VeloDataImporter::MeshNodesToImportItems(nodes);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].index, 2u);
    EXPECT_EQ(items[0].content, "two");
    EXPECT_EQ(items[0].placement[3], 12.5);
    EXPECT_EQ(items[0].name, Orvane::ObjectsIO::MeshPartTypeToText(11) + " 2");
    EXPECT_EQ(items[1].index, 5u);
    EXPECT_EQ(items[2].index, 7u);
    EXPECT_EQ(items[2].content, "seven");
}

TEST_F(MeshLink, AMeshIsImportedFromTheFileOfTheAnalysisThatOwnsItAndNothingForAReferenceTheSourceCannotResolve) {
    // A jaw with two teeth, the first standing again under the second: its second place comes last in the
    // tree but carries the first tooth's number.
    using namespace Orvane::ObjectsIO;
    // Wraps a text as the bytes of an STL file. The import hands the bytes on as they are, so a
    // readable text serves to tell the parts apart.
    auto node = [](MeshPartType part, const std::string& payload) {
        auto made = std::make_shared<MeshNode>(part);
        made->SetBuffer(std::make_shared<MeshBuffer>(payload.data(), payload.size(), MeshBufferStlFile));
        return made;
    };
    const MeshNodePtr jaw = node(11, "jaw surface");
    const MeshNodePtr first = node(47, "first tooth");
    const MeshNodePtr second = node(48, "second tooth");
    MeshTree tree;
    auto* root = tree.InsertRoot(jaw);
    tree.AppendChild(root, first);
    // Depth first the places are jaw, first, second, first. The same node is appended twice, so it
    // keeps number 2 in both, and second gets 3.
    tree.AppendChild(tree.AppendChild(root, second), first);
    MeshDataSetHelper mesh;
    ASSERT_TRUE(mesh.WriteTree(tree));
    ASSERT_TRUE(mesh.SetAcquisitionInformation(AcquisitionInformation()));
    const std::string path = folder.File("mesh.dcm");
    ASSERT_TRUE(mesh.Save(path));
    // Both entries are needed: the link lets the reference be resolved to "key:mesh-7", and the
    // file is kept under that identifier.
    source->links["mesh-7"] = "analysis";
    source->files["key:mesh-7"] = wxString::FromUTF8(path);

    VeloDataImporter importer;
    std::vector<Visualization::ImportItem> items(1);
    ASSERT_TRUE(importer.ImportMesh("mesh-7", items));
    std::vector<std::uint32_t> numbers;
    std::vector<std::string> contents;
    for (const Visualization::ImportItem& item : items) {
        numbers.push_back(item.index);
        contents.push_back(item.content);
    }
    // Sorted by number, so the second place of the first tooth moves from the end of the tree to
    // stand before the second tooth.
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2, 2, 3}));
    EXPECT_EQ(contents, (std::vector<std::string>{"jaw surface", "first tooth", "first tooth", "second tooth"}));

    // Unknown to the source, or its file gone: false, no parts.
    for (const char* reference : {"mesh-8", "mesh-9"}) {
        SCOPED_TRACE(reference);
        // mesh-8 has no link and fails at the lookup of its analysis. mesh-9 is linked but has no
        // file yet, so it fails one step later.
        source->links["mesh-9"] = "analysis";
        items.resize(2);
        EXPECT_FALSE(importer.ImportMesh(reference, items));
        EXPECT_TRUE(items.empty());
    }
    // A file that is no mesh has no parts, which is no failure of the source.
    OrvaneTest::WriteFile(folder.File("notes.dcm"), "no DICOM at all");
    source->files["key:mesh-9"] = wxString::FromUTF8(folder.File("notes.dcm"));
    // Now the source does resolve mesh-9, so the answer is true, and a caller must look at the
    // items to learn that there is nothing to show.
    EXPECT_TRUE(importer.ImportMesh("mesh-9", items));
    EXPECT_TRUE(items.empty());
}

// The implant library as a recording: the database gives the implant another length; the models fill
// the texts of positions 0 and 2.
class RecordingImplantModels : public IImplantModels {
public:
    std::vector<std::string> calls;
    // Changes 10 to 13, so the length in the following "model" entry tells whether the reconciled
    // values were the ones used.
    void ReconcileWithDatabase(Visualization::ImplantDescription& description) override {
        calls.push_back("reconcile");
        description.info.length = 13.0;
    }
    // Positions 1, 3 and 4 stay as they came, which leaves gaps for the importer to pass over.
    bool GetImplantModel(const Visualization::ImplantDescription& description,
                         std::array<std::string, 5>& texts) override {
        calls.push_back("model " + std::to_string(static_cast<int>(description.info.length)));
        texts[0] = "implant body";
        texts[2] = "abutment";
        return true;
    }
    bool ReadStoredMeshText(const std::string& identifier, std::string& text) override {
        calls.push_back("mesh " + identifier);
        text = identifier == "stored" ? "mesh text" : "";
        return !text.empty();
    }
};

class ImplantImport : public VeloTest::FreshStores {
protected:
    // The stores are made fresh before the service goes in; TearDown runs the other way round and
    // releases the token first.
    void SetUp() override {
        FreshStores::SetUp();
        token = Velo::Services::ImplantModels().Install(&models);
        description.info.length = 10.0;
    }
    void TearDown() override {
        token.Release();
        FreshStores::TearDown();
    }
    RecordingImplantModels models;
    Orvane::ServiceToken token;
    Visualization::ImplantDescription description;
};

TEST_F(ImplantImport, OnlyAStoredImplantOfAPracticeThatIsNotStandAloneTakesTheDatabasesValues) {
    const struct {
        const char* practice;
        const char* standAlone;
        bool complete;
        // In these rows the database is asked when three things hold: the implant is stored, the
        // practice is Dental or Imaging Center, and stand-alone is off. Each of the other rows
        // breaks one of them and goes straight to the model with length 10.
        std::vector<std::string> calls;
    } cases[] = {
        {"Dental", "0", false, {"model 10"}},
        {"Dental", "0", true, {"reconcile", "model 13"}},
        {"Imaging Center", "0", true, {"reconcile", "model 13"}},
        {"ENT", "0", true, {"model 10"}},
        {"Dental", "1", true, {"model 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.practice) + " stand-alone " + c.standAlone + (c.complete ? " stored" : ""));
        Put(false, "Tessaly/Application/Business Mode", c.practice);
        Put(true, "Tessaly/Application/StandAlone", c.standAlone);
        models.calls.clear();
        // Four items beforehand and two afterwards: the list is rebuilt, not filled in place.
        std::vector<Visualization::ImportItem> items(4);
        EXPECT_TRUE(VeloDataImporter().ImportImplant(description, items, c.complete));
        EXPECT_EQ(models.calls, c.calls);
        // Only the texts given become items, at their positions.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].index, 0u);
        EXPECT_EQ(items[0].content, "implant body");
        // The index is the text's position among the five, not the place in the list; that is how
        // the second item has index 2.
        EXPECT_EQ(items[1].index, 2u);
        EXPECT_EQ(items[1].content, "abutment");
        EXPECT_TRUE(items[1].name.empty());
    }
    EXPECT_EQ(description.info.length, 10.0) << "the caller's description stays as it was";
    // Without the implant library: no model, yet no failure (the library refuses the implant itself).
    token.Release();
    std::vector<Visualization::ImportItem> items(1);
    // The token is released, so no service answers. The result is the same as for an implant
    // without a model: true and an empty list.
    EXPECT_TRUE(VeloDataImporter().ImportImplant(description, items, true));
    EXPECT_TRUE(items.empty());
}

TEST_F(ImplantImport, AViewReadsTheTextOfAStoredMeshThroughTheImplantLibrary) {
    std::string text = "left over";
    EXPECT_TRUE(VeloView::GetMeshText("stored", text));
    EXPECT_EQ(text, "mesh text");
    EXPECT_FALSE(VeloView::GetMeshText("empty", text));
    token.Release();
    EXPECT_FALSE(VeloView::GetMeshText("stored", text));
    EXPECT_TRUE(text.empty());
}

// The implant library itself behind the importer, as the program's main installs it: a manager over a
// library folder of the test's own. Its log (a folder without its configuration file is reported) goes
// nowhere rather than into a message box.
class ImplantLibraryModels : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // Suppresses logging as long as it exists. Held by pointer so that it covers the test body
        // too and ends in TearDown.
        noLog = std::make_unique<wxLogNull>();
        // The data path is written and synced before the manager is made below, so that it is
        // there to be read; the folder it leads to is created first as well.
        Vantel::Settings store("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
        store.SetValue("AppDataPath", File("root"));
        ASSERT_TRUE(store.Sync());
        std::filesystem::create_directories(File("root/Implant Library"));
        manager = std::make_unique<ImplantLibrary::CImplantManager>();
        // Built on the manager by reference, so TearDown goes the other way round: token, adapter,
        // manager.
        adapter = std::make_unique<ImplantModels>(*manager);
        token = Velo::Services::ImplantModels().Install(adapter.get());
        // Dimensions in place of a model file. Together with the abutment and the sleeve they are
        // enough for the library to build the five parts.
        description.info.length = 10.0;
        description.info.diameter = 4.0;
        description.info.apicalDiameter = 3.5;
        description.abutment.mode = 1;
        description.abutment.baseDiameter = 3.0;
        description.abutment.baseLength = 2.0;
        description.sleeve.internalDiameter = 3.0;
        description.sleeve.externalDiameter = 5.0;
        description.sleeve.distanceToImplant = 1.0;
        description.sleeve.length = 4.0;
    }
    void TearDown() override {
        token.Release();
        adapter.reset();
        manager.reset();
        noLog.reset();
        FreshStores::TearDown();
    }
    std::unique_ptr<wxLogNull> noLog;
    std::unique_ptr<ImplantLibrary::CImplantManager> manager;
    std::unique_ptr<ImplantModels> adapter;
    Orvane::ServiceToken token;
    Visualization::ImplantDescription description;
};

TEST_F(ImplantLibraryModels, AnImplantWithItsAbutmentAndSleeveGivesTheCanvasFiveParts) {
    std::vector<Visualization::ImportItem> items;
    ASSERT_TRUE(VeloDataImporter().ImportImplant(description, items, true));
    ASSERT_EQ(items.size(), 5u);
    for (std::uint32_t part = 0; part < 5; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(items[part].index, part);
        auto mesh = vtkSmartPointer<vtkPolyData>::New();
        // The content must be readable as a surface, not merely non-empty, and hold at least one
        // point.
        ASSERT_TRUE(Visualization::GraphicObjects::Object3DToPolyData(items[part].content, mesh));
        EXPECT_GT(mesh->GetNumberOfPoints(), 0);
    }
    // The implant of the dimensions: its body below 0 (the catalogue length 0.8 x 10), its head above.
    auto implant = vtkSmartPointer<vtkPolyData>::New();
    ASSERT_TRUE(Visualization::GraphicObjects::Object3DToPolyData(items[0].content, implant));
    // VTK fills in the order x, y and z, each minimum before its maximum, so 4 and 5 are the ends
    // along z. Here -0.8 x 10 is -8, and the 2 above 0 makes up the length of 10.
    double bounds[6];
    implant->GetBounds(bounds);
    EXPECT_NEAR(bounds[4], -8.0, 1e-4);
    EXPECT_NEAR(bounds[5], 2.0, 1e-4);

    // Without a model (no file, no dimensions) the library has none: no parts, yet no failure.
    Visualization::ImplantDescription none;
    std::array<std::string, 5> texts;
    texts[1] = "left over";
    EXPECT_FALSE(adapter->GetImplantModel(none, texts));
    EXPECT_EQ(texts, (std::array<std::string, 5>{}));
    // The list still holds the five parts from above and has to come back empty.
    ASSERT_TRUE(VeloDataImporter().ImportImplant(none, items, true));
    EXPECT_TRUE(items.empty());
}

TEST_F(MeshLink, AStoredMeshsTextIsTheMeshDescriptionOfItsFile) {
    const std::string path = folder.File("mesh.dcm");
    WriteMesh(path);
    source->links["mesh-7"] = "analysis";
    source->files["key:mesh-7"] = wxString::FromUTF8(path);
    source->links["mesh-9"] = "analysis";
    OrvaneTest::WriteFile(folder.File("notes.dcm"), "no DICOM at all");
    source->files["key:mesh-9"] = wxString::FromUTF8(folder.File("notes.dcm"));
    const Orvane::ObjectsIO::MeshDataSetHelper stored(path, false);
    Orvane::DataModule::InstanceDataRow* instance = nullptr;
    ASSERT_TRUE(stored.GetInstanceRow(instance));
    // Read straight from the file's instance row under the key of the tree description, so the
    // comparison does not rest on the reader being tested.
    std::string expected;
    ASSERT_TRUE(Orvane::ObjectsIO::GetCustomDataText(*instance, Orvane::ObjectsIO::MeshDataSetHelper::TreeDescriptionKey,
                                                     expected));
    // Keeps the comparison from passing with two empty texts.
    ASSERT_FALSE(expected.empty());

    // Made without a manager: reading a stored mesh goes through the data source instead. Declared
    // before the token, which is therefore destroyed first.
    ImplantModels models;
    const Orvane::ServiceToken installed = Velo::Services::ImplantModels().Install(&models);
    std::string text;
    EXPECT_TRUE(models.ReadStoredMeshText("mesh-7", text));
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(VeloView::GetMeshText("mesh-7", text));
    EXPECT_EQ(text, expected);
    // A reference the source does not know, or a file that is no mesh: no text.
    for (const char* reference : {"mesh-8", "mesh-9"}) {
        // mesh-8 fails because it has no link, mesh-9 because its file holds no mesh; both must
        // empty the old text.
        SCOPED_TRACE(reference);
        text = "left over";
        EXPECT_FALSE(models.ReadStoredMeshText(reference, text));
        EXPECT_TRUE(text.empty());
    }
}

} // namespace
