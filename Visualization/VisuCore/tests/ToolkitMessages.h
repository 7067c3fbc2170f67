#pragma once

#include "VisuCore/Diagnostics/ILogReceiver.h"
#include "VisuCore/Diagnostics/ToolkitLog.h"

#include <vtkObject.h>
#include <vtkOutputWindow.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

namespace VisuCoreTest {

// Collects the rendering toolkit's messages while it lives, so that none reaches stderr, and then puts
// back the output window and the warning display it found, with no redirection recorded.
class ToolkitMessages : public Visualization::Core::ILogReceiver {
public:
    ToolkitMessages()
        : m_Window(vtkOutputWindow::GetInstance()), m_Warnings(vtkObject::GetGlobalWarningDisplay()),
          m_Installation(Visualization::Core::RedirectToolkitLog(this)) {}

    ~ToolkitMessages() override {
        m_Installation.Release();
        Visualization::Core::RemoveLogRedirection();
        vtkOutputWindow::SetInstance(m_Window);
        vtkObject::SetGlobalWarningDisplay(m_Warnings);
    }

    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    void ReceiveText(const char* text) override { texts.emplace_back(text); }

    // Whether some message holds the fragment.
    bool Contains(const std::string& fragment) const {
        for (const auto& text : texts) {
            if (text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> texts;

private:
    vtkSmartPointer<vtkOutputWindow> m_Window;
    int m_Warnings;
    Orvane::ServiceToken m_Installation;
};

} // namespace VisuCoreTest
