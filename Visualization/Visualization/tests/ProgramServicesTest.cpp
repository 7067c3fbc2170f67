// The services a program installs at start-up for the visualization libraries and the libraries below
// them, installed the way its main does and called through the way the libraries call them: each
// reaches the program's object while its token lives; exit undoes the installations newest first, and
// nothing reaches an object once its token is gone (the objects are freed at once, so a call reaching
// one is a use after free under AddressSanitizer).
#include "RecordingLogger.h"

#include "DataSources/DataSourcesServices.h"
#include "DataSources/LengthDisplay.h"
#include "DataSources/PersistenceLog.h"
#include "FileUtils/ILogger.h"
#include "Services/ServiceSlot.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Diagnostics/ILogReceiver.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Diagnostics/ToolkitLog.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Events/WindowSystem.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Layouts/ViewFactory.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Preferences/PreferencesFunctions.h"
#include "Visualization/Realist/IArchAlgorithms.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "VolumeLoading/VolumeMessageChannel.h"
#include "Win32/MessageBox.h"

#include <vtkObject.h>
#include <vtkOutputWindow.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The seams every probe reports to; static, so that it outlives every probe.
std::vector<std::string>& Reached() {
    // The list is built on the first call and shared by all tests in this program, so
    // CallThroughEverySeam clears it before each round. It has no lock: the probes must be reached
    // one at a time.
    static std::vector<std::string> reached;
    return reached;
}

// Appends on each call and drops no duplicates, so a seam whose call reached its probe twice would
// show up twice and fail the comparison with FirstSeams.
void Reach(const char* seam) {
    Reached().emplace_back(seam);
}

class WindowSystemProbe : public VisuUtils::WindowSystem {
public:
    bool GetClientRect(VisuUtils::WindowHandle, int&, int&, int&, int&) override { return false; }
    bool Post(const VisuUtils::WindowMessage&) override { return false; }
    // Records that the call arrived and drops the function without running it; true tells the
    // caller that it was accepted.
    bool PostCall(std::function<void()>) override {
        Reach("window system");
        return true;
    }
};

class NotificationProbe : public CVisuInterfaceNotification {
public:
    void OnProgress(double, int) override { Reach("notification"); }
};

// One class serves two seams, so the name to report is passed in. WritingLogger sends every level
// to Write, so the persistence line printed with 3 and the diagnostic warning are both recorded
// here.
class LoggerProbe : public WritingLogger {
public:
    explicit LoggerProbe(const char* seam) : m_Seam(seam) {}
    void Write(const Foundations::TraceLog::LogEntry&, int32_t) override { Reach(m_Seam); }

private:
    // Only the pointer is kept, so the name must outlive the probe; the string literals in Seams
    // do.
    const char* m_Seam;
};

class ToolkitReceiverProbe : public Visualization::Core::ILogReceiver {
public:
    void ReceiveText(const char*) override { Reach("toolkit log"); }
};

class ViewFactoryProbe : public ViewFactory {
public:
    std::unique_ptr<View2D> CreateView2D(const VisuViewInfo&, VisuLayout&) override { return nullptr; }
    std::unique_ptr<View3D> CreateView3D(const VisuViewInfo&, VisuLayout&) override { return nullptr; }
    // Not part of ViewFactory: it lets the seam be called without a view description or a layout.
    // Being virtual, it is dispatched through the object itself, so a call on a freed factory
    // reads freed memory even though the body uses no member.
    virtual void Touch() { Reach("views"); }
};

