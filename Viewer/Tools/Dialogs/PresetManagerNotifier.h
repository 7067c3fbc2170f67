#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <memory>

class VeloGraphicalObject;
class VeloParameter;
class VeloParameters;

namespace Velo {

// The requester of a preset manager's live previews: it owns a graphical object of its own, attached
// to it as its handler, which once given the calling view's set shows the same medical object, so that
// its requests reach every view of that volume and the manager's own preview view. It reacts to no
// notification. The object goes with it. GUI thread.
class PresetManagerNotifier : public VeloNotificationHandlerDefault {
public:
    PresetManagerNotifier();
    ~PresetManagerNotifier() override;
    PresetManagerNotifier(const PresetManagerNotifier&) = delete;
    PresetManagerNotifier& operator=(const PresetManagerNotifier&) = delete;

    // The set applied to the object without a reset first (between notifications 25 and 26).
    void ApplyParameters(const VeloParameters& parameters);
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object.get(); }

protected:
    void Request(int id, const VeloParameter& parameter);

private:
    std::unique_ptr<VeloGraphicalObject> m_Object;
};

} // namespace Velo
