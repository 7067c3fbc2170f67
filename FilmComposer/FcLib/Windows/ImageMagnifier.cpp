/*
 * Lets the user zoom one image of a frame in a modal dialog, by three radio buttons, a percent
 * field, a slider or the mouse wheel. Create builds the controls, then SetImageFrame has to supply
 * the frame before the zoom controls are used. Each accepted input ends in SetZoom on the caller's
 * frame, after which the panner is rendered and the other controls are brought in line. The
 * frame's sorted zoom table links them: the slider holds an index into it, and its ends limit the
 * field.
 */
#include "FcLib/Windows/ImageMagnifier.h"

#include "FcLib/Document/ParamImage.h"
#include "FcLib/Windows/CommonToolBox.h"
#include "FcLib/Windows/ImageDrawer.h"
#include "FcLib/Windows/ImagePanner.h"
#include "FcLib/Windows/TextEditController.h"
#include "FcLib/Windows/wxFCNumericValidatorEx.h"

#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <algorithm>
#include <iterator>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace FcLib {

namespace {

// A percentage with one decimal and ".", as the labels show it.
wxString Percent(double zoom) {
    return wxNumericValidator::FormatNumber(zoom * 100.0, 1) + "%";
}

} // namespace

wxBEGIN_EVENT_TABLE(ImageMagnifier, VantelGUIFramework::Advanced::ModalDialog)
    EVT_SCROLL(ImageMagnifier::OnSliderScroll)
    EVT_MOUSEWHEEL(ImageMagnifier::OnMouseWheel)
wxEND_EVENT_TABLE()

ImageMagnifier::ImageMagnifier(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, const wxString& name) {
    Create(parent, id, title, position, size, name);
}

ImageMagnifier::~ImageMagnifier() {
    m_Controller.reset();
    m_ZoomLevels.clear();
    m_Drawer.reset();
}

bool ImageMagnifier::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                            const wxSize& size, const wxString& name) {
    using namespace VantelGUIFramework::Basics;
    if (!ModalDialog::Create(parent, id, title, position, size, ModalDialog::NoCover, name))
        return false;
    if (parent != nullptr) {
        const wxSize client = parent->GetClientSize();
        SetSize(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9));
        CentreOnParent(wxBOTH);
    } else {
        SetSizeHints(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, wxDefaultCoord);
    }
    SetBackgroundColour(*wxBLACK);
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    SetForegroundColour(*wxWHITE);

    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* heading = new StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL, "StaticText");
    main->Add(heading, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_Panner = new ImagePanner(this);
    m_Panner->SetBackgroundColour(*wxRED);

    m_ToolBox = new CommonToolBox(this, wxID_ANY, wxGetTranslation("Zoom control"), true, wxDefaultPosition,
                                  wxSize(200, 400), wxTAB_TRAVERSAL);
    m_ToolBox->SetForegroundColour(*wxWHITE);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(10, 10);
    m_CurrentLabel = new wxStaticText(m_ToolBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      "staticText");
    m_CurrentLabel->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                   wxFONTWEIGHT_BOLD));
    // A vertical box takes only the horizontal centring. The label and the "1:1" button take their own
    // height only: stretched as well, they made the content a multiple of the slider's height, taller
    // than the box, and the slider and its lower label fell outside it.
    content->Add(m_CurrentLabel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2);
    content->Add(15, 15);
    // wxRB_GROUP opens the group that the next two buttons join, so that one choice releases the
    // others.
    m_OneToOne = new RadioButton(m_ToolBox, wxID_ANY, wxGetTranslation("1:1"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    content->Add(m_OneToOne, 0, wxALL, 4);
    m_BestFit = new RadioButton(m_ToolBox, wxID_ANY, wxGetTranslation("BestFit"));
    content->Add(m_BestFit, 0, wxALL, 4);
    auto* userRow = new wxBoxSizer(wxHORIZONTAL);
    m_UserZoom = new RadioButton(m_ToolBox, wxID_ANY, wxGetTranslation("User Zoom"));
    userRow->Add(m_UserZoom, 1, wxEXPAND | wxALL, 2);
    // Narrower than the toolkit's default, so that the button's label shows whole beside it.
    m_PercentField = new wxTextCtrl(m_ToolBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(80, -1),
                                    wxTE_CENTRE, wxDefaultValidator, "text");
    userRow->Add(m_PercentField, 0, wxALL, 2);
    content->Add(userRow, 0, wxEXPAND);
    content->Add(15, 15);
    auto* sliderGroup = new wxBoxSizer(wxVERTICAL);
    m_UpperLabel = new wxStaticText(m_ToolBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                    "staticText");
    sliderGroup->Add(m_UpperLabel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);
    m_Slider = new Slider(m_ToolBox, wxID_ANY, 5, 0, 100, wxDefaultPosition, wxDefaultSize, wxSL_VERTICAL,
                          wxDefaultValidator, "Slider");
    sliderGroup->Add(m_Slider, 1, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 4);
    m_LowerLabel = new wxStaticText(m_ToolBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                    "staticText");
    sliderGroup->Add(m_LowerLabel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);
    content->Add(sliderGroup, 1, wxEXPAND);
    m_ToolBox->AddSizer(content, 1, true);

    // Wide limits in percent until a frame is set; FillZoomLevels then replaces them, here and in
    // the validator, with the ends of the zoom table.
    m_Controller = std::make_unique<FC_Utils::TextEditController>(m_UserZoom, m_PercentField, 0.01, 2000.0, "%");
    // SetValidator keeps a clone of the temporary; it stores the number in m_Percent, which
    // ApplyUserZoom reads.
    m_PercentField->SetValidator(wxFCNumericValidatorEx(&m_Percent, 0.01, 2000.0));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_ToolBox, 0, wxEXPAND | wxALL, 5);
    row->Add(m_Panner, 1, wxEXPAND | wxALL, 5);
    main->Add(row, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new Button2(this, wxID_CANCEL, wxEmptyString), 0, wxALL, 5);
    buttons->Add(new Button2(this, wxID_OK, wxEmptyString), 0, wxALL, 5);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    Centre();
    m_ToolBox->FitInside();
    FitInside();
    SetSizer(main);
    Layout();

    // The buttons and the field sit in the tool box; their command events climb to this dialog,
    // where the generated ids tell them apart.
    Bind(wxEVT_RADIOBUTTON, &ImageMagnifier::OnOneToOne, this, m_OneToOne->GetId());
    Bind(wxEVT_RADIOBUTTON, &ImageMagnifier::OnBestFit, this, m_BestFit->GetId());
    Bind(wxEVT_RADIOBUTTON, &ImageMagnifier::OnUserZoom, this, m_UserZoom->GetId());
    Bind(wxEVT_TEXT, &ImageMagnifier::OnUserZoom, this, m_PercentField->GetId());
    return true;
}

