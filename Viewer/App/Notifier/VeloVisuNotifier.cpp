/*
 * Turns each report of the visualization library into either a status message or a call on the
 * listeners. Progress and the value shown while manipulating become messages that go through the
 * dispatcher, at once on the GUI thread and queued from any other. The remaining reports pass a
 * bit mask and go to the listeners, through one helper for the whole list and another for its
 * front entry. The notifier is installed with the library for exactly as long as it lives, and its
 * life ends when the last listener leaves, so a reference to it must not be kept across a removal.
 */
#include "App/Notifier/VeloVisuNotifier.h"

#include "App/Notifier/VeloMessageDispatcher.h"
#include "Core/Notification/VeloVisuHandlerInterface.h"
#include "VisuCore/Application/VisuCoreServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wx/intl.h>
#include <wx/thread.h>

namespace {

std::unique_ptr<VeloVisuNotifier>& Instance() {
    static std::unique_ptr<VeloVisuNotifier> instance;
    return instance;
}

// The status text of a running operation of the kind (a row of the library's progress table); "Ready"
// for the kinds that show none.
const char* ProgressText(int kind) {
    // The texts are also the keys that Send looks up in the translations, so a reworded one needs
    // its catalogue entry reworded too. A kind without a case, such as 5, gives "Ready", yet its
    // message still carries the running fraction.
    switch (kind) {
    case 1:
        return "Processing Filter";
    case 4:
        return "Processing Gaussian Filter";
    case 6:
    case 7:
        return "Processing Gradients";
    case 8:
        return "Processing rendering";
    case 9:
        return "Processing AutoArch Computation";
    case 10:
        return "Processing Segmentation";
    case 11:
        return "Processing Reformat";
    case 12:
        return "Extracting images";
    case 13:
        return "Processing 2D rendering";
    case 14:
        return "Processing Thick cut of objects";
    case 15:
        return "Processing volume clipping";
    default:
        return "Ready";
    }
}

// Delivered at once on the GUI thread; from another thread queued for it, the text translated there.
void Send(VeloMessage& message, bool translate) {
    if (wxIsMainThread()) {
        if (translate)
            message.Set(message.GetCategory(), wxGetTranslation(wxString::FromUTF8(message.GetText())).utf8_string(),
                        message.GetProgress());
        // Dispatch hands the text on as it is, so the translation has to come first. A status sent
        // here outside a queued delivery also discards the loader status that was kept for the end
        // of the rest.
        VeloMessageDispatcher::GetInstance().Dispatch(message);
    } else if (translate) {
        VeloMessageDispatcher::PostForTranslation(message);
    } else {
        VeloMessageDispatcher::PostMessage(message);
    }
}

} // namespace

VeloVisuNotifier& VeloVisuNotifier::GetInstance() {
    std::unique_ptr<VeloVisuNotifier>& instance = Instance();
    // Nothing locks this test, which is enough while callers stay on the GUI thread; progress from
    // other threads comes in through the installed object, not through here.
    if (!instance)
        instance.reset(new VeloVisuNotifier());
    return *instance;
}

void VeloVisuNotifier::DestroyInstance() {
    Instance().reset();
}

bool VeloVisuNotifier::HasInstance() {
    return Instance() != nullptr;
}

// The installation is the last member declared, so the listener list and the mask are already
// built when the library first learns of this object and may report to it.
VeloVisuNotifier::VeloVisuNotifier()
    : m_Installation(Visualization::CoreServices::Notification().Install(this)) {}

VeloVisuNotifier::~VeloVisuNotifier() {
    m_Installation.Release();
}

// Null is accepted and counted. ToAll skips such an entry, while ToFirst sends nothing as long as
// it stands at the front.
int VeloVisuNotifier::AddListener(VeloVisuHandlerInterface* listener) {
    m_Listeners.push_back(listener);
    return static_cast<int>(m_Listeners.size());
}

// The order of the list decides who gets the first-only reports: with A, B, A, removing A leaves
// B, A, and B receives them from then on.
int VeloVisuNotifier::RemoveListener(VeloVisuHandlerInterface* listener) {
    const auto entry = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (entry != m_Listeners.end())
        m_Listeners.erase(entry);
    // Read before the destruction below, after which this object is gone and only the local may be
    // used. An unknown listener removed from an empty list ends the notifier as well.
    const int left = static_cast<int>(m_Listeners.size());
    if (left == 0)
        DestroyInstance();
    return left;
}