class LayoutCutPlanesProbe : public ILayoutCutPlanes {
public:
    // The return type is a reference and the probe has no manager to give, so an unexpected
    // request throws instead of going unnoticed.
    ILayoutPlaneManager& GetManager(int) override { throw std::logic_error("not asked"); }
    // The one method of this probe that reports. The null result is harmless here because the
    // seam's call discards it.
    ILayoutPlaneManager* GetPanoManager() override {
        Reach("layout cut planes");
        return nullptr;
    }
    ILayoutPlaneManager* GetSegmentManager() override { return nullptr; }
    void SetScoutValue(double) override {}
    void SetScoutRange(double, double, double) override {}
    double GetScoutLower() const override { return 0.0; }
    double GetScoutUpper() const override { return 0.0; }
    bool TakeScoutRange(int) override { return false; }
    void GetOrientedState(OrientedPlanesState&) override {}
    void SetOrientedState(const OrientedPlanesState&) override {}
    bool GetCutPlaneMatrix(int, std::array<double, 16>&) override { return false; }
    bool IsSlicingReady(const VisuViewInfo&) override { return false; }
    void PrepareSlicing(const std::vector<VisuViewInfo>&) override {}
    SlicedImages RenderView(const VisuViewInfo&, const std::vector<VisuViewInfo>&) override { return {}; }
    SlicedImages SliceView(const VisuViewInfo&, const std::vector<VisuViewInfo>&) override { return {}; }
    void NumberAsMainImage(SlicedImage&, int) override {}
    void NumberAsImage(SlicedImage&, int) override {}
    void MergeImage(SlicedImage&, SlicedImage&) override {}
};

class VolumeCutPlanesProbe : public IVolumeCutPlanes {
public:
    void OnContextVolume(ContextVolume*) override {}
    void OnContextVolumeReleased() override {}
    void Initialise(const double[6], int) override {}
    void ResetManager(int) override { Reach("volume cut planes"); }
};

class ObjectSetsProbe : public IGraphicObjectSet::Factory {
public:
    std::unique_ptr<IGraphicObjectSet> Create() override {
        Reach("object sets");
        return nullptr;
    }
};

class ArchAlgorithmsProbe : public IArchAlgorithms {
public:
    // Reports and finds nothing: the points vector stays as the caller passed it.
    bool FindArch(bool, const CVolumeBuffer&, std::vector<Vector2d>&, FilterProgress&) override {
        Reach("arch algorithms");
        return false;
    }
};

// The automatic arch line over an empty volume, as the application asks for it.
void FindArchLine() {
    // Charging is switched off before the volume is constructed and on again only after the inner
    // scope has destroyed it, so the volume's whole life falls under the setting.
    Visualization::SetVolumeChargingOff(true);
    {
        CVisuVolume volume;
        Visualization::Core::LUTLevelWidth window;
        // The manager is needed only for this one request. It is released while the volume and the
        // window it was created with still exist.
        CVisuManager::Create(volume, window);
        Visualization::AutoCreatePanoramicLine(volume, false);
        CVisuManager::Release();
    }
    Visualization::SetVolumeChargingOff(false);
}

void TraceHookProbe(const std::string&) {
    Reach("trace hook");
}

class MessageBoxProbe : public Platform::Win32::MessageBoxHandler {
public:
    void Show(const std::string&, const std::string&) override { Reach("message boxes"); }
};

class LengthDisplayProbe : public VeloCore::LengthDisplay {
public:
    // The only one of the three answers that reports, as it is the one the seam asks for; the
    // others return fixed values so that the class is complete.
    int GetLengthUnit() const override {
        Reach("length display");
        return 2;
    }
    double GetInchPerMillimetre() const override { return 1.0 / 25.4; }
    wxString FormatLength(int, double) const override { return wxString("x"); }
};

class ChannelProbe : public VolumeMessageChannel {
public:
    // Posting and dispatching report the same name, so the seam counts as reached whichever of the
    // two PostStatus ends in.
    void Post(const VeloMessage&) override { Reach("message channel"); }
    void Dispatch(VeloMessage&) override { Reach("message channel"); }
};

// The program: its objects and the tokens of their installations, one of each per seam in start-up order
// (a function needs no object).
struct Program {
    // A shared_ptr<void> made from a typed one keeps the deleter of the real type, so probes of
    // unrelated classes can share one vector and still be destroyed properly.
    std::vector<std::shared_ptr<void>> objects;
    // Declared after the objects and therefore destroyed before them, so tokens left over go while
    // their objects are still alive. Used by the newest-first test; the other test keeps its
    // tokens in a ServiceTokens.
    std::vector<Orvane::ServiceToken> tokens;

