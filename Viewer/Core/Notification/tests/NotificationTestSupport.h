#pragma once

#include "Core/Application/IAppManager.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "FileUtils/LoggerBase.h"

#include "Services/ServiceSlot.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Declarations are enough here because the header uses these two classes just through pointers and
// as template arguments. Code that destroys a returned section needs the full VeloParameter
// definition.
class VeloParameter;
class VeloMedicalObject;

namespace NotificationTest {

// Every notification number, in increasing order.
const std::vector<int>& AllIds();
// Whether the notification carries no section of its own.
bool IsEmptyId(int id);
// A default section of the class the notification carries (the empty section for the others).
std::unique_ptr<VeloParameter> PayloadFor(int id);
// A section of a class the notification does not carry.
std::unique_ptr<VeloParameter> ForeignPayloadFor(int id);

// One reaction as a handler heard it: who, the notification (by the reaction that was called), the own
// flag and whether the section arrived.
struct Heard {
    // A copy of the handler's name, so the entry stays readable after the handler is gone.
    std::string who;
    // Uses the same numbering as AllIds, so a test can compare the two directly.
    int id;
    bool own;
    // False when the reaction got a null section. Reactions that take no section at all record
    // true, so for those the flag says nothing about a payload.
    bool present;
};

// A log several handlers write to, in the order they were called.
using HeardLog = std::vector<Heard>;

// Records every reaction into the log; an optional action runs after the record.
class RecordingHandler : public VeloNotificationHandlerDefault {
public:
    // The log is held by reference and must outlive the handler. Several handlers may be given the
    // same one, and the name then tells their entries apart.
    RecordingHandler(std::string who, HeardLog& log) : m_Who(std::move(who)), m_Log(log) {}
    ~RecordingHandler() override = default;

    // May be left unset. It receives the number of the reaction just recorded, which lets a test
    // act in the middle of a delivery, for instance by sending another notification or detaching a
    // handler.
    std::function<void(int id)> action;

