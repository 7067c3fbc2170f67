#pragma once

#include "Windows/PanelListItem.h"

#include <cstddef>
#include <memory>

class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button;
class HeldText;
} // namespace VantelGUIFramework::Basics

// One predefined note text of the annotations page: its name and caption, each with the yellow text of
// what is wrong with it (empty when nothing is), and the Remove button. An empty name is derived from
// the caption's first line when asked for. GUI thread only.
class AnnotationItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    AnnotationItem();
    AnnotationItem(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                   const wxString& name = "AnnotationItem");
    ~AnnotationItem() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "AnnotationItem");

    // The value, its error (empty when valid), and the controls set from them. These take the
    // toolkit's window-name operations over: the item's window name stays with the toolkit's own
    // (wxWindow::GetName), unused by the list.
    void SetName(const wxString& name) override;
    void SetCaption(const wxString& caption);
    const wxString& GetCaption() const { return m_Caption; }
    // An empty name first becomes the caption's first line, cut to 27 characters and "..." when that
    // is longer than 30.
    wxString GetName() const override;
    // Each control from its value where it shows another text.
    void UpdateItem();

    wxTextCtrl* GetNameCtrl() const { return m_NameCtrl; }
    wxTextCtrl* GetCaptionCtrl() const { return m_CaptionCtrl; }
    wxStaticText* GetNameErrorLabel() const { return m_NameErrorLabel; }
    wxStaticText* GetCaptionErrorLabel() const { return m_CaptionErrorLabel; }
    VantelGUIFramework::Basics::Button* GetRemoveButton() const { return m_RemoveButton; }

private:
    void Build();
    void ConnectHandlers(bool connect);
    // A change of a field taken as the field holds it once mended, given to the value by `set`, and
    // the limit said in `error` when the change went past it.
    void TakeChange(VantelGUIFramework::Basics::HeldText& held, void (AnnotationItem::*set)(const wxString&),
                    std::size_t limit, wxString& error);
    void OnNameText(wxCommandEvent& event);
    void OnCaptionText(wxCommandEvent& event);
    void OnCaptionTooLong(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    wxTextCtrl* m_CaptionCtrl = nullptr;
    wxTextCtrl* m_NameCtrl = nullptr;
    VantelGUIFramework::Basics::Button* m_RemoveButton = nullptr;
    wxStaticText* m_NameErrorLabel = nullptr;
    wxStaticText* m_CaptionErrorLabel = nullptr;
    // Derived by GetName from the caption when empty.
    mutable wxString m_Name;
    wxString m_Caption;
    mutable wxString m_NameError;
    wxString m_CaptionError;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_HeldName;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_HeldCaption;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AnnotationItem);
};
