/*
 * Lets the user pick frames from a list of thumbnails and choose their arrangement and background
 * colour. CreateControls builds the dialog, then Populate makes one thumbnail per source frame and
 * marks those in the container's frame order. Selection changes arrive at OnSelectionChanged,
 * which rewrites the labels, the OK button's state and m_Selection. Idle events bring the
 * thumbnails up to date one at a time, with m_Cache telling which are already current. Thumbnails
 * are numbered from 1 for the user, while m_Selection and the container's positions count from 0.
 */
#include "FcLib/Windows/ImagesSelector.h"

#include <climits>
#include <set>
#include <stdexcept>
#include <utility>

#include <wx/clrpicker.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/ColourPicker.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Printing/DrawingSettings.h"
#include "FcLib/Printing/PrintProcessor.h"
#include "FcLib/Windows/CommonToolBox.h"
#include "FcLib/Windows/ImageLister.h"
#include "FcLib/Windows/OverlayComposer.h"
#include "FcLib/Windows/ThumbnailImage.h"

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::ColourPicker;
using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

namespace FcLib {

namespace {

// The idle refresh's place among the loaded frames, shared by every frames selection.
unsigned g_IdlePosition = 0;

// A renderer of a frame's annotation objects over a picture of that size, at that scale from that
// origin.
std::unique_ptr<Annotation::wxRenderer> OverlayRenderer(const wxSize& size, double spacingX, double spacingY,
                                                        float scale, const wxPoint& origin) {
    const Annotation::DrawingInfos settings(scale, scale, size.x, size.y, float(spacingX), float(spacingY),
                                            96, 96, 0, nullptr, 3, 1.0f, origin.x, origin.y, true);
    return std::make_unique<Annotation::wxRenderer>(settings);
}

} // namespace

// The container may be null: Populate then makes no thumbnails and OnIdle does nothing. The cache
// must exist before the first idle event, because RefreshThumbnail uses it without a test.
ImagesSelector::ImagesSelector(wxWindow* parent, wxWindowID id, std::shared_ptr<ImageContainer> container,
                               const wxString& title, const wxPoint& position, const wxSize& size,
                               const wxString& name)
    : m_Container(std::move(container)), m_Cache(std::make_unique<PrintImageCache>()) {
    CreateControls(parent, id, title, position, size, name);
}

ImagesSelector::~ImagesSelector() = default;

void ImagesSelector::CreateControls(wxWindow* parent, wxWindowID id, const wxString& title,
                                    const wxPoint& position, const wxSize& size, const wxString& name) {
    // After a failed creation none of the controls is built; the other methods test their control
    // pointers before using them.
    if (!Create(parent, id, title, position, size, NoCover, name))
        return;
    // The dialog's creation colours it through the frame colour's setter.
    m_Background = *wxBLACK;
    if (parent != nullptr) {
        const wxSize client = parent->GetClientSize();
        // Multiplying before dividing keeps the integer arithmetic right: a client width of 1000
        // gives 800, whereas 8 / 10 alone would be 0.
        SetSize(client.x * 8 / 10, client.y * 8 / 10);
        CentreOnParent(wxBOTH);
    }
    // The call is qualified because this class's own SetBackgroundColour only stores the frame
    // colour and updates the picker; it does not colour the dialog.
    ModalDialog::SetBackgroundColour(*wxBLACK);
    SetForegroundColour(*wxWHITE);
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));

    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* heading =
        new StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    heading->SetForegroundColour(*wxWHITE);
    main->Add(heading, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 5);

    m_Lister = new ImageLister(this);
    m_Lister->SetBackgroundColour(*wxBLACK);
    m_Lister->SetSingleColumn(false);
    m_Lister->AddListener(this);
    main->Add(m_Lister, 1, wxALL | wxEXPAND, 5);

    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    auto* frames = new CommonToolBox(this, wxID_ANY, wxGetTranslation("Frames Selection"), true);
    frames->SetForegroundColour(*wxWHITE);
    auto* framesContent = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Art that no provider has leaves the button without that picture (it then shows as a red box).
    const auto art = [](const char* id) {
        const wxImage picture = ControlArt(id);
        return picture.IsOk() ? wxBitmap(picture) : wxNullBitmap;
    };
    // The pressed art also serves as the hover picture.
    const auto pictures = [&art](Button* button, const char* normal, const char* pressed,
                                 const char* disabled) {
        button->SetNormalBitmap(art(normal));
        button->SetHoverBitmap(art(pressed));
        button->SetDisabledBitmap(art(disabled));
    };
    m_SelectAll = new Button(frames, SelectAllId, "Select All");
    pictures(m_SelectAll, "wxART_SELECTALL_16", "wxART_SELECTALL_16_PRESSED", "wxART_SELECTALL_16_DISABLED");
    m_SelectAll->SetToolTip(wxGetTranslation("Select all images"));
    m_UnselectAll = new Button(frames, UnselectAllId, wxGetTranslation("Unselect All"));
    pictures(m_UnselectAll, "wxART_SELECTNONE_16", "wxART_SELECTNONE_16_PRESSED",
             "wxART_SELECTNONE_16_DISABLED");
    m_UnselectAll->SetToolTip(wxGetTranslation("Unselect all images"));
    buttons->Add(m_SelectAll, 0, wxALL, 5);
    buttons->Add(m_UnselectAll, 0, wxALL, 5);
    framesContent->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL);
    auto* chosen = new wxBoxSizer(wxHORIZONTAL);
    auto* chosenCaption = new StaticText(frames, wxID_ANY, wxGetTranslation("Selected image(s): "));
    chosenCaption->SetForegroundColour(*wxWHITE);
    // The texts given here and to the count label are placeholders that Populate and
    // OnSelectionChanged replace.
    m_SelectedLabel =
        new StaticText(frames, wxID_ANY, "1-9", wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    m_SelectedLabel->SetForegroundColour(*wxWHITE);
    m_SelectedLabel->SetToolTip(wxGetTranslation("Complete list of selected images"));
    chosen->Add(chosenCaption, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    chosen->Add(m_SelectedLabel, 1, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    framesContent->Add(chosen, 0, wxEXPAND);
    m_CountLabel = new StaticText(frames, wxID_ANY, "01/25", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL);
    m_CountLabel->SetForegroundColour(*wxWHITE);
    m_CountLabel->SetToolTip(wxGetTranslation("total number of selected images"));
    framesContent->Add(m_CountLabel, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 5);
    frames->AddSizer(framesContent, 1, true);
    boxes->Add(frames, 1, wxALL | wxEXPAND, 5);

    auto* arrangement = new CommonToolBox(this, wxID_ANY, wxGetTranslation("Arrangment"), true);
    arrangement->SetForegroundColour(*wxWHITE);
    auto* arrangementContent = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts a new radio group, which the Custom button below joins by not having the
    // flag. Both carry the same id, so a single event table entry serves the two.
    m_AutoButton = new RadioButton(arrangement, ArrangementId, wxGetTranslation("AutoArrange"),
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_AutoButton->SetForegroundColour(*wxWHITE);
    m_AutoButton->SetValue(true);
    arrangementContent->Add(m_AutoButton, 0, wxALL, 5);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    m_CustomButton = new RadioButton(arrangement, ArrangementId, wxGetTranslation("Custom"));
    m_CustomButton->SetForegroundColour(*wxWHITE);
    m_CustomButton->SetValue(false);
    // Both boxes start with the entries 1 to 4, which stand until SetGrid refills them with its
    // own limits.
    const auto gridBox = [arrangement](const char* tip) {
        auto* box = new BlackComboBox(arrangement, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0x140,
                                      "BlackComboBox");
        box->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
        box->SetCursor(wxCursor(wxCURSOR_HAND));
        box->SetToolTip(wxGetTranslation(tip));
        for (const char* entry : {"1", "2", "3", "4"})
            box->Append(entry);
        return box;
    };
    m_RowBox = gridBox("Choose the number of row");
    m_ColumnBox = gridBox("Choose the number of column");
    custom->Add(m_CustomButton, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    custom->Add(m_RowBox, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    custom->Add(m_ColumnBox, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    arrangementContent->Add(custom, 0);
    auto* colour = new wxBoxSizer(wxHORIZONTAL);
    auto* colourCaption = new StaticText(arrangement, wxID_ANY, wxGetTranslation("Background colour"));
    colourCaption->SetForegroundColour(*wxWHITE);
    m_Picker = new ColourPicker(arrangement, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(40, 20),
                                wxTAB_TRAVERSAL | wxBORDER_SIMPLE);
    m_Picker->SetToolTip(wxGetTranslation("Choose the background colour of the frame"));
    // The picker has to start with the stored colour, because GetBackgroundColour reads the picker
    // back once it exists.
    m_Picker->SetColour(m_Background);
    colour->Add(colourCaption, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    colour->Add(m_Picker, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    arrangementContent->Add(colour, 0);
    arrangement->AddSizer(arrangementContent, 1, true);
    boxes->Add(arrangement, 0, wxALL | wxEXPAND, 5);
    main->Add(boxes, 0, wxEXPAND);

    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString);
    m_Ok = new Button2(this, wxID_OK, wxEmptyString);
    ends->Add(m_Cancel, 0, wxALL, 5);
    ends->Add(m_Ok, 0, wxALL, 5);
    main->Add(ends, 0, wxALIGN_RIGHT);

    m_Picker->Bind(wxEVT_COLOURPICKER_CHANGED, &ImagesSelector::OnColourChanged, this);

    SetSizer(main);
    Layout();
    CentreOnParent(wxBOTH);
    // Checks the right radio button and enables or disables the grid boxes to match; this can only
    // run once all four controls are there.
    SetAutoArrange(m_AutoArrange);
    ApplyPickerBorder();
}

wxWindow* ImagesSelector::GetOkButton() const {
    return m_Ok;
}

void ImagesSelector::UpdateOkButton(bool enable) {
    if (m_Ok != nullptr)
        m_Ok->Enable(enable);
}

// Makes the thumbnails and then takes over the container's frame order as the starting selection.
// Without a lister only the count is set and the selection stays empty; the result is true either
// way.
bool ImagesSelector::Populate() {
    m_Selection.clear();
    m_ThumbnailCount = m_Container != nullptr ? std::max(m_Container->GetSourceFrameCount(), 0) : 0;
    if (m_Lister == nullptr)
        return true;
    for (int k = 1; k <= m_ThumbnailCount; ++k) {
        // The thumbnail is a child of the lister's scrolled window, not of this dialog. It starts
        // with an empty image, which a later idle event replaces.
        auto* item = new ThumbnailImage(m_Lister->GetScrolledWindow(), k);
        item->SetImage(wxImage());
        m_Lister->AddItem(item);
    }
    // Clears the marks first, so that just the frames found in the order below end up selected.
    m_Lister->SelectAll(false);
    // Only the entries the frame order holds: an empty order has none, whatever the frame count says.
    const int entries = m_Container != nullptr ? m_Container->GetFrameCount() : 0;
    for (int i = 0; i < entries; ++i) {
        int frame = -1;
        try {
            frame = m_Container->GetFrameNumber(i);
        } catch (const std::out_of_range&) {
            break;
        }
        // An entry that has no thumbnail is passed over, as marking it would address an item the
        // lister does not have. The frame number counts from 0 and so serves directly as the
        // item's index.
        if (frame >= 0 && frame < m_ThumbnailCount) {
            m_Selection.push_back(frame);
            m_Lister->SetItemSelected(frame, true);
        }
    }
    m_Lister->ArrangeItems(m_ThumbnailCount);
    Refresh();
    if (m_SelectedLabel != nullptr) {
        m_SelectedLabel->SetLabel(wxString::Format("%i-%i", 1, m_ThumbnailCount));
        m_CountLabel->SetLabel(wxString::Format("%i / %i", m_ThumbnailCount, m_ThumbnailCount));
        UpdateOkButton(m_ThumbnailCount != 0);
    }
    return true;
}

// Joins runs of consecutive numbers: 1, 2, 3, 5, 7, 8 gives "1-3 ; 5 ; 7-8". Runs are found only
// in ascending neighbours, so 3, 2, 1 would come out as three single numbers.
wxString ImagesSelector::SelectionText(const std::vector<int>& numbers) {
    if (numbers.empty())
        return wxGetTranslation("No frame selected");
    if (numbers.size() == 1)
        return wxString::Format("%i", numbers.front());
    wxString text;
    size_t start = 0;
    while (start < numbers.size()) {
        size_t end = start;
        // Moves end to the last number of the run that begins at start. Testing end + 1 against
        // the size first keeps the look-ahead inside the vector.
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        // The last group goes without the separator.
        const bool last = end + 1 == numbers.size();
        if (end == start)
            text += wxString::Format(last ? "%i" : "%i ; ", numbers[start]);
        else
            text += wxString::Format(last ? "%i-%i" : "%i-%i ; ", numbers[start], numbers[end]);
        start = end + 1;
    }
    return text;
}

// Takes the complete new selection, not a change to the old one. An empty list disables OK, so the
// dialog cannot be confirmed through that button with nothing chosen.
void ImagesSelector::OnSelectionChanged(std::vector<int> numbers) {
    m_Selection.clear();
    UpdateOkButton(!numbers.empty());
    const wxString text = SelectionText(numbers);
    if (m_SelectedLabel != nullptr)
        m_SelectedLabel->SetLabel(text);
    if (m_CountLabel != nullptr)
        m_CountLabel->SetLabel(wxString::Format("%i / %i ", int(numbers.size()), m_ThumbnailCount));
    // The numbers received count from 1 and the stored ones from 0: 1, 2, 5 becomes 0, 1, 4.
    for (int number : numbers)
        m_Selection.push_back(number - 1);
}

// Sets the colour behind the frames, not that of the dialog, and hands it to the picker so that
// both agree.
bool ImagesSelector::SetBackgroundColour(const wxColour& colour) {
    m_Background = colour;
    if (m_Picker != nullptr) {
        m_Picker->SetColour(colour);
        m_Picker->Refresh();
    }
    return true;
}

// The picker's colour wins once there is a picker, and the stored copy is brought into line with
// it on the way.
wxColour ImagesSelector::GetBackgroundColour() const {
    if (m_Picker != nullptr)
        m_Background = m_Picker->GetColour();
    return m_Background;
}

// Refills both boxes with 1 up to their limits and picks the given values. With rows 2 and maxRows
// 4 the row box holds 1 to 4 and index 1 is selected; a limit of 0 leaves the box empty.
void ImagesSelector::SetGrid(int rows, int columns, int maxRows, int maxColumns) {
    const auto fill = [](BlackComboBox* box, int chosen, int most) {
        if (box == nullptr)
            return;
        box->Clear();
        for (int i = 1; i <= most; ++i)
            box->Append(wxString::Format("%i", i));
        // A choice outside the list leaves the box without one.
        box->SetSelection(chosen >= 1 && chosen <= most ? chosen - 1 : wxNOT_FOUND);
    };
    fill(m_RowBox, rows, maxRows);
    fill(m_ColumnBox, columns, maxColumns);
}

// Reads the grid from the text of the two boxes. On failure the result is false and both outputs
// are 1, even if one of the boxes held a valid number.
bool ImagesSelector::GetGrid(int& rows, int& columns) const {
    rows = 1;
    columns = 1;
    if (m_RowBox == nullptr || m_ColumnBox == nullptr)
        return false;
    // Accepts an optional sign followed by digits only, so "+3" gives 3, while an empty text, a
    // lone sign, "2x" and " 2" are refused. Zero and negative numbers pass and reach the caller as
    // they are.
    const auto whole = [](const wxString& text, int& value) {
        const std::string s = text.utf8_string();
        size_t at = s.size() > 0 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
        if (at == s.size())
            return false;
        for (size_t i = at; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9')
                return false;
        long long parsed = 0;
        try {
            // The digit check above leaves out_of_range as the one parsing error that can occur,
            // for numbers too long even for long long.
            parsed = std::stoll(s);
        } catch (const std::out_of_range&) {
            return false;
        }
        // Numbers that fit long long but not int are refused here; the cast below would otherwise
        // change their value.
        if (parsed < INT_MIN || parsed > INT_MAX)
            return false;
        value = static_cast<int>(parsed);
        return true;
    };
    // Both texts are parsed into locals first, so the outputs change together or not at all.
    int r = 1, c = 1;
    if (!whole(m_RowBox->GetValue(), r) || !whole(m_ColumnBox->GetValue(), c))
        return false;
    rows = r;
    columns = c;
    return true;
}

// The choice is kept even before the controls exist, and CreateControls applies it at its end.
// Testing one button is enough, because CreateControls makes all four controls together. The row
// and column boxes can be used only in the custom arrangement.
void ImagesSelector::SetAutoArrange(bool autoArrange) {
    m_AutoArrange = autoArrange;
    if (m_AutoButton == nullptr)
        return;
    m_AutoButton->SetValue(autoArrange);
    m_CustomButton->SetValue(!autoArrange);
    m_RowBox->Enable(!autoArrange);
    m_ColumnBox->Enable(!autoArrange);
}

void ImagesSelector::OnSelectAll(wxCommandEvent&) {
    if (m_Lister != nullptr)
        m_Lister->SelectAll(true);
}

void ImagesSelector::OnUnselectAll(wxCommandEvent&) {
    if (m_Lister != nullptr)
        m_Lister->SelectAll(false);
}

// Runs for either radio button, so the new mode is read from the AutoArrange button rather than
// from the event.
void ImagesSelector::OnArrangementChanged(wxCommandEvent&) {
    if (m_AutoButton != nullptr)
        SetAutoArrange(m_AutoButton->GetValue());
}

void ImagesSelector::ApplyPickerBorder() {
    if (m_Picker == nullptr)
        return;
    // A white border would vanish against a white colour field, so that one case gets light grey.
    m_Picker->SetBorderColour(m_Background == *wxWHITE ? *wxLIGHT_GREY : *wxWHITE);
}

void ImagesSelector::OnColourChanged(wxCommandEvent&) {
    if (m_Picker == nullptr)
        return;
    // The stored colour must be taken over first, since the border is chosen from it.
    m_Background = m_Picker->GetColour();
    ApplyPickerBorder();
    m_Picker->Refresh();
    Refresh();
}

// Handles at most one frame per idle event, which keeps the dialog responsive while many
// thumbnails are due. Skipping the event lets other idle processing go on.
void ImagesSelector::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (m_Container == nullptr || m_Lister == nullptr)
        return;
    const int loaded = m_Container->GetSourceFrameCount();
    if (loaded <= 0)
        return;
    // The remainder makes the position go round: with 3 frames loaded, a counter of 7 gives
    // position 1. It also keeps the position in range when the number of frames changes between
    // events.
    const int position = static_cast<int>(g_IdlePosition % unsigned(loaded));
    // The counter moves on before the thumbnail test; otherwise it would stay for good at the
    // first frame that has no thumbnail.
    ++g_IdlePosition;
    // Frames loaded after the thumbnails were made have none to bring up to date.
    if (position < m_ThumbnailCount)
        RefreshThumbnail(position);
}

// Renders the frame's picture with its overlay and gives it to the lister, unless the cache
// already holds that version. The callback only collects what is needed from the frame; composing
// the thumbnail happens after it has returned.
void ImagesSelector::RefreshThumbnail(int position) {
    int id = 0, stamp = 0;
    bool made = false;
    wxImage display;
    std::shared_ptr<Annotation::OverlayLayers> overlays;
    double spacingX = 1, spacingY = 1;
    m_Container->ReadFrameAt(position, [&](const ImageData& frame) {
        id = frame.GetId();
        stamp = frame.GetTimeStamp();
        // A cached stamp of 5 leaves a frame stamped 5 alone, and one stamped 6 is rendered again.
        // Returning here leaves made false, which ends the whole method below.
        if (m_Cache->GetStamp(static_cast<uint32_t>(id)) >= stamp)
            return;
        // A frame without a display window shows its samples as they are.
        made = ConvertImageForDisplay(frame, display, frame.GetInfo().m_WindowTool.IsValid());
        // The shared pointer keeps the layers alive for the drawing that follows the callback.
        overlays = frame.GetOverlays();
        // Missing or zero spacing falls back to 1 on both axes, because the scale of the first
        // renderer is 1 / spacingX.
        if (!frame.GetInfo().GetPixelSpacing(spacingX, spacingY) || spacingX == 0 || spacingY == 0)
            spacingX = spacingY = 1;
    });
    // Covers both a thumbnail that is already current and a failed conversion. A failure stores
    // nothing in the cache, so the frame is tried again on the next round.
    if (!made || !display.IsOk())
        return;
    const wxSize size = display.GetSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        // The two renderers differ only in scale: with a spacing of 0.5 this one draws at 2.0 and
        // the next at 1.0. The composer gets them as raw pointers, so they are declared before it
        // and outlive it.
        std::unique_ptr<Annotation::wxRenderer> baked =
            OverlayRenderer(size, spacingX, spacingY, float(1.0 / spacingX), wxPoint(0, 0));
        std::unique_ptr<Annotation::wxRenderer> live =
            OverlayRenderer(size, spacingX, spacingY, 1.0f, wxPoint(0, 0));
        OverlayComposer composer(*wxBLUE_BRUSH);
        composer.SetBitmap(wxBitmap(display));
        if (overlays != nullptr) {
            // The frame number is the one layer a thumbnail shows.
            if (DrawOverlayObjects(*baked, 1, overlays.get(), {-6}))
                composer.AddRenderer(baked.get(), 1);
            if (DrawOverlayObjects(*live, 0, overlays.get(), {-6}))
                composer.AddRenderer(live.get(), 0);
        }
        composer.Compose(size, wxPoint(0, 0), 1.0f);
        composer.Draw(dc, wxRect(0, 0, size.x, size.y));
        // The bitmap has to be released from the DC before its pixels are read below; the inner
        // block also ends the DC's life by then.
        dc.SelectObject(wxNullBitmap);
    }
    const wxImage thumbnail = bitmap.ConvertToImage();
    m_Lister->SetItemImage(position, thumbnail);
    // Storing the stamp along with the picture is what makes later rounds skip this frame until
    // its stamp rises.
    m_Cache->Store(static_cast<uint32_t>(id), stamp, thumbnail);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ImagesSelector, VantelGUIFramework::Advanced::ModalDialog)
    EVT_BUTTON(ImagesSelector::SelectAllId, ImagesSelector::OnSelectAll)
    EVT_BUTTON(ImagesSelector::UnselectAllId, ImagesSelector::OnUnselectAll)
    EVT_RADIOBUTTON(ImagesSelector::ArrangementId, ImagesSelector::OnArrangementChanged)
    EVT_IDLE(ImagesSelector::OnIdle)
wxEND_EVENT_TABLE()

} // namespace FcLib