// One atomic step, because progress reads the mask on other threads. Clearing 0x40 turns 0xffff
// into 0xffbf, and this class has no call that sets a bit again.
void VeloVisuNotifier::ClearFilterBits(std::uint32_t bits) {
    m_Mask &= ~bits;
}

template <class Call>
void VeloVisuNotifier::ToAll(std::uint32_t bits, Call call) {
    // Every bit asked for must still be set: with the mask at 0xffbf, a deletion (0x48) finds only
    // 0x08 and is dropped. Reports that ask for 0 cannot be filtered.
    if (!Passes(bits))
        return;
    // Over a copy: a listener may leave (and the notifier with it) during the call.
    const std::vector<VeloVisuHandlerInterface*> listeners = m_Listeners;
    // From here on no member is read, so the loop outlives the notifier. A listener that joins
    // during the call waits for the next report.
    for (VeloVisuHandlerInterface* listener : listeners)
        if (listener != nullptr)
            call(*listener);
}

template <class Call>
void VeloVisuNotifier::ToFirst(std::uint32_t bits, Call call) {
    // Emptiness is tested before front(), which is undefined on an empty vector.
    if (!Passes(bits) || m_Listeners.empty() || m_Listeners.front() == nullptr)
        return;
    call(*m_Listeners.front());
}

// May run off the GUI thread, so it reads only the atomic mask and never the listener list, which
// has no lock. Kind 4 at 0.5 sends "Processing Gaussian Filter" with 0.5; at 1.0 it sends "Ready"
// with -1.
void VeloVisuNotifier::OnProgress(double fraction, int progressType) {
    if (!Passes(0x01))
        return;
    VeloMessage message(VeloMessage::StatusCategory, "Ready", -1.0);
    // A fraction that is not a number is not less than 1.
    if (fraction < 1.0)
        message.Set(VeloMessage::StatusCategory, ProgressText(progressType), fraction);
    Send(message, true);
}

void VeloVisuNotifier::OnManipulation(const double& value, const bool& grabbed) {
    if (!Passes(0x04 | 0x40))
        return;
    VeloMessage message(VeloMessage::NumericStatusCategory, std::string(), -1.0);
    // Without a grab the text stays empty. With one, the value is cut towards zero: -3.7 gives
    // "-3".
    if (grabbed) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::trunc(value)));
        message.Set(VeloMessage::NumericStatusCategory, text, -1.0);
    }
    Send(message, false);
}

void VeloVisuNotifier::OnReserved2(int value) {
    ToAll(0, [&](VeloVisuHandlerInterface& l) { l.OnReserved2(value); });
}

void VeloVisuNotifier::OnCreation(int state, const CGraphicObjectContainer* description, int reason) {
    ToAll(0x02, [&](VeloVisuHandlerInterface& l) { l.OnCreation(state, description, reason); });
}

void VeloVisuNotifier::OnReplacement(int state, const CGraphicObjectContainer* description, int reason) {
    ToAll(0x02, [&](VeloVisuHandlerInterface& l) { l.OnReplacement(state, description, reason); });
}

void VeloVisuNotifier::OnDeletion(int objectType, int id) {
    ToAll(0x08 | 0x40, [&](VeloVisuHandlerInterface& l) { l.OnDeletion(objectType, id); });
}

void VeloVisuNotifier::OnSplitView(const VisuViewInfo& view, int layoutFormat) {
    ToAll(0x04, [&](VeloVisuHandlerInterface& l) { l.OnSplitView(view, layoutFormat); });
}

void VeloVisuNotifier::OnVirtualSize(const VisuViewInfo& view) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnVirtualSize(view); });
}

void VeloVisuNotifier::OnMeasureValue(int setTag, int objectType, int id, double value, std::string valueText) {
    ToFirst(0x10, [&](VeloVisuHandlerInterface& l) { l.OnMeasureValue(setTag, objectType, id, value, valueText); });
}

void VeloVisuNotifier::OnThickness(const VisuViewInfo& view, int slabThickness, int integrationMode) {
    ToAll(0x08, [&](VeloVisuHandlerInterface& l) { l.OnThickness(view, slabThickness, integrationMode); });
}

void VeloVisuNotifier::OnPipelineViewStep(const VisuViewInfo& view, int splitSpacing) {
    ToAll(0x01 | 0x10, [&](VeloVisuHandlerInterface& l) { l.OnPipelineViewStep(view, splitSpacing); });
}

