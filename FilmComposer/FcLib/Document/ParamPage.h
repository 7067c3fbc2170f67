#pragma once

#include <memory>

#include <wx/image.h>

#include "FcLib/Document/ParameterFrame.h"
#include "FcLib/Layout/IUserControl.h"

namespace Quib {
class ItemManager;
}

namespace FcLib {

class DataObjectPool;

// A print page: the frame at the top of a page's frames, and the page the layout editor works on.
// Frozen (state 2) all its frames are its direct children; in an edit state the frames of its top and
// bottom lines sit in a header and a footer container and the image cells between them are edited
// by its item manager. GUI thread only.
class ParameterPage : public ParameterFrame, public Quib::IUserControl {
public:
    // An empty page under the parent (may be null); its image frames take their images from the pool
    // (may be null).
    explicit ParameterPage(DeleterOwner<ParameterFrame>* parent = nullptr, DataObjectPool* pool = nullptr);
    // The page of a template's page element: its attributes, then its frames.
    ParameterPage(const TiXmlElement* node, DataObjectPool* pool, DeleterOwner<ParameterFrame>* parent);
    ~ParameterPage() override;

    void Accept(ParamProcessor& processor) override;
    // The most print pages one of its frames needs, at least 1.
    int GetPageCount() override;
    // 0 and 1 lay the page out for editing (frozen first); 2 freezes it; others do nothing.
    // FCException "Editable and non-editable control on the same line" for a line mixing fixed frames
    // and image cells, "Error encoutered during template parsing" without cells or with cells below
    // the footer.
    void SetState(int state) override;
    // Back to all frames as direct children, no item manager; the watchers are told.
    void ResetState() override;
    // The layout area is the rectangle less 5 on every side; the rectangle is taken only when the
    // cells fit that area (never while frozen). The stamp moves in every case.
    void SetRect(const wxRect& rect) override;

    // Quib::IUserControl
    int Dispatch(int kind, Quib::PanelDecorator* decorator, Quib::ItemRect* item) override;
    wxImage GetImage(int kind, int direction) override;
    Quib::ItemRect* CreateItem(const wxPoint& position, const wxSize& size,
                               const wxSize& referenceSize) override;
    void RemoveItem(Quib::ItemRect* item) override;
    bool CanRemove(Quib::ItemRect* item) override;
    wxRect GetRect() override { return m_ClientRect; }
    using ParameterFrame::GetRect;
    void Refresh() override;
    int OnLayoutChanged() override;

    // The page's own rectangle (the layout area is GetRect).
    wxRect GetPageRect() const { return m_Rect; }
    // Asks the root to remove the page; false for the only page or a page outside a root.
    bool RemovePage();
    // Turns the page by a quarter (width and height exchanged); false, unchanged, when the cells do
    // not fit the turned page.
    bool Rotate();
    void SplitItem(int kind, Quib::ItemRect* cell);
    void ClearLayoutItems();
    void SetSplitMode(int mode);
    Quib::ItemManager* GetItemManager() const { return m_ItemManager.get(); }
    ParameterFrame* GetHeaderContainer() const { return m_Header; }
    ParameterFrame* GetFooterContainer() const { return m_Footer; }
    DataObjectPool* GetPool() const { return m_Pool; }

private:
    void LayoutForEdit(int state);
    ParameterFrame* MakeBand(const wxRect& band, const std::vector<ParameterFrame*>& frames, int state);
    void ResetViews();
    void AnnounceNewFrame();
    ParameterFrame* ChildOf(Quib::ItemRect* item) const;

    std::unique_ptr<Quib::ItemManager> m_ItemManager;
    ParameterFrame* m_PendingFrame = nullptr;
    wxRect m_ClientRect;
    DataObjectPool* m_Pool = nullptr;
    ParameterFrame* m_Header = nullptr;
    ParameterFrame* m_Footer = nullptr;
};

} // namespace FcLib