    // The number is written out in each override instead of being taken from the section. Several
    // reactions share a section class, so it is the number that shows which reaction was called.
    void OnMode3D(const VeloParamMode3D* p, bool own) override { Record(0, own, p != nullptr); }
    void OnMedicalObject(const VeloParamMedicalObject* p, bool own) override { Record(1, own, p != nullptr); }
    // The numbers do not follow the order of declaration: selecting a context is 3 and loading one
    // is 2. Both carry a VeloParamContext, so a swap would show up in the id alone.
    void OnContextSelected(const VeloParamContext* p, bool own) override { Record(3, own, p != nullptr); }
    void OnContextLoaded(const VeloParamContext* p, bool own) override { Record(2, own, p != nullptr); }
    void OnImageAdjustment(const VeloParamImageAdjustment* p, bool own) override { Record(4, own, p != nullptr); }
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* p, bool own) override { Record(5, own, p != nullptr); }
    void OnImageFilter(const VeloParamImageFilter* p, bool own) override { Record(6, own, p != nullptr); }
    void OnInteractionMode(const VeloParamInteractionMode* p, bool own) override { Record(34, own, p != nullptr); }
    void OnLevels(const VeloParamLevels* p, bool own) override { Record(9, own, p != nullptr); }
    void On3DAngles(const VeloParam3DAngles* p, bool own) override { Record(10, own, p != nullptr); }
    void OnVisibility(const VeloParamVisibility* p, bool own) override { Record(11, own, p != nullptr); }
    void OnShowPlanes(const VeloParamShowPlanes* p, bool own) override { Record(15, own, p != nullptr); }
    void OnMeasure(const VeloParamMeasure* p, bool own) override { Record(35, own, p != nullptr); }
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* p, bool own) override { Record(48, own, p != nullptr); }
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* p, bool own) override { Record(51, own, p != nullptr); }
    // There is no section to check, so the presence flag is a constant true. The same holds for
    // the other reactions that take just the own flag, and these are the ids whose table row has
    // no maker.
    void OnScreenShot(bool own) override { Record(12, own, true); }
    void OnPrint(const VeloParamPrint* p, bool own) override { Record(13, own, p != nullptr); }
    void OnRefresh3D(bool own) override { Record(16, own, true); }
    void OnResetZoom2D(bool own) override { Record(62, own, true); }
    void OnView(const VeloParamView* p, bool own) override { Record(19, own, p != nullptr); }
    void OnViewChanged(const VeloParamView* p, bool own) override { Record(20, own, p != nullptr); }
    void OnViewSplit(const VeloParamViewSplit* p, bool own) override { Record(21, own, p != nullptr); }
    void OnViewIntegration(const VeloParamViewIntegration* p, bool own) override { Record(22, own, p != nullptr); }
    void OnViewState(const VeloParamView* p, bool own) override { Record(23, own, p != nullptr); }
    void OnViewSlicing(const VeloParamViewSlicing* p, bool own) override { Record(24, own, p != nullptr); }
    void OnBatchStart(bool own) override { Record(25, own, true); }
    void OnBatchEnd(bool own) override { Record(26, own, true); }
    void OnStartInteraction(bool own) override { Record(27, own, true); }
    void OnEndInteraction(bool own) override { Record(28, own, true); }
    // Takes the whole VeloParameters rather than a single section, and as elsewhere just its
    // presence is recorded, not its content.
    void OnParameters(const VeloParameters* p, bool own) override { Record(7, own, p != nullptr); }
    void OnReset(bool own) override { Record(8, own, true); }
    void OnColors(const VeloParamColors* p, bool own) override { Record(29, own, p != nullptr); }
    void OnUnits(const VeloParamUnits* p, bool own) override { Record(30, own, p != nullptr); }
    void OnTemplates(const VeloParamTemplates* p, bool own) override { Record(31, own, p != nullptr); }
    void On3DScene(const VeloParam3DScene* p, bool own) override { Record(32, own, p != nullptr); }
    void OnKitImplant(const VeloParamKitImplant* p, bool own) override { Record(33, own, p != nullptr); }
    void OnViewOrientation(const VeloParamViewOrientation* p, bool own) override { Record(67, own, p != nullptr); }
    void OnCutPlaneMode(const VeloParamCutPlaneMode* p, bool own) override { Record(36, own, p != nullptr); }
    void OnShowCropTool(const VeloParamShowCropTool* p, bool own) override { Record(17, own, p != nullptr); }
    void OnImplantInfo(const VeloParamImplant* p, bool own) override { Record(37, own, p != nullptr); }
    void OnImplant(const VeloParamImplant* p, bool own) override { Record(38, own, p != nullptr); }
    void OnFilePath(const VeloParamFilePath* p, bool own) override { Record(39, own, p != nullptr); }
    // Has the same section class as On3DAdjustment, which records 58. The sibling query below
    // pairs with OnImageAdjustment in the same way, as 69 and 4.
    void OnQuery3dAdjustementManager(const VeloParam3DAdjustment* p, bool own) override { Record(68, own, p != nullptr); }
    void OnQueryMPRAdjustementManager(const VeloParamImageAdjustment* p, bool own) override { Record(69, own, p != nullptr); }
    void OnPrintLayout(const VeloParamPrint* p, bool own) override { Record(40, own, p != nullptr); }
    void OnScoutTool(const VeloParamScoutTool* p, bool own) override { Record(18, own, p != nullptr); }
    void OnGraphicObjectCreated(const VeloParamGraphicObject* p, bool own) override { Record(49, own, p != nullptr); }
    void OnScalpel(const VeloParamScalpel* p, bool own) override { Record(41, own, p != nullptr); }
    void OnGraphicObjectReplaced(const VeloParamGraphicObject* p, bool own) override { Record(50, own, p != nullptr); }
    void OnGraphicObjectModified(const VeloParamGraphicObject* p, bool own) override { Record(45, own, p != nullptr); }
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* p, bool own) override { Record(46, own, p != nullptr); }
    void OnGraphicObjectColor(const VeloParamGraphicObject* p, bool own) override { Record(44, own, p != nullptr); }
    void OnGraphicObjectRadius(const VeloParamGraphicObject* p, bool own) override { Record(52, own, p != nullptr); }
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* p, bool own) override { Record(53, own, p != nullptr); }
    void OnGraphicObjectNote(const VeloParamGraphicObject* p, bool own) override { Record(54, own, p != nullptr); }
    void OnGraphicObjectLoaded(const VeloParamGraphicObject* p, bool own) override { Record(55, own, p != nullptr); }
    void OnCenterAtGraphicObject(const VeloParamGraphicObject* p, bool own) override { Record(56, own, p != nullptr); }
    void OnNoteClicked(const VeloParamGraphicObject* p, bool own) override { Record(42, own, p != nullptr); }
    void OnNoteActivated(const VeloParamGraphicObject* p, bool own) override { Record(43, own, p != nullptr); }
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool own) override { Record(47, own, p != nullptr); }
    void OnAutoCreatePanoramicLine(bool own) override { Record(57, own, true); }
    void On3DAdjustment(const VeloParam3DAdjustment* p, bool own) override { Record(58, own, p != nullptr); }
    void On3DClasses(const VeloParam3DClasses* p, bool own) override { Record(59, own, p != nullptr); }
    void OnWheelMode(const VeloParamWheelMode* p, bool own) override { Record(60, own, p != nullptr); }
    void OnMouseMode(const VeloParamMouseMode* p, bool own) override { Record(61, own, p != nullptr); }
    void OnReformatVolume(const VeloParamReformat* p, bool own) override { Record(63, own, p != nullptr); }
    void OnPrintGraphicObject(const VeloParamPrint* p, bool own) override { Record(64, own, p != nullptr); }
    void OnSlicingResult(const VeloParamSlicingResult* p, bool own) override { Record(65, own, p != nullptr); }
    void On3DTools(const VeloParam3DTools* p, bool own) override { Record(66, own, p != nullptr); }
    void On3DClassesChanged(const VeloParam3DClasses* p, bool own) override { Record(70, own, p != nullptr); }
    void OnPlanePosition(const VeloParamPlanePosition* p, bool own) override { Record(71, own, p != nullptr); }
    void OnReview(const VeloParamReview* p, bool own) override { Record(72, own, p != nullptr); }
    void OnZoom(const VeloParamZoom* p, bool own) override { Record(73, own, p != nullptr); }
    // The highest number in use. 76 is skipped here as it is in the table, so the reactions and
    // AllIds cover the same set.
    void OnSynchronizeMode(const VeloParamSynchronizeMode* p, bool own) override { Record(77, own, p != nullptr); }
    void OnSlidingDirection(const VeloParamSlidingDirection* p, bool own) override { Record(74, own, p != nullptr); }
    void OnGraphicObjectInfo(const VeloParamGraphicObject* p, bool own) override { Record(75, own, p != nullptr); }

