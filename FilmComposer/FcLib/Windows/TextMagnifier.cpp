/*
 * Builds a dialog with a row of text tools above a large editor and keeps the two in step. The
 * constructor creates the window and its controls; LoadFrame then gives the editor a copy of a
 * frame and sets the tools from that frame's properties. After that, each tool's handler passes
 * its new value to the editor, which redraws the copy. The caller's frame is not written here: the
 * result is read through GetEditedFrame.
 */
#include "FcLib/Windows/TextMagnifier.h"

#include <wx/artprov.h>
#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Windows/TextEditor.h"

namespace FcLib {

using namespace VantelGUIFramework::Basics;

namespace {

constexpr int ToolBorder = 5;

// Scales the art to 32 x 32 whatever its own size. An id without a usable picture gives the null
// bitmap, so the scaling does not run on an invalid image.
wxBitmap ToolPicture(const char* id) {
    wxImage image = wxArtProvider::GetBitmap(id, wxART_OTHER).ConvertToImage();
    if (!image.IsOk())
        return wxNullBitmap;
    return wxBitmap(image.Scale(32, 32, wxIMAGE_QUALITY_HIGH));
}

ToggleButton* MakeToggle(wxWindow* parent, const char* label, const char* tooltip, const char* normal,
                         const char* hover) {
    auto* toggle = new ToggleButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "check");
    toggle->SetToolTip(wxGetTranslation(tooltip));
    toggle->SetNormalBitmap(ToolPicture(normal));
    const wxBitmap pressed = ToolPicture(hover);
    toggle->SetHoverBitmap(pressed);
    // The pressed state shares the hover picture, so a toggle that is on looks the same with or
    // without the pointer over it.
    toggle->SetSelectedBitmap(pressed);
    return toggle;
}

ColourPicker* MakePicker(wxWindow* parent, const char* tooltip) {
    // A swatch without a shape has no size of its own: it gets that of the toggles beside it.
    auto* picker = new ColourPicker(parent, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(32, 32),
                                    wxBORDER_SIMPLE, "ColourPicker");
    // The sizer lays out by the minimum size, so this keeps the swatch from being shrunk below 32
    // x 32.
    picker->SetMinSize(wxSize(32, 32));
    picker->SetToolTip(wxGetTranslation(tooltip));
    return picker;
}

// Each tool in a sizer of its own, centred vertically in it; the sizer takes the row's height (the
// toolkit refuses an alignment beside wxEXPAND, which would mean nothing).
void AddTool(wxBoxSizer* row, wxWindow* tool) {
    auto* own = new wxBoxSizer(wxHORIZONTAL);
    own->Add(tool, 0, wxALIGN_CENTER_VERTICAL | wxALL, ToolBorder);
    row->Add(own, 0, wxEXPAND);
}

} // namespace

// White is the one colour that a white border would not set off, so it gets light grey; black, for
// example, gets white.
wxColour SwatchBorder(const wxColour& colour) {
    return colour == *wxWHITE ? *wxLIGHT_GREY : *wxWHITE;
}

TextMagnifier::TextMagnifier(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                             const wxSize& size, const wxString& name) {
    // The window is made here, not in the base constructor. If that fails, no controls are
    // created.
    if (!Create(parent, id, title, position, size, NoCover, name))
        return;
    if (parent != nullptr) {
        const wxSize client = parent->GetClientSize();
        // A parent with a 1000 x 800 client area gives a dialog of 900 x 720; the casts drop
        // fractions. The size passed to Create counts only without a parent.
        SetSize(wxRect(GetPosition(), wxSize(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9))));
        CentreOnParent(wxBOTH);
    }
    // Set before CreateControls, since a wx child can take over its parent's font only while it is
    // being created.
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "", wxFONTENCODING_DEFAULT));
    SetForegroundColour(*wxWHITE);
    CreateControls();
}

// The controls are children of the dialog and the sizers hang on it, so wx deletes them with it.
TextMagnifier::~TextMagnifier() = default;