    // Creates the object, stores its owner and returns a plain pointer for Install. The pointer
    // stays valid when the vector grows, as only the owners move; it dies when that entry is reset
    // or the vector is cleared. No other owner is kept, so a reset frees the object at once.
    template <class Object, class... Arguments>
    Object* Make(Arguments&&... arguments) {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        objects.push_back(object);
        return object.get();
    }
};

// One seam: how the program installs its object, and a call through it as the library makes it.
struct Seam {
    // Must equal the text the probe passes to Reach, since the tests compare the two lists.
    const char* name;
    // Must push exactly one entry to the program's objects, because the exit test finds the object
    // of a token by its index.
    std::function<Orvane::ServiceToken(Program&)> install;
    // Must also work with nothing installed: both tests call it in that state.
    std::function<void()> call;
};

// The order of this table is the start-up order, and the tests rely on it for the expected names
// and for pairing tokens with objects. The table is built once, but each install makes a fresh
// probe, so every test starts with its own objects.
const std::vector<Seam>& Seams() {
    static const std::vector<Seam> seams = {
        {"message boxes",
         [](Program& p) { return Platform::Win32::Services::MessageBoxes().Install(p.Make<MessageBoxProbe>()); },
         [] { Platform::Win32::ShowMessageBox("text", "caption"); }},
        {"persistence log",
         [](Program& p) {
             return DataSources::Services::PersistenceLogger().Install(p.Make<LoggerProbe>("persistence log"));
         },
         [] { IOWrapper::PersistenceLog::Instance().Print(3, "a line"); }},
        {"length display",
         [](Program& p) { return DataSources::Services::LengthDisplay().Install(p.Make<LengthDisplayProbe>()); },
         [] { VeloCore::GetLengthDisplay().GetLengthUnit(); }},
        {"message channel", [](Program& p) { return VolumeMessageChannel::Install(p.Make<ChannelProbe>()); },
         [] { VolumeMessageChannel::PostStatus("reading", 0.5); }},
        {"window system",
         [](Program& p) {
             return Visualization::CoreServices::WindowSystem().Install(p.Make<WindowSystemProbe>());
         },
         [] { VisuUtils::PostToGuiThread([] {}); }},
        {"notification",
         [](Program& p) {
             return Visualization::CoreServices::Notification().Install(p.Make<NotificationProbe>());
         },
         [] { VisuObserver::Instance().NotifyProgress(ProgressType::PROGRESS_FILTER, 0.5); }},
        {"diagnostic log",
         [](Program& p) {
             return Visualization::CoreServices::DiagnosticLogger().Install(p.Make<LoggerProbe>("diagnostic log"));
         },
         [] { Processing3D::Log::Instance()->Warning("a warning"); }},
        {"toolkit log",
         [](Program& p) { return Visualization::Core::RedirectToolkitLog(p.Make<ToolkitReceiverProbe>()); },
         [] { vtkOutputWindow::GetInstance()->DisplayText("a toolkit message"); }},
        {"views", [](Program& p) { return Visualization::Services::Views().Install(p.Make<ViewFactoryProbe>()); },
         [] {
             // With nothing installed the lookup gives null, the cast of null is null again, and
             // the call does nothing.
             if (auto* views = dynamic_cast<ViewFactoryProbe*>(ViewFactory::GetInstalled()))
                 views->Touch();
         }},
        {"layout cut planes",
         [](Program& p) {
             return Visualization::Services::LayoutCutPlanes().Install(p.Make<LayoutCutPlanesProbe>());
         },
         [] { ILayoutCutPlanes::GetInstalledPanoManager(); }},
        {"volume cut planes",
         [](Program& p) {
             return Visualization::Services::VolumeCutPlanes().Install(p.Make<VolumeCutPlanesProbe>());
         },
         [] { Visualization::ResetCutPlanes(LayoutType::LYT_PANO); }},
        {"object sets",
         [](Program& p) {
             return Visualization::Services::GraphicObjectSets().Install(p.Make<ObjectSetsProbe>());
         },
         [] { IGraphicObjectSet::Create(); }},
        {"arch algorithms",
         [](Program& p) {
             return Visualization::Services::ArchAlgorithms().Install(p.Make<ArchAlgorithmsProbe>());
         },
         &FindArchLine},
        {"trace hook",
         [](Program& p) {
             // Keeps the objects in step with the tokens. This is the last of the 14 seams, so
             // without the empty entry objects[13] would lie past the end in the first step of the
             // exit test.
             p.objects.push_back(nullptr);
             return Visualization::Services::TraceHook().Install(&TraceHookProbe);
         },
         [] { Visualization::TraceRecord("a record"); }},
    };
    return seams;
}