private:
    // The entry is written before the action runs. If the action triggers further reactions, their
    // entries follow this one, so the log reads in the order the calls began, not the order they
    // ended.
    void Record(int id, bool own, bool present) {
        m_Log.push_back({m_Who, id, own, present});
        if (action)
            action(id);
    }

    std::string m_Who;
    // A reference member also makes the handler non-assignable, so it stays bound to one log for
    // life.
    HeardLog& m_Log;
};

// A medical-object registry of the test's own, installed while it lives.
class FakeMedicalObjects {
public:
    // Creating one makes its registry the one that the medical-object service hands out, so it
    // should exist before the code under test looks up a name.
    FakeMedicalObjects();
    // Defined in the source file because destroying the unique_ptr needs the complete Registry,
    // which is just declared here.
    ~FakeMedicalObjects();
    // Registers a plain medical object under the name (owned by the registry).
    VeloMedicalObject* Add(const wxString& name);
    // Registers the object (not owned) under the name.
    void Put(const wxString& name, VeloMedicalObject* object);
    // After this the name is no longer found, while an object created by Add stays alive.
    void Remove(const wxString& name);

private:
    struct Registry;
    // Declared before the token, so it is created before the token is assigned and destroyed after
    // it.
    std::unique_ptr<Registry> m_Registry;
    // Stands for the installation in the service slot; the destructor releases it explicitly.
    Orvane::ServiceToken m_Token;
};

// Everything the code under test made happen through the application manager and the handlers, in
// order: reactions as "who:id", log lines as "log<severity>:
// text", boxes as "box:caption", creation modes as "mode:on|off:text", close requests as "close".
using Events = std::vector<std::string>;

