#pragma once

#include "Services/ServiceSlot.h"
#include "VisuCore/Application/CVisuInterfaceNotification.h"

// The application's one receiver of the visualization library's reports: it installs itself as the
// library's notification service when made and removes itself when destroyed. The windows that turn
// the reports into requests come with the views; until then the reports end here. Made by start-up,
// destroyed at exit; reports arrive on the GUI thread (progress also from the library's threads).
class VeloVisuNotifier : public CVisuInterfaceNotification {
public:
    static VeloVisuNotifier& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    VeloVisuNotifier(const VeloVisuNotifier&) = delete;
    VeloVisuNotifier& operator=(const VeloVisuNotifier&) = delete;
    virtual ~VeloVisuNotifier();

private:
    VeloVisuNotifier();

    Orvane::ServiceToken m_Installation;
};