// Needs a created dialog and a frame that is not null, and keeps the bare pointer. The levels are
// loaded before the slider is updated, which looks up its position in them.
bool ImageMagnifier::SetImageFrame(ParameterFrameImage* frame, int image) {
    m_Frame = frame;
    m_Drawer = std::make_shared<ImageDrawer>(frame, image);
    m_Panner->SetDrawer(m_Drawer);
    FillZoomLevels();
    m_Percent = frame->GetStoredZoom() * 100.0;
    // Comes before the text is set, because the handler of the text change looks at the "User
    // Zoom" button.
    UpdateRadios(frame->GetZoom());
    // Raises a text change: with "User Zoom" on, the zoom is applied once more here.
    m_PercentField->SetValue(wxNumericValidator::FormatNumber(m_Percent, 5));
    UpdateSlider();
    return true;
}

// Copies the frame's table and sets labels and limits from its ends: levels from 0.25 to 4 give
// "25.0%" above, "400.0%" below and a field range of 25 to 400. An empty table leaves the former
// labels and limits.
void ImageMagnifier::FillZoomLevels() {
    m_ZoomLevels = m_Frame->GetZoomTable();
    if (m_ZoomLevels.empty())
        return;
    const double lowest = *m_ZoomLevels.begin();
    const double highest = *m_ZoomLevels.rbegin();
    m_UpperLabel->SetLabel(Percent(lowest));
    m_LowerLabel->SetLabel(Percent(highest));
    m_Controller->SetMinimum(lowest * 100.0);
    m_Controller->SetMaximum(highest * 100.0);
    m_PercentField->SetValidator(wxFCNumericValidatorEx(&m_Percent, lowest * 100.0, highest * 100.0));
}

void ImageMagnifier::UpdateSlider() {
    // Positions are indices, so 8 levels give 0 to 7; an empty table gives 0 to 0 instead of an
    // end of -1.
    m_Slider->SetRange(0, std::max(static_cast<int>(m_ZoomLevels.size()) - 1, 0));
    const double zoom = m_Frame->GetZoom();
    // An exact match of doubles: with levels 0.5, 1 and 2 a zoom of 1 gives position 1. A zoom
    // that is not in the table sets no position, and the label still shows the true value.
    const auto found = m_ZoomLevels.find(zoom);
    if (found != m_ZoomLevels.end())
        m_Slider->SetValue(static_cast<int>(std::distance(m_ZoomLevels.begin(), found)));
    UpdateCurrentLabel(zoom);
}

void ImageMagnifier::UpdateCurrentLabel(double zoom) {
    // The number in the system's form whatever the locale: the "%.1f" place takes it as text.
    wxString format = wxGetTranslation("Current %.1f%%");
    // A translation has to keep the "%.1f" and the "%%", which Format turns into one sign: 0.5
    // reads "Current 50.0%" in English.
    format.Replace("%.1f", "%s");
    m_CurrentLabel->SetLabel(wxString::Format(format, wxNumericValidator::FormatNumber(zoom * 100.0, 1)));
    m_ToolBox->Layout();
}