void VeloVisuNotifier::OnLut2D(int owner, const double* relative, const double* absolute, int cause,
                               std::string text) {
    ToFirst(0x04 | 0x10, [&](VeloVisuHandlerInterface& l) { l.OnLut2D(owner, relative, absolute, cause, text); });
}

// Bit 0x20 is shared with the three reports on 3D planes and the crop tool, so clearing it
// silences all four, while 0x01 also stops progress.
void VeloVisuNotifier::On2DPlanesVisibility(bool visible) {
    ToAll(0x01 | 0x20, [&](VeloVisuHandlerInterface& l) { l.On2DPlanesVisibility(visible); });
}

void VeloVisuNotifier::On3DPlanesVisibility(bool visible) {
    ToFirst(0x02 | 0x20, [&](VeloVisuHandlerInterface& l) { l.On3DPlanesVisibility(visible); });
}

void VeloVisuNotifier::OnCropToolVisibility(bool visible) {
    ToAll(0x04 | 0x20, [&](VeloVisuHandlerInterface& l) { l.OnCropToolVisibility(visible); });
}

void VeloVisuNotifier::On3DPlanesMode(int mode) {
    ToAll(0x08 | 0x20, [&](VeloVisuHandlerInterface& l) { l.On3DPlanesMode(mode); });
}

void VeloVisuNotifier::OnPosition3D(int layoutType, int pipelineType, const std::string& position) {
    ToAll(0x40, [&](VeloVisuHandlerInterface& l) { l.OnPosition3D(layoutType, pipelineType, position); });
}

void VeloVisuNotifier::OnGraphicObjectsVisibility(int setTag, int objectType, bool visible) {
    ToAll(0x01 | 0x40, [&](VeloVisuHandlerInterface& l) { l.OnGraphicObjectsVisibility(setTag, objectType, visible); });
}

void VeloVisuNotifier::On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) {
    ToFirst(0x08 | 0x10, [&](VeloVisuHandlerInterface& l) { l.On3DAdjustment(rendering, flag); });
}

void VeloVisuNotifier::OnPlanePosition(const int& pipelineType, const double& position) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnPlanePosition(pipelineType, position); });
}

void VeloVisuNotifier::OnNumberOfSlicesChanged(int pipelineType, int first, int second, int third) {
    ToAll(0x02, [&](VeloVisuHandlerInterface& l) { l.OnNumberOfSlicesChanged(pipelineType, first, second, third); });
}

void VeloVisuNotifier::OnMPRFilter(const float& blend, const std::string&, int) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnMPRFilter(blend); });
}

// The listener takes the two arguments in the opposite order. Both are numbers, so a mix-up would
// compile and convert silently.
void VeloVisuNotifier::OnZoom(double factor, int pipelineType) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnZoom(pipelineType, factor); });
}

void VeloVisuNotifier::OnObjectLoaded(int setTag, const CGraphicObjectContainer* description) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnObjectLoaded(setTag, description); });
}

void VeloVisuNotifier::OnNoteClicked(int setTag, int objectType, int id) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnNoteClicked(setTag, objectType, id); });
}

void VeloVisuNotifier::OnNoteActivated(int setTag, int objectType, int id) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnNoteActivated(setTag, objectType, id); });
}

void VeloVisuNotifier::OnObjectInfo(int kind, const CGraphicObjectContainer* description) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnObjectInfo(kind, description); });
}

void VeloVisuNotifier::OnSelectedVolumeMapper(int mapper) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnSelectedVolumeMapper(mapper); });
}

void VeloVisuNotifier::OnIncompatibleVolumeMapper(int mapper) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnIncompatibleVolumeMapper(mapper); });
}

void VeloVisuNotifier::OnSynchronizationMode(int mode) {
    ToFirst(0, [&](VeloVisuHandlerInterface& l) { l.OnSynchronizationMode(mode); });
}

// Joining after the last listener has left makes a new notifier, installed afresh and with its
// mask full again.
void VeloVisuListeners::AddListener(VeloVisuHandlerInterface* listener) {
    VeloVisuNotifier::GetInstance().AddListener(listener);
}

void VeloVisuListeners::RemoveListener(VeloVisuHandlerInterface* listener) {
    VeloVisuNotifier::GetInstance().RemoveListener(listener);
}