// The seams reached by calling through every seam once, in the order of the seams.
std::vector<std::string> CallThroughEverySeam() {
    // Starts from an empty list, so the result holds this round only.
    Reached().clear();
    for (const Seam& seam : Seams()) {
        // Whatever a seam prints to the error stream is caught and dropped, which keeps the test
        // output readable. Each capture ends before the next begins, as the framework allows only
        // one at a time.
        testing::internal::CaptureStderr();
        seam.call();
        testing::internal::GetCapturedStderr();
    }
    // Returned as a copy, which a later round cannot change.
    return Reached();
}

// The names expected while the oldest `count` installations remain: 2 gives "message boxes" and
// "persistence log", 0 gives an empty list. The count must not exceed the size of the table.
std::vector<std::string> FirstSeams(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.emplace_back(Seams()[i].name);
    return names;
}

// The toolkit's output window and warnings are put back as they were.
class ProgramServices : public testing::Test {
protected:
    ProgramServices() : m_Window(vtkOutputWindow::GetInstance()), m_Warnings(vtkObject::GetGlobalWarningDisplay()) {}
    ~ProgramServices() override {
        // The redirection is taken off first, so that the saved window set next is the one that
        // stays.
        Visualization::Core::RemoveLogRedirection();
        vtkOutputWindow::SetInstance(m_Window);
        vtkObject::SetGlobalWarningDisplay(m_Warnings);
    }

private:
    // Holds a reference, so the window survives being replaced while the test runs.
    vtkSmartPointer<vtkOutputWindow> m_Window;
    int m_Warnings;
};

TEST_F(ProgramServices, EachInstalledSeamReachesTheProgramsObjectAndNothingReachesItAfterExit) {
    EXPECT_TRUE(CallThroughEverySeam().empty()) << "nothing is installed before the start-up";
    {
        // Declared before the tokens, so that the objects outlive them even if the scope is left
        // early.
        Program program;
        Orvane::ServiceTokens tokens;
        for (const Seam& seam : Seams())
            tokens.Add(seam.install(program));
        // Equality checks three things at once: no seam is missed, none reports twice, and none
        // reaches the probe of another.
        EXPECT_EQ(CallThroughEverySeam(), FirstSeams(Seams().size()));
        // Exit: the tokens go, newest first, then the objects.
        tokens.Release();
        // Frees the probes before the last round, so that a pointer kept by any service would be
        // used after its object is gone.
        program.objects.clear();
    }
    EXPECT_TRUE(CallThroughEverySeam().empty());
}

TEST_F(ProgramServices, ExitUndoesTheStartUpNewestFirst) {
    Program program;
    for (const Seam& seam : Seams())
        program.tokens.push_back(seam.install(program));
    // Each step of the exit takes the newest installation away, and frees its object at once: the
    // older seams still reach theirs.
    for (std::size_t left = Seams().size(); left-- > 0;) {
        // The loop condition compares before it decrements, so the body sees 13 down to 0. In the
        // first round the trace hook goes and the first 13 names are expected; in the last the
        // message boxes go and the list must be empty.
        program.tokens.back().Release();
        program.tokens.pop_back();
        // Resets the entry instead of erasing it, and only after its token was released, so that
        // the service never holds a pointer to a freed object.
        program.objects[left].reset();
        EXPECT_EQ(CallThroughEverySeam(), FirstSeams(left)) << "after " << Seams()[left].name << " went";
    }
}

} // namespace