// Turns each log entry into one event string, so log output can be checked in sequence with the
// other events. Enabling, disabling and setting a threshold have no effect on it, and Write itself
// filters nothing.
class EventLogger : public Foundations::TraceLog::LoggerBase {
public:
    explicit EventLogger(Events& events) : m_Events(events) {}
    using LoggerBase::Write;
    // Stays true even after Disable, so code that asks before logging does not skip its message.
    bool IsEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t) override {
        // The severity goes in as its number: an entry of severity 2 with the message "lost"
        // becomes "log2:lost". The second argument of Write is not recorded.
        m_Events.push_back("log" + std::to_string(entry.GetSeverity()) + ":" + entry.GetMessage());
    }
    void SetThreshold(int32_t, int32_t) override {}
    // Reports 0 whatever was set before, since SetThreshold stores nothing.
    int32_t GetThreshold(int32_t) override { return 0; }

private:
    Events& m_Events;
};

// An application manager that records its log, boxes (answered OK), creation modes and close requests,
// with a top window of the direction the test gives.
class RecordingManager : public VeloCore::IAppManager {
public:
    // The logger gets the same list as the manager, which is what puts log lines and boxes into
    // one sequence.
    explicit RecordingManager(Events& events) : m_Events(events), m_Logger(events) {}
    // The dialog calls do nothing and leave no event, so a test cannot tell from the list whether
    // one of them was made.
    void ShowSlicingDialog(VeloParameters&, VeloParameter&) override {}
    void SetSlicingPresets(const VeloCore::SlicingTool::Presets&) override {}
    void ShowColourSetManager(VeloParameters&, VeloParam3DAdjustment&) override {}
    void ShowWindowingPresetManager(VeloParameters&, VeloParamImageAdjustment&) override {}
    void ShowScoutDialog(VeloParameters&, VeloParamScoutTool&) override {}
    void ShowScalpelDialog(VeloParameters&) override {}
    int GetBrandingKind() override { return 0; }
    wxString GetProductName() override { return "Product"; }
    // Fixed values keep the results independent of the build, and they agree with the version
    // string below.
    void GetVersion(int& a, int& b, int& c, int& d) override { a = b = c = d = 1; }
    wxString GetVersionString(int) override { return "1.1.1.1"; }
    void GetReleaseDate(int& y, int& m, int& d) override { y = m = d = 1; }
    wxString GetCompanyShortName() override { return "Maker"; }
    wxString GetCompanyName() override { return "Maker Ltd"; }
    wxString GetApplicationName() override { return "Viewer"; }
    wxString GetApplicationKey() override { return "Viewer"; }
    wxString GetApplicationTitle() override { return "Viewer"; }
    // The logger is a member, so the reference is valid as long as the manager lives.
    Foundations::TraceLog::ILogger& GetLogger() override { return m_Logger; }
    // Shows nothing and returns at once, so code that would wait for a user runs through. Just the
    // caption goes into the event; the other arguments are kept for the latest box and overwritten
    // by the next one.
    int ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) override {
        m_Events.push_back("box:" + caption.utf8_string());
        lastText = text;
        lastStyle = style;
        lastOverTopWindow = overTopWindow;
        // A fixed answer: code that branches on another button does not reach that branch through
        // this manager.
        return wxID_OK;
    }
    void SetCreationMode(bool on, const wxString& text) override {
        // Switching on with the text "Line" gives "mode:on:Line". The text is converted as UTF-8,
        // so letters outside ASCII do not depend on the locale.
        m_Events.push_back(std::string("mode:") + (on ? "on:" : "off:") + text.utf8_string());
    }
    // Records the request without closing anything, so the test can go on and look at what
    // followed.
    void CloseTopWindow() override { m_Events.push_back("close"); }
    // Reads the public flag on each call, so a test can change the direction between two steps.
    bool IsTopWindowRightToLeft() override { return rightToLeft; }

    // These three describe the latest message box. Before the first one they hold their initial
    // values, so check the "box:" event to know that a box was asked for.
    wxString lastText;
    long lastStyle = 0;
    bool lastOverTopWindow = false;
    // What the top window's direction answers.
    bool rightToLeft = false;

private:
    Events& m_Events;
    // Has a reference of its own to the list, and logging through it does not go through the
    // manager.
    EventLogger m_Logger;
};

} // namespace NotificationTest
