#pragma once

#include <memory>
#include <vector>

#include <wx/image.h>

#include "FcLib/Controls/CtrlControl.h"
#include "FcLib/Controls/IFunctor.h"

class wxDC;

namespace FcLib {

class CtrlButton;

// A drop-down list of a tool bar: a button showing its picture and, while the list is open (active),
// a box of items under it. Each item holds a command, run when the item is chosen, and is drawn ticked
// while the command is enabled. The list owns its items and their commands.
class CtrlList : public CtrlControl {
public:
    struct Item {
        std::shared_ptr<IFunctor> command;
        // Unticked, ticked and chosen.
        std::vector<wxImage> images;
        wxString label;
    };

    CtrlList(CtrlFrame* parent, const wxImage& image);
    ~CtrlList() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitList(*this); }
    // The button's place and size; with the items' box under it while open.
    wxRect GetRect() const override;
    // Opens the list.
    bool Activate() override;
    // Closes it.
    bool Deactivate() override;
    // The list itself where its rectangle holds the point.
    CtrlFrame* HitTest(const wxPoint& point) override;
    virtual wxSize GetSize() const { return GetRect().GetSize(); }

    void AddItem(std::shared_ptr<IFunctor> command, const std::vector<wxImage>& images,
                 const wxString& label);
    void ClearItems();
    // Runs the item's command; false for an index outside the items.
    bool ChooseItem(size_t index);
    bool IsItemTicked(size_t index) const;
    const std::vector<Item>& GetItems() const { return m_Items; }
    CtrlButton* GetButton() const { return m_Button; }
    wxPoint GetButtonPosition() const { return m_ButtonPosition; }
    bool IsOpen() const { return m_Open; }

private:
    wxSize ItemSize() const;

    CtrlButton* m_Button = nullptr;
    wxPoint m_ButtonPosition{0, 0};
    bool m_Open = false;
    std::vector<Item> m_Items;
};

// The three pictures of one list item (unticked, ticked, chosen): the tick picture and the label in a
// text area of the given width, drawn with the context's font and background mode.
std::vector<wxImage> MakeListItemImages(wxDC& dc, const wxImage& tick, const wxImage& untick, int width,
                                        const wxString& label);

} // namespace FcLib
