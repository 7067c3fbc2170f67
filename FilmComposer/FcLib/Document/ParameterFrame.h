#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "FcLib/Document/FC_Container.h"
#include "FcLib/Layout/ItemRect.h"

class TiXmlElement;

namespace FcLib {

// A frame of a print page, and the base of the page itself: its rectangle in whole millimetres,
// relative to its parent's origin, its background colour, its number in the template, whether the user
// may edit it, the edit state of the page on screen and its child frames, which it owns and lays out
// again when its width changes. Lives on the GUI thread.
class ParameterFrame : public FC_Container<ParameterFrame, ParameterFrame>, public Quib::ItemRect {
public:
    // Edit states: 2 is "not being edited"; pages use 0 and 1 while they are edited.
    enum { StateNotEdited = 2 };

    // A frame of no size under the parent (may be null), taking its change queue and text defaults.
    explicit ParameterFrame(DeleterOwner<ParameterFrame>* parent = nullptr);
    ParameterFrame(DeleterOwner<ParameterFrame>* parent, const wxSize& size);
    // Unlinks itself from its parent (its watchers are told), then deletes its children.
    ~ParameterFrame() override;

    void Accept(ParamProcessor& processor) override;
    virtual void SetBackgroundColour(const wxColour& colour);
    // Index -1, white background, rectangle (0, 0, 0, 0).
    virtual void ResetDefaults();
    // Print pages the frame needs.
    virtual int GetPageCount();
    // Stores the state in the frame and every frame below it.
    virtual void SetState(int state);
    // Returns the frame and every frame below it to "not being edited".
    virtual void ResetState();

    // Lays the children out again for the new width (keeping their horizontal proportions, text
    // frames cut where they would overlap others or pass the right edge), then takes the rectangle.
    void SetRect(const wxRect& rect) override;
    wxRect GetRect() const override { return m_Rect; }
    // Width 30; height the smaller of the frame's and of the children's extent from the origin.
    wxSize GetMinSize() const override;
    wxRealPoint GetPointerPosition() const override { return m_PointerPos; }
    // The layout decorators are shown while the frame is being edited.
    bool IsEditable() const override { return m_State != StateNotEdited; }

    // Moves the frame under a new parent (may be null), keeping its place on the page when the old
    // parent is a frame; its watchers are told it left. The caller appends it to the new parent.
    void SetParent(DeleterOwner<ParameterFrame>* parent);
    DeleterOwner<ParameterFrame>* GetParent() const { return m_Parent; }
    // Tells the parent, up to the root, that a frame below changed.
    void OnChildChanged(ParameterFrame* child) override;

    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    int GetState() const { return m_State; }
    bool IsModeEditable() const { return m_ModeEditable; }
    void SetModeEditable(bool editable) { m_ModeEditable = editable; }
    const wxColour& GetBackgroundColour() const { return m_BackgroundColour; }
    void SetPointerPos(const wxRealPoint& position) { m_PointerPos = position; }
    // Stores the rectangle without laying anything out again and without touching the stamp.
    void SetRectFields(int x, int y, int width, int height);

    // Reads the frame element's attributes (index, place, "modeEditable", background); a frame without
    // x and w takes the parent's width, one without y sits at the parent's bottom, or its top with
    // "alignment" "top", where the parent size is given. Resets the frame first; nothing for null.
    bool ReadFrameAttributes(const TiXmlElement* node, const wxSize& parentSize);

protected:
    int m_Index = -1;
    bool m_ModeEditable = true;
    wxColour m_BackgroundColour;
    wxRect m_Rect;
    int m_State = StateNotEdited;
    DeleterOwner<ParameterFrame>* m_Parent = nullptr;
    wxRealPoint m_PointerPos;

private:
    void TakeParentLinks();
};

// Template names and words compared without regard to case; false when either is null.
bool SameWordIgnoringCase(const char* a, const char* b);

// "#" and the colour's alpha, red, green and blue as two upper-case hexadecimal digits each.
std::string ColourText(const wxColour& colour);

// A size (w, h) fitted into a box (W, H) keeping its proportions: (W, W / a) when a = w / h would make
// it wider than the box, else (a H, H).
void FitKeepingAspect(double width, double height, double boxWidth, double boxHeight, double& fittedWidth,
                      double& fittedHeight);
// The same, each part cut toward zero.
wxSize FitKeepingAspect(const wxSize& size, const wxSize& box);

} // namespace FcLib
