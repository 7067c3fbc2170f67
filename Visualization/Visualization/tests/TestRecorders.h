/*
 * Turns what the visualization base reports into plain counters and vectors that a test can
 * compare. The signal counter and the progress recorder are passive: a test connects or passes
 * them itself. The notification and log recorders put themselves in place when constructed and
 * withdraw when destroyed, so a test only has to keep them alive around the code it exercises.
 * Notifications become text lines through one shared formatter, and can then be picked out by slot
 * name. Nothing here is locked, so reports must arrive one at a time.
 */
#pragma once

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include "FileUtils/LoggerBase.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Receivers the tests of the visualization base listen with.
namespace TestRecorders {

// Counts the emissions of the signals it is connected to.
class SignalCounter : public VisuObject {
public:
    // Adds one for each emission whatever the signal, so a counter connected to several signals
    // holds their sum.
    void OnSignal() { ++count; }
    int count = 0;
};

// Keeps every fraction reported to it.
class RecordingProgress : public FilterProgress {
public:
    // The flag pointer is ignored, so recording does not influence the operation that reports.
    void OnProgress(double fraction, bool*) override { fractions.push_back(fraction); }
    std::vector<double> fractions;
};

// The application's notifier as the tests see it: each report as one line "Slot(arguments)", progress
// also as (fraction, kind) pairs. Installed for its lifetime.
class RecordingNotification : public CVisuInterfaceNotification {
public:
    RecordingNotification() : m_Installation(Visualization::CoreServices::Notification().Install(this)) {}
    // Withdraws before the members are destroyed, so no report can reach vectors that are already
    // gone.
    ~RecordingNotification() { m_Installation.Release(); }
    // The service is given the address of this very object, so a copy would not be the installed
    // one.
    RecordingNotification(const RecordingNotification&) = delete;
    RecordingNotification& operator=(const RecordingNotification&) = delete;

    void OnProgress(double fraction, int progressType) override {
        // The numbers are kept beside the text because the text is rounded: a stream prints six
        // significant digits by default, so one third becomes 0.333333.
        progress.emplace_back(fraction, progressType);
        Record("OnProgress", fraction, progressType);
    }
    void OnCreation(int state, const CGraphicObjectContainer* description, int reason) override {
        // Only the type and the set of the description are recorded, and nothing keeps the
        // pointer. With a null description the line reads, for state 1 and reason 0,
        // "OnCreation(1,-99,-99,0)".
        Record("OnCreation", state, Type(description), Set(description), reason);
    }
    void OnReplacement(int state, const CGraphicObjectContainer* description, int reason) override {
        Record("OnReplacement", state, Type(description), Set(description), reason);
    }
    void OnDeletion(int objectType, int id) override { Record("OnDeletion", objectType, id); }
    void OnSplitView(const VisuViewInfo& view, int format) override {
        // A view is represented by its pipeline type alone, here and in the other slots that take
        // one.
        Record("OnSplitView", view.GetPipelineType(), format);
    }
    void OnVirtualSize(const VisuViewInfo& view) override { Record("OnVirtualSize", view.GetPipelineType()); }
    void OnThickness(const VisuViewInfo& view, int thickness, int mode) override {
        Record("OnThickness", view.GetPipelineType(), thickness, mode);
    }
    void OnPipelineViewStep(const VisuViewInfo& view, int spacing) override {
        Record("OnPipelineViewStep", view.GetPipelineType(), spacing);
    }
    void OnNumberOfSlicesChanged(int pipelineType, int first, int second, int third) override {
        Record("OnNumberOfSlicesChanged", pipelineType, first, second, third);
    }
    void OnMPRFilter(const float& blend, const std::string& parameters, int filterType) override {
        Record("OnMPRFilter", blend, parameters, filterType);
    }
    void OnZoom(double factor, int pipelineType) override { Record("OnZoom", factor, pipelineType); }
    void OnObjectLoaded(int setTag, const CGraphicObjectContainer* description) override {
        Record("OnObjectLoaded", setTag, Type(description));
    }
    void OnNoteClicked(int setTag, int objectType, int id) override {
        Record("OnNoteClicked", setTag, objectType, id);
    }
    void OnManipulation(const double& value, const bool& grabbed) override {
        // Flags are printed as 1 or 0: a value of 2.5 while grabbed gives "OnManipulation(2.5,1)".
        Record("OnManipulation", value, grabbed);
    }
    void OnPlanePosition(const int& pipelineType, const double& position) override {
        Record("OnPlanePosition", pipelineType, position);
    }
    void OnLut2D(int owner, const double* relative, const double* absolute, int cause,
                 std::string text) override {
        // One sample of each array goes into the line, the first relative value and the second
        // absolute one. Neither pointer may be null, and the absolute array needs at least two
        // elements.
        Record("OnLut2D", owner, relative[0], absolute[1], cause, text);
    }
    void OnIncompatibleVolumeMapper(int mapper) override { Record("OnIncompatibleVolumeMapper", mapper); }
    void OnMeasureValue(int setTag, int objectType, int id, double value, std::string valueText) override {
        Record("OnMeasureValue", setTag, objectType, id, value, valueText);
    }
    void OnGraphicObjectsVisibility(int setTag, int objectType, bool visible) override {
        Record("OnGraphicObjectsVisibility", setTag, objectType, visible);
    }
    void On3DPlanesVisibility(bool visible) override { Record("On3DPlanesVisibility", visible); }
    void OnCropToolVisibility(bool visible) override { Record("OnCropToolVisibility", visible); }
    void On3DPlanesMode(int mode) override { Record("On3DPlanesMode", mode); }
    void OnSelectedVolumeMapper(int mapper) override { Record("OnSelectedVolumeMapper", mapper); }
    void OnSynchronizationMode(int mode) override { Record("OnSynchronizationMode", mode); }
    // The image itself is left out; the line tells only which layout it was for.
    void OnLayoutImage(int layoutType, VisuImageContainer*) override { Record("OnLayoutImage", layoutType); }
    void OnObjectInfo(int kind, const CGraphicObjectContainer* description) override {
        Record("OnObjectInfo", kind, Type(description));
    }
    void OnPosition3D(int layoutType, int pipelineType, const std::string& position) override {
        Record("OnPosition3D", layoutType, pipelineType, position);
    }