void TextMagnifier::CreateControls() {
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* title = new StaticText(this, wxID_ANY, GetTitle(), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL, "StaticText");
    main->Add(title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, ToolBorder);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* sizeColumn = new wxBoxSizer(wxVERTICAL);
    m_Increase = new Button2(this, wxID_ANY, "+", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
    m_Increase->SetToolTip(wxGetTranslation("Increase the font size"));
    // The four digits give the label its first width; LoadFrame replaces them with the real size.
    m_SizeLabel = new StaticText(this, wxID_ANY, "0000", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                 "StaticText");
    m_SizeLabel->SetForegroundColour(*wxWHITE);
    m_SizeLabel->SetBackgroundColour(*wxBLACK);
    m_Decrease = new Button2(this, wxID_ANY, "-", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
    m_Decrease->SetToolTip(wxGetTranslation("Reduce the font size"));
    // A vertical column centres across: the buttons are centred horizontally in it.
    sizeColumn->Add(m_Increase, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    sizeColumn->Add(m_SizeLabel, 0, wxEXPAND);
    sizeColumn->Add(m_Decrease, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    row->Add(sizeColumn, 0, wxEXPAND | wxALL, ToolBorder);
    // Both buttons share one handler, which tells them apart by the event's object. The last
    // argument makes the dialog the receiver; without it wx would call the method on the button
    // itself.
    m_Increase->Connect(wxEVT_BUTTON, wxCommandEventHandler(TextMagnifier::OnFontSize), nullptr, this);
    m_Decrease->Connect(wxEVT_BUTTON, wxCommandEventHandler(TextMagnifier::OnFontSize), nullptr, this);

    m_Alignment = new BlackComboBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    BlackComboBox::DisabledDashes | BlackComboBox::CentredText, "BlackComboBox");
    m_Alignment->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    m_Alignment->SetCursor(wxCursor(wxCURSOR_HAND));
    m_Alignment->Connect(wxEVT_COMBOBOX, wxCommandEventHandler(TextMagnifier::OnAlignment), nullptr, this);
    FillAlignmentChooser();
    AddTool(row, m_Alignment);

    m_MultiLine = new CheckBox(this, wxID_ANY, wxGetTranslation("Multiline"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "CheckBox");
    m_MultiLine->SetToolTip(wxGetTranslation("Allow multi lines"));
    m_MultiLine->SetForegroundColour(*wxWHITE);
    m_MultiLine->Connect(wxEVT_CHECKBOX, wxCommandEventHandler(TextMagnifier::OnMultiLine), nullptr, this);
    AddTool(row, m_MultiLine);

    m_Bold = MakeToggle(this, "B", "Set the text as Bold", "wxART_BOLD", "wxART_BOLD_HOVER");
    m_Italic = MakeToggle(this, "I", "Set the text in Italic", "wxART_ITALIC", "wxART_ITALIC_HOVER");
    m_Underline = MakeToggle(this, "U", "Underline the text", "wxART_UNDERLINED", "wxART_UNDERLINED_HOVER");
    m_Bold->Connect(wxEVT_TOGGLEBUTTON, wxCommandEventHandler(TextMagnifier::OnBold), nullptr, this);
    m_Italic->Connect(wxEVT_TOGGLEBUTTON, wxCommandEventHandler(TextMagnifier::OnItalic), nullptr, this);
    m_Underline->Connect(wxEVT_TOGGLEBUTTON, wxCommandEventHandler(TextMagnifier::OnUnderline), nullptr, this);
    AddTool(row, m_Bold);
    AddTool(row, m_Italic);
    AddTool(row, m_Underline);

    m_TextColour = MakePicker(this, "Select the text colour");
    // White on black stands until LoadFrame sets the frame's own colours.
    m_TextColour->SetColour(*wxWHITE);
    m_BackgroundColour = MakePicker(this, "Select the background colour");
    m_BackgroundColour->SetColour(*wxBLACK);
    m_BackgroundColour->SetBorderColour(*wxWHITE);
    m_TextColour->Connect(wxEVT_COLOURPICKER_CHANGED, wxColourPickerEventHandler(TextMagnifier::OnColour), nullptr,
                          this);
    m_BackgroundColour->Connect(wxEVT_COLOURPICKER_CHANGED, wxColourPickerEventHandler(TextMagnifier::OnColour),
                                nullptr, this);
    AddTool(row, m_TextColour);
    AddTool(row, m_BackgroundColour);
    main->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);

    m_Editor = new TextEditor(this);
    // TextEditor::GetTextOrigin compares this colour with the copy's background, so a black copy
    // is drawn one pixel up and left.
    m_Editor->SetBackgroundColour(*wxBLACK);
    // The only item of the main sizer with a proportion, so the editor takes the height the other
    // rows leave.
    main->Add(m_Editor, 1, wxEXPAND | wxALL, ToolBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The row itself is right-aligned below; in it only the vertical alignment counts.
    buttons->Add(new Button2(this, wxID_CANCEL, ""), 0, wxALIGN_BOTTOM | wxALL, ToolBorder);
    buttons->Add(new Button2(this, wxID_OK, ""), 0, wxALL, ToolBorder);
    auto* bottom = new wxBoxSizer(wxVERTICAL);
    bottom->Add(buttons, 0, wxALIGN_RIGHT);
    main->Add(bottom, 0, wxEXPAND);

    SetSizer(main);
    // The editor gets its real size here. TextEditor::SetFrame works out its scale from that size,
    // so the layout has to come before LoadFrame.
    Layout();
    CentreOnParent();
}

// The order of the entries is a contract: their positions 0, 1 and 2 go unchanged to
// TextEditor::SetAlignment and come back from LoadFrame. Clear keeps a second call from doubling
// them.
void TextMagnifier::FillAlignmentChooser() {
    m_Alignment->Clear();
    m_Alignment->SetToolTip(wxGetTranslation("Text horizontal alignment"));
    const wxBitmap left = wxArtProvider::GetBitmap("wxART_ALIGNTEXT_LEFT", wxART_OTHER);
    m_Alignment->Append(wxGetTranslation("Left"), left);
    m_Alignment->Append(wxGetTranslation("Center"), wxArtProvider::GetBitmap("wxART_ALIGNTEXT_CENTER", wxART_OTHER));
    m_Alignment->Append("Right", left.IsOk() ? wxBitmap(left.ConvertToImage().Mirror(false)) : wxNullBitmap);
    m_Alignment->SetSelection(0);
    m_Alignment->Refresh();
}

// The tools are read from the caller's frame while the editor works on its copy; both hold the
// same values at this point. A null frame leaves the dialog as it was, with the earlier copy still
// in the editor.
void TextMagnifier::LoadFrame(ParameterFrameText* frame) {
    if (m_Editor == nullptr || frame == nullptr)
        return;
    m_Editor->SetFrame(frame);
    const wxFont font = frame->GetFont();
    m_Bold->SetValue(font.GetWeight() == wxFONTWEIGHT_BOLD);
    m_Italic->SetValue(font.GetStyle() == wxFONTSTYLE_ITALIC);
    m_Underline->SetValue(font.GetUnderlined());
    const int alignment = frame->GetAlignmentCode();
    // Codes 2 and 3 select entries 1 and 2; code 1 and unknown codes fall back to the left entry.
    m_Alignment->SetSelection(alignment == 2 ? 1 : alignment == 3 ? 2 : 0);
    m_MultiLine->SetValue(frame->IsMultiLine());
    m_SizeLabel->SetLabel(wxString::Format("%i", font.GetPointSize()));
    m_SizeLabel->Update();
    m_TextColour->SetBorderColour(SwatchBorder(frame->GetTextColour()));
    m_TextColour->SetColour(frame->GetTextColour());
    m_BackgroundColour->SetBorderColour(SwatchBorder(frame->GetBackgroundColour()));
    m_BackgroundColour->SetColour(frame->GetBackgroundColour());
    Refresh();
}

// The editor owns the copy, and the next LoadFrame with a frame destroys it, so a pointer from an
// earlier call must not be used after that.
ParameterFrameText* TextMagnifier::GetEditedFrame() const {
    return m_Editor != nullptr ? m_Editor->GetFrame() : nullptr;
}

void TextMagnifier::OnFontSize(wxCommandEvent& event) {
    int delta = 0;
    if (event.GetEventObject() == m_Increase)
        delta = 1;
    else if (event.GetEventObject() == m_Decrease)
        delta = -1;
    else
        return;
    // The answer is the size after clamping, so at 96 points a further increase still shows 96.
    // Without a copy it is -1 and the label stays as it is.
    const int size = m_Editor->ChangeFontSize(delta);
    if (size == -1)
        return;
    m_SizeLabel->SetLabel(wxString::Format("%i", size));
    // The text may have changed width, as from 9 to 10, so the row is arranged again.
    Layout();
}

void TextMagnifier::OnColour(wxColourPickerEvent& event) {
    // Only the swatch that sent the event needs a new border, and it is found by its id.
    for (ColourPicker* picker : {m_TextColour, m_BackgroundColour})
        if (picker->GetId() == event.GetId())
            picker->SetBorderColour(SwatchBorder(picker->GetColour()));
    // SetColours takes both colours at once, so the unchanged one is read from its swatch and sent
    // along.
    m_Editor->SetColours(m_TextColour->GetColour(), m_BackgroundColour->GetColour());
}

void TextMagnifier::OnBold(wxCommandEvent& event) {
    // The event carries the toggle's new state, so the editor is told the state to take and does
    // not flip its own.
    m_Editor->SetBold(event.IsChecked());
}

void TextMagnifier::OnItalic(wxCommandEvent& event) {
    m_Editor->SetItalic(event.IsChecked());
}

void TextMagnifier::OnUnderline(wxCommandEvent& event) {
    m_Editor->SetUnderlined(event.IsChecked());
}

void TextMagnifier::OnAlignment(wxCommandEvent& event) {
    if (event.GetEventObject() == m_Alignment)
        m_Editor->SetAlignment(m_Alignment->GetSelection());
}

void TextMagnifier::OnMultiLine(wxCommandEvent& event) {
    m_Editor->SetMultiLine(event.IsChecked());
}

} // namespace FcLib
