#pragma once

#include <memory>
#include <vector>

#include <wx/image.h>

#include "FcLib/Controls/CtrlControl.h"
#include "FcLib/Controls/IFunctor.h"

class wxMemoryDC;

namespace FcLib {

class CtrlButton;
class CtrlList;

// The command of a list's head: a click on it does nothing, the list opens on hovering.
class HeadFunctor : public IFunctor {
public:
    void Execute() override {}
};

// The command of a list item: the caller's command (owned) and what choosing the item does to the list.
class ListFunctorBase : public IFunctor {
public:
    ListFunctorBase(CtrlList* list, int index, std::shared_ptr<IFunctor> inner)
        : m_List(list), m_Index(index), m_Inner(std::move(inner)) {}
    bool IsEnabled() override { return m_Inner == nullptr || m_Inner->IsEnabled(); }
    // Brings the list in line with the item once it is added.
    virtual void Sync() {}
    const std::shared_ptr<IFunctor>& GetInner() const { return m_Inner; }

protected:
    CtrlList* m_List;
    int m_Index;
    std::shared_ptr<IFunctor> m_Inner;
};

// Single choice: runs the command, shows the item in the head and closes the list.
class ListFunctor : public ListFunctorBase {
public:
    using ListFunctorBase::ListFunctorBase;
    void Execute() override;
    // A checked item is the list's choice from the start.
    void Sync() override;
};

// Toggle: runs the command and flips the item's highlight; the list stays open.
class ListFunctorMulti : public ListFunctorBase {
public:
    using ListFunctorBase::ListFunctorBase;
    void Execute() override;
};

class ListFunctorFactory {
public:
    virtual std::shared_ptr<ListFunctorBase> Create(CtrlList* list, int index, std::shared_ptr<IFunctor> inner) = 0;
    virtual ~ListFunctorFactory() = default;
};

class ListFunctorFactorySimple : public ListFunctorFactory {
public:
    std::shared_ptr<ListFunctorBase> Create(CtrlList* list, int index, std::shared_ptr<IFunctor> inner) override {
        return std::make_shared<ListFunctor>(list, index, std::move(inner));
    }
};

class ListFunctorFactoryMulti : public ListFunctorFactory {
public:
    std::shared_ptr<ListFunctorBase> Create(CtrlList* list, int index, std::shared_ptr<IFunctor> inner) override {
        return std::make_shared<ListFunctorMulti>(list, index, std::move(inner));
    }
};

// A drop-down list of a tool bar: a head button showing the current choice and, while the pointer is
// over the list (active), the column of its item buttons under the head, flush left and without gaps.
// The items are the list's children, in the order they were added; each holds the caller's command in
// a wrapper that decides what choosing it does to the list. A toggle list (made with a head picture)
// flips an item's highlight on each choice; a single-choice list (made without) shows the chosen
// item's picture in its head and closes. GUI thread only.
class CtrlList : public CtrlControl {
public:
    // A toggle list whose head shows the picture.
    CtrlList(CtrlFrame* parent, const wxImage& image);
    // A single-choice list, its head empty (0 x 0) until an item is chosen.
    explicit CtrlList(CtrlFrame* parent);
    ~CtrlList() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitList(*this); }
    // The list's rectangle moved up and left by as much as it passes the bottom and right edges of the
    // outermost control (the stored place does not change).
    wxRect GetRect() const override;
    // Opens the list.
    bool Activate() override;
    // Closes it.
    bool Deactivate() override;
    // Closed: the list where its rectangle holds the point. Open: the item under it, else the list in
    // the head or below it; beside the head nothing, so that the space there stays transparent.
    CtrlFrame* HitTest(const wxPoint& point) override;
    // The head's size, open or not: what a tool box places the list by.
    wxSize GetSize() const override;

    // A new item button with the command and its three pictures (checked, unchecked, active).
    CtrlButton* AddButton(std::shared_ptr<IFunctor> command, const wxImage& first, const wxImage& second,
                          const wxImage& third);
    // The same with the pictures of ComposeItemImages and a label that names the item.
    CtrlButton* AddItem(std::shared_ptr<IFunctor> command, const std::vector<wxImage>& images,
                        const wxString& label);
    // A ready control under the items, flush left.
    void AddItem(CtrlFrame* item);
    // Deletes every item; the head keeps its picture.
    void ClearItems();
    void UpdateHead();
    void Open();
    void Close();
    // The head takes the item's picture (std::out_of_range outside the items).
    void Select(int index);
    // Child at the index (std::out_of_range outside the items).
    CtrlButton* GetItem(int index) const;
    // Runs the item's command as choosing it does; false for an index outside the items.
    bool ChooseItem(size_t index);
    // Whether the item's command is checked.
    bool IsItemTicked(size_t index) const;

    CtrlButton* GetButton() const { return m_Head; }
    wxPoint GetButtonPosition() const { return wxPoint(0, 0); }
    bool IsOpen() const { return m_Open; }
    bool IsSingleChoice() const { return m_SingleChoice; }
    int GetExpandedWidth() const { return m_ExpandedWidth; }
    int GetExpandedHeight() const { return m_ExpandedHeight; }

private:
    int m_ExpandedHeight = 0;
    std::unique_ptr<ListFunctorFactory> m_Factory;
    CtrlButton* m_Head = nullptr;
    bool m_Open = false;
    bool m_SingleChoice;
    int m_ExpandedWidth = 0;
};

// The three pictures of a menu item (checked, unchecked, active), each tick width + text width + 6
// wide and as high as the tick: the label at (2, 0) in white beside the tick at the right end, in grey
// beside the unticked mark, in white alone; on black. The caller sets the context's font; the text
// width is the widest label of the menu. All three are empty when a picture cannot be made.
std::vector<wxImage> ComposeItemImages(wxMemoryDC& dc, const wxImage& tick, const wxImage& tickOff, int textWidth,
                                       const wxString& label);

} // namespace FcLib
