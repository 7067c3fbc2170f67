#pragma once

#include "App/Gallery/IView.h"

#include <memory>
#include <string>

#include <wx/filename.h>
#include <wx/panel.h>

namespace VantelGUIFramework::Basics {
class Button;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace Gallery::GUI {

class Controller;

// The gallery panel as its owner feeds it: files (with their overlay side file or its text), links,
// the view orientation and the default badge; the Erase button deletes the selected rows after asking,
// each through a delete event the owner may veto (deleting the files is the owner's). GUI thread.
class GalleryBase : public wxPanel, public IView {
public:
    GalleryBase(const wxSize& thumbnailSize, wxWindow* parent, wxWindowID id, const wxPoint& position,
                const wxSize& size, long style, const wxString& name);
    ~GalleryBase() override;

    void AddFile(const wxFileName& file);
    void AddFile(const wxFileName& file, const wxFileName& overlayFile);
    void AddFile(const wxFileName& file, const std::string& overlayText);
    void UpdateFile(const wxFileName& file, const wxFileName& overlayFile);
    void UpdateFile(const wxFileName& file, const std::string& overlayText);
    void RemoveFile(const wxFileName& file);
    void RemoveAll();
    void LinkFiles(const wxFileName& first, const wxFileName& second);
    void SetOrientationFlags(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual);
    void GetOrientationFlags(bool& frontToBack, bool& headToFeet, bool& leftToRight, bool& buccalToLingual) const;
    void SetDefaultBitmap(const wxBitmap& bitmap);

    // A drop target on the rows that queues dropped files (true), or none.
    virtual void SetDropEnabled(bool enable) = 0;
    virtual void EnableDeletion(bool enable);
    virtual int ShowMessage(const wxString& message, const wxString& caption, long style);
    virtual bool ClearList() = 0;
    virtual bool IsSelected(int index) = 0;
    virtual int GetSelectedCount() = 0;

    bool DeleteAllItems() override;
    bool Clear() override;

    Controller* GetController() const { return m_Controller.get(); }
    // The Erase button's work.
    void DeleteSelection();

protected:
    void BuildToolBar();
    // The owner's answer: false when it vetoed.
    bool SendGalleryEvent(wxEventType type, int index);

    VantelGUIFramework::Basics::Button* m_Erase = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Overlays = nullptr;
    std::unique_ptr<Controller> m_Controller;
    bool m_Deletion = true;

private:
    void OnErase(wxCommandEvent& event);
    void OnOverlaysToggled(wxCommandEvent& event);
};

} // namespace Gallery::GUI
