#pragma once

#include <memory>
#include <vector>

#include <wx/colour.h>

#include "FcLib/Windows/IThumbnailListener.h"
#include "Windows/ModalDialog.h"

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button;
class Button2;
class ColourPicker;
class RadioButton;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace FcLib {

class CommonToolBox;
class ImageContainer;
class ImageLister;
class PrintImageCache;

// The frames selection of an image frame: one numbered thumbnail per loaded frame of an image, the
// frames chosen by clicks (the gallery's selection) or all at once, the choice written in short
// ("1-3 ; 5 ; 7-8" and "6 / 10 "), the arrangement (automatic, or a grid of rows and columns up to the
// frame's largest) and the background colour. OK is enabled while a frame is chosen. While it shows,
// each idle event brings one thumbnail up to date in turn: a frame whose change stamp moved past the
// one its thumbnail was drawn from is drawn again with its overlays, an unchanged one is left; frames
// loaded after the thumbnails were made have none and are passed over. Constructed hidden, populated,
// given the frame's colour and grid, shown modally, read, destroyed. GUI thread only.
class ImagesSelector : public VantelGUIFramework::Advanced::ModalDialog, public IThumbnailListener {
public:
    // Ids of the Select All and Unselect All buttons and of both arrangement buttons.
    enum : int { SelectAllId = 17100, UnselectAllId = 17101, ArrangementId = 17102 };

    // With a parent the dialog takes 80 % of the parent's client size, centred on it.
    ImagesSelector(wxWindow* parent, wxWindowID id, std::shared_ptr<ImageContainer> container,
                   const wxString& title, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxSize(300, 300), const wxString& name = "ImagesSelector");
    ~ImagesSelector() override;

    // The thumbnails of the loaded frames, those of the container's frame order selected.
    bool Populate();
    int GetThumbnailCount() const { return m_ThumbnailCount; }
    // The frame's background colour (the dialog itself stays black).
    bool SetBackgroundColour(const wxColour& colour) override;
    wxColour GetBackgroundColour() const;
    // The row and column boxes list 1 .. the maxima, the rows and columns chosen (none for 0).
    void SetGrid(int rows, int columns, int maxRows, int maxColumns);
    // False unless both boxes show whole numbers.
    bool GetGrid(int& rows, int& columns) const;
    void SetAutoArrange(bool autoArrange);
    bool IsAutoArrange() const { return m_AutoArrange; }
    // The positions of the frames chosen (0-based), in the gallery's order.
    std::vector<int> GetSelectedFrames() const { return m_Selection; }

    void OnSelectionChanged(std::vector<int> numbers) override;

    // The text of a choice of (1-based, increasing) frame numbers.
    static wxString SelectionText(const std::vector<int>& numbers);

    ImageLister* GetLister() const { return m_Lister; }
    VantelGUIFramework::Basics::StaticText* GetSelectedLabel() const { return m_SelectedLabel; }
    VantelGUIFramework::Basics::StaticText* GetCountLabel() const { return m_CountLabel; }
    VantelGUIFramework::Basics::RadioButton* GetAutoArrangeButton() const { return m_AutoButton; }
    VantelGUIFramework::Basics::RadioButton* GetCustomButton() const { return m_CustomButton; }
    VantelGUIFramework::Basics::BlackComboBox* GetRowBox() const { return m_RowBox; }
    VantelGUIFramework::Basics::BlackComboBox* GetColumnBox() const { return m_ColumnBox; }
    VantelGUIFramework::Basics::ColourPicker* GetPicker() const { return m_Picker; }
    wxWindow* GetOkButton() const;

protected:
    virtual void OnSelectAll(wxCommandEvent& event);
    virtual void OnUnselectAll(wxCommandEvent& event);
    virtual void OnArrangementChanged(wxCommandEvent& event);
    virtual void OnColourChanged(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

private:

    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                        const wxSize& size, const wxString& name);
    void UpdateOkButton(bool enable);
    void ApplyPickerBorder();
    // Draws the thumbnail of the loaded frame at that position again if its frame changed.
    void RefreshThumbnail(int position);

    std::shared_ptr<ImageContainer> m_Container;
    int m_ThumbnailCount = 0;
    std::vector<int> m_Selection;
    bool m_AutoArrange = false;
    mutable wxColour m_Background = *wxBLACK;
    ImageLister* m_Lister = nullptr;
    VantelGUIFramework::Basics::StaticText* m_SelectedLabel = nullptr;
    VantelGUIFramework::Basics::StaticText* m_CountLabel = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_Picker = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_AutoButton = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_CustomButton = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_RowBox = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_ColumnBox = nullptr;
    VantelGUIFramework::Basics::Button* m_SelectAll = nullptr;
    VantelGUIFramework::Basics::Button* m_UnselectAll = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    std::unique_ptr<PrintImageCache> m_Cache;

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