    // The reports of one slot, in order.
    std::vector<std::string> CallsOf(const std::string& slot) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // The opening bracket is part of the comparison, so a slot whose name merely starts
            // the same is not taken: "On3DPlanes" matches neither "On3DPlanesMode(1)" nor
            // "On3DPlanesVisibility(1)". A call shorter than the prefix simply differs.
            if (call.compare(0, slot.size() + 1, slot + "(") == 0)
                found.push_back(call);
        }
        return found;
    }

    std::vector<std::string> calls;
    std::vector<std::pair<double, int>> progress;

private:
    static int Type(const CGraphicObjectContainer* description) {
        // Stands for a null description, so that the report is still recorded instead of crashing
        // the test.
        return description != nullptr ? description->objectType : -99;
    }
    static int Set(const CGraphicObjectContainer* description) {
        return description != nullptr ? description->objectSet : -99;
    }
    // Writes the values in order with a comma between them: the separator is empty for the first
    // value and becomes "," after it, so type 3 and id 7 give "OnDeletion(3,7)". Texts go in as
    // they are, so a comma inside one looks like a separator.
    template <class... Values> void Record(const char* slot, const Values&... values) {
        std::ostringstream text;
        text << slot << "(";
        const char* separator = "";
        ((text << separator << values, separator = ","), ...);
        text << ")";
        calls.push_back(text.str());
    }

    // Declared last and so initialised last: the vectors already exist when the first report can
    // arrive.
    Orvane::ServiceToken m_Installation;
};

// The application's logger as the library's diagnostic log reaches it: keeps the messages of its entries,
// those of the error entries apart. Handed to the log for its lifetime.
class RecordingLogger : public Foundations::TraceLog::LoggerBase {
public:
    RecordingLogger() { Processing3D::Log::Instance()->SetLogger(this); }
    // Leaves the log without a logger instead of restoring an earlier one, so two of these must
    // not overlap: the first to go would silence the other.
    ~RecordingLogger() override { Processing3D::Log::Instance()->SetLogger(nullptr); }
    RecordingLogger(const RecordingLogger&) = delete;
    RecordingLogger& operator=(const RecordingLogger&) = delete;

    using LoggerBase::Write;
    // An error goes into both lists, so `texts` keeps the full sequence while an empty `errors`
    // shows that none was logged. The verbosity is not recorded.
    void Write(const Foundations::TraceLog::LogEntry& entry, int32_t) override {
        texts.push_back(entry.GetMessage());
        if (entry.GetSeverity() == Foundations::TraceLog::SeverityError)
            errors.push_back(entry.GetMessage());
    }
    // Fixed answers: Disable and SetThreshold have no effect, so the recorder cannot be turned off
    // through its own interface.
    bool IsEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    void SetThreshold(int32_t, int32_t) override {}
    int32_t GetThreshold(int32_t) override { return 0; }

    // Whether the message of some entry holds `part`.
    bool Holds(const std::string& part) const {
        // Case counts, and an empty part is found in any entry; with nothing logged the answer is
        // false.
        for (const std::string& text : texts) {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> errors;
    // The messages of every entry, in order.
    std::vector<std::string> texts;
};

} // namespace TestRecorders
