#pragma once

#include <wx/colour.h>

#include "Windows/ModalDialog.h"

class wxColourPickerEvent;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button2;
class CheckBox;
class ColourPicker;
class StaticText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace FcLib {

class ParameterFrameText;
class TextEditor;

// The modal dialog in which one text frame of a print page is edited at a comfortable size: a row of
// tools (font size, horizontal alignment, multi-line, bold, italic, underline, text and background
// colours) over the text editor panel, Cancel and OK at the bottom right. Every edit goes to the
// editor's copy of the frame; the caller takes the copy's properties back after OK. GUI thread only.
class TextMagnifier : public VantelGUIFramework::Advanced::ModalDialog {
public:
    // Creates the dialog at once: 90 % of the parent's client size, centred on it. When the skinned
    // dialog cannot be created no child is made.
    TextMagnifier(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, const wxString& name = "TextMagnifier");
    ~TextMagnifier() override;

    // Gives the editor the frame to copy and sets every tool from the frame. Nothing without an editor.
    void LoadFrame(ParameterFrameText* frame);
    // The editor's copy, or null.
    ParameterFrameText* GetEditedFrame() const;

    TextEditor* GetEditor() const { return m_Editor; }
    VantelGUIFramework::Basics::BlackComboBox* GetAlignmentChooser() const { return m_Alignment; }
    VantelGUIFramework::Basics::CheckBox* GetMultiLineBox() const { return m_MultiLine; }
    VantelGUIFramework::Basics::ToggleButton* GetBoldToggle() const { return m_Bold; }
    VantelGUIFramework::Basics::ToggleButton* GetUnderlineToggle() const { return m_Underline; }
    VantelGUIFramework::Basics::ToggleButton* GetItalicToggle() const { return m_Italic; }
    VantelGUIFramework::Basics::ColourPicker* GetTextColourPicker() const { return m_TextColour; }
    VantelGUIFramework::Basics::ColourPicker* GetBackgroundColourPicker() const { return m_BackgroundColour; }
    VantelGUIFramework::Basics::Button2* GetIncreaseButton() const { return m_Increase; }
    VantelGUIFramework::Basics::StaticText* GetSizeLabel() const { return m_SizeLabel; }
    VantelGUIFramework::Basics::Button2* GetDecreaseButton() const { return m_Decrease; }

    virtual void OnFontSize(wxCommandEvent& event);
    virtual void OnColour(wxColourPickerEvent& event);
    virtual void OnBold(wxCommandEvent& event);
    virtual void OnItalic(wxCommandEvent& event);
    virtual void OnUnderline(wxCommandEvent& event);
    virtual void OnAlignment(wxCommandEvent& event);
    virtual void OnMultiLine(wxCommandEvent& event);

private:
    void CreateControls();
    void FillAlignmentChooser();

    TextEditor* m_Editor = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Alignment = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_MultiLine = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Bold = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Underline = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Italic = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_TextColour = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_BackgroundColour = nullptr;
    VantelGUIFramework::Basics::Button2* m_Increase = nullptr;
    VantelGUIFramework::Basics::StaticText* m_SizeLabel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Decrease = nullptr;
};

// The border a colour swatch gets: light grey around white, else white.
wxColour SwatchBorder(const wxColour& colour);

} // namespace FcLib
