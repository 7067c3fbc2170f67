#pragma once

// The canvas of a panel in a frame, over a recording of the library, its log lines kept.
#include "RecordingCanvasLibrary.h"

#include "App/Views/VeloCanvas3D.h"

#include "ConfigTestSupport.h"
#include "NotificationTestSupport.h"

#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <vector>

namespace CanvasTest {

// A panel that hears notifications, as the view a canvas sits in.
class ListeningPanel : public wxPanel, public VeloNotificationHandlerDefault {
public:
    explicit ListeningPanel(wxWindow* parent) : wxPanel(parent) {}
};

class Canvas : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(640, 480));
        view = new ListeningPanel(frame);
    }
    void TearDown() override {
        delete frame;
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        FreshStores::TearDown();
    }

    VeloCanvas3D* MakeCanvas() { return new VeloCanvas3D(view, wxPoint(0, 0), wxSize(600, 400)); }
    // A canvas with the 4-views layout made.
    VeloCanvas3D* FourViews() {
        VeloCanvas3D* canvas = MakeCanvas();
        canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
        EXPECT_TRUE(canvas->HasLayout());
        return canvas;
    }
    // The log lines of severity 3 that start with the text.
    std::vector<std::string> Logged(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& event : events)
            if (event.rfind("log3:" + start, 0) == 0)
                found.push_back(event.substr(5));
        return found;
    }

    RecordingCanvasLibrary library;
    NotificationTest::Events events;
    NotificationTest::RecordingManager manager{events};
    wxFrame* frame = nullptr;
    ListeningPanel* view = nullptr;
};

} // namespace CanvasTest