// The first match wins: a zoom of exactly 1 presses "1:1" even when it is also the fitting or the
// stored zoom. A slider level that matches none releases all three.
void ImageMagnifier::UpdateRadios(double zoom) {
    if (zoom == 1.0) {
        m_OneToOne->SetValue(true);
    } else if (zoom == m_Frame->GetFitZoomValue()) {
        m_BestFit->SetValue(true);
    } else if (zoom == m_Frame->GetStoredZoom()) {
        m_UserZoom->SetValue(true);
    } else {
        m_OneToOne->SetValue(false);
        m_BestFit->SetValue(false);
        m_UserZoom->SetValue(false);
    }
}

void ImageMagnifier::RenderPanner() {
    m_Panner->UpdateImage();
    m_Panner->Refresh(true);
}

void ImageMagnifier::OnOneToOne(wxCommandEvent&) {
    // The zoom goes first, since UpdateSlider reads it back from the frame.
    m_Frame->SetZoom(ParameterFrameImage::ScaleTrueSize, 1.0, 0, 0);
    UpdateSlider();
    RenderPanner();
}

void ImageMagnifier::OnBestFit(wxCommandEvent&) {
    m_Frame->SetZoom(ParameterFrameImage::ScaleFit, m_Frame->GetFitZoomValue(), 0, 0);
    UpdateSlider();
    RenderPanner();
}

// Serves both the radio button and each change of the text. Without a frame, or when the
// controller's check fails, the zoom stays as it is; Skip passes the event on in either case.
void ImageMagnifier::OnUserZoom(wxCommandEvent& event) {
    if (m_Frame != nullptr && m_Controller->Check(false) && m_UserZoom->GetValue())
        ApplyUserZoom();
    event.Skip();
}

void ImageMagnifier::ApplyUserZoom() {
    // Fills m_Percent from the field: "150" gives 150 and so a zoom of 1.5.
    m_PercentField->GetValidator()->TransferFromWindow();
    const double zoom = m_Percent / 100.0;
    // Rebuilding can leave the dialog's copy of the levels out of date, so FillZoomLevels has to
    // run before UpdateSlider searches it.
    m_Frame->BuildZoomLevels(zoom);
    m_Frame->SetZoom(ParameterFrameImage::ScaleUserDefined, zoom, 0, 0);
    FillZoomLevels();
    UpdateSlider();
    RenderPanner();
}

void ImageMagnifier::OnSliderScroll(wxScrollEvent& event) {
    // The event table catches scroll events that climb from other children too; those go on
    // unhandled.
    if (event.GetEventObject() != m_Slider) {
        event.Skip();
        return;
    }
    if (m_Frame == nullptr || m_ZoomLevels.empty())
        return;
    const int position = std::clamp(m_Slider->GetValue(), 0, static_cast<int>(m_ZoomLevels.size()) - 1);
    const double level = *std::next(m_ZoomLevels.begin(), position);
    // The point under the pointer keeps its place; with the pointer off the picture, its centre.
    const wxPoint pointer = m_Panner->ScreenToClient(wxGetMousePosition());
    const wxRect picture = m_Panner->GetImageRect();
    double anchorX = picture.width / 2;
    double anchorY = picture.height / 2;
    if (picture.Contains(pointer)) {
        anchorX = pointer.x - picture.x;
        anchorY = pointer.y - picture.y;
    }
    const wxSize client = m_Panner->GetClientSize();
    // Taken before SetZoom, because the scale depends on the frame's current zoom and has to fit
    // the picture the pointer is over. At 1.5 pixels per millimetre, 150 pixels from the picture's
    // edge become 100 millimetres.
    const double scale = m_Drawer->GetFitScale(client.x, client.y);
    if (scale > 0.0) {
        anchorX /= scale;
        anchorY /= scale;
    }
    m_Frame->SetZoom(ParameterFrameImage::ScaleUserDefined, level, anchorX, anchorY);
    RenderPanner();
    UpdateCurrentLabel(level);
    UpdateRadios(level);
}

void ImageMagnifier::OnMouseWheel(wxMouseEvent& event) {
    m_Slider->SetFocus();
    // The suite's slider takes no wheel of its own: each notch is a line towards the top (the
    // smallest level) or the bottom, sent as the slider's own scroll.
    const int notches = event.GetWheelDelta() != 0 ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
    // Whole notches only: 240 / 120 moves two levels, from position 5 to 3, while a turn of 60 /
    // 120 gives 0 and is dropped.
    if (notches == 0)
        return;
    const int before = m_Slider->GetValue();
    m_Slider->SetValue(before - notches);
    // At the end of the range the value does not move, and no scroll is sent.
    if (m_Slider->GetValue() == before)
        return;
    wxScrollEvent scroll(notches > 0 ? wxEVT_SCROLL_LINEUP : wxEVT_SCROLL_LINEDOWN, m_Slider->GetId(),
                         m_Slider->GetValue(), wxVERTICAL);
    // OnSliderScroll compares this object with the slider and would pass the event by without it.
    scroll.SetEventObject(m_Slider);
    m_Slider->GetEventHandler()->ProcessEvent(scroll);
}

} // namespace FcLib
