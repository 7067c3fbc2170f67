#pragma once

#include "Core/Notification/IVisuListeners.h"
#include "Services/ServiceSlot.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class VeloVisuHandlerInterface;

// The application's one receiver of the visualization library's reports: progress and the pixel value
// under the pointer become status messages (categories 1 and 16) for the message dispatcher; the other
// reports go, each when the filter mask lets it through, to every listener in registration order or to
// the first one only. It installs itself as the library's notification service when made and removes
// itself when destroyed; removing the last listener destroys it.
//
// Made by start-up, destroyed at exit. Reports arrive on the GUI thread, except progress, which the
// library's filter and charging threads report too: a status message built off the GUI thread is
// posted to it instead of being dispatched. Listeners join and leave on the GUI thread.
class VeloVisuNotifier : public CVisuInterfaceNotification {
public:
    static VeloVisuNotifier& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    VeloVisuNotifier(const VeloVisuNotifier&) = delete;
    VeloVisuNotifier& operator=(const VeloVisuNotifier&) = delete;
    virtual ~VeloVisuNotifier();

    // The number of listeners after the call. The same listener may be added twice.
    int AddListener(VeloVisuHandlerInterface* listener);
    // Removes the first entry of the listener; destroys the notifier when none is left. The number of
    // listeners left.
    int RemoveListener(VeloVisuHandlerInterface* listener);
    void ClearFilterBits(std::uint32_t bits);

    void OnProgress(double fraction, int progressType) override;
    void OnReserved2(int value) override;
    void OnCreation(int state, const CGraphicObjectContainer* description, int reason) override;
    void OnReplacement(int state, const CGraphicObjectContainer* description, int reason) override;
    void OnDeletion(int objectType, int id) override;
    void OnSplitView(const VisuViewInfo& view, int layoutFormat) override;
    void OnVirtualSize(const VisuViewInfo& view) override;
    void OnMeasureValue(int setTag, int objectType, int id, double value, std::string valueText) override;
    void OnThickness(const VisuViewInfo& view, int slabThickness, int integrationMode) override;
    void OnPipelineViewStep(const VisuViewInfo& view, int splitSpacing) override;
    void OnLut2D(int owner, const double* relative, const double* absolute, int cause, std::string text) override;
    void On2DPlanesVisibility(bool visible) override;
    void On3DPlanesVisibility(bool visible) override;
    void OnCropToolVisibility(bool visible) override;
    void On3DPlanesMode(int mode) override;
    void OnPosition3D(int layoutType, int pipelineType, const std::string& position) override;
    void OnGraphicObjectsVisibility(int setTag, int objectType, bool visible) override;
    void On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) override;
    void OnManipulation(const double& value, const bool& grabbed) override;
    void OnPlanePosition(const int& pipelineType, const double& position) override;
    void OnNumberOfSlicesChanged(int pipelineType, int first, int second, int third) override;
    // Only the blend reaches the listener.
    void OnMPRFilter(const float& blend, const std::string& parameters, int filterType) override;
    void OnZoom(double factor, int pipelineType) override;
    void OnObjectLoaded(int setTag, const CGraphicObjectContainer* description) override;
    void OnNoteClicked(int setTag, int objectType, int id) override;
    void OnNoteActivated(int setTag, int objectType, int id) override;
    void OnObjectInfo(int kind, const CGraphicObjectContainer* description) override;
    void OnSelectedVolumeMapper(int mapper) override;
    void OnIncompatibleVolumeMapper(int mapper) override;
    void OnSynchronizationMode(int mode) override;

private:
    VeloVisuNotifier();

    bool Passes(std::uint32_t bits) const { return (m_Mask.load() & bits) == bits; }
    template <class Call>
    void ToAll(std::uint32_t bits, Call call);
    template <class Call>
    void ToFirst(std::uint32_t bits, Call call);

    std::vector<VeloVisuHandlerInterface*> m_Listeners;
    std::atomic<std::uint32_t> m_Mask{0xffff};
    Orvane::ServiceToken m_Installation;
};

// The listener list of the process's notifier as the core's visualization notification handler joins
// and leaves it (VeloCore::Services::VisuListeners): start-up installs one. GUI thread.
class VeloVisuListeners : public IVisuListeners {
public:
    void AddListener(VeloVisuHandlerInterface* listener) override;
    void RemoveListener(VeloVisuHandlerInterface* listener) override;
};
