#pragma once

#include <string>
#include <vector>

#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

class CtrlImage;
class IImagesSelector;
class ParameterFrameImage;

// The commands of an image control's tool bar. Each holds what it acts on (not owned).

// A footer item of the frame (by its text type): ticked while shown; toggled, with a message when the
// frame has no room for it.
class AddRemoveFooterItems : public IFunctor {
public:
    AddRemoveFooterItems(ParameterFrameImage* frame, int textType, CtrlImage* control)
        : m_Frame(frame), m_TextType(textType), m_Control(control) {}
    bool IsEnabled() override;
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
    int m_TextType;
    CtrlImage* m_Control;
};

// An entry of the frame's overlay table (by its key): ticked while shown; shown or hidden in turn.
class ChangeOverlays : public IFunctor {
public:
    ChangeOverlays(ParameterFrameImage* frame, std::string entry)
        : m_Frame(frame), m_Entry(std::move(entry)) {}
    bool IsEnabled() override;
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
    std::string m_Entry;
};

// A layer group of the frame by name: ticked while visible; shown or hidden in turn.
class LayerVisibilityChanger : public IFunctor {
public:
    LayerVisibilityChanger(ParameterFrameImage* frame, std::string name)
        : m_Frame(frame), m_Name(std::move(name)) {}
    bool IsEnabled() override;
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
    std::string m_Name;
};

// An image type: ticked while it is the frame's; makes it the frame's.
class ChangeImageType : public IFunctor {
public:
    ChangeImageType(ParameterFrameImage* frame, int code) : m_Frame(frame), m_Code(code) {}
    bool IsEnabled() override;
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
    int m_Code;
};

// Every image back to the first image's stored window, or to the full range of its bits without one.
class ResetBrightnessContrast : public IFunctor {
public:
    explicit ResetBrightnessContrast(ParameterFrameImage* frame) : m_Frame(frame) {}
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
};

// The image selection dialog over the frame's images, always shown; its choice becomes the frame's
// selection.
class ImSelFunctor : public IFunctor {
public:
    explicit ImSelFunctor(ParameterFrameImage* frame) : m_Frame(frame) {}
    void Execute() override;

private:
    ParameterFrameImage* m_Frame;
};

// A logo picture file chosen by the user becomes the frame's image.
class BrowseLogo : public IFunctor {
public:
    explicit BrowseLogo(CtrlImage* control) : m_Control(control) {}
    void Execute() override;

private:
    CtrlImage* m_Control;
};

// The images chosen in a prepared selector for the frame: none without images, the one image of a
// container of one unless forced, else the dialog's choice (its grid or automatic layout and its
// colour given to the frame on OK; nothing on cancel).
std::vector<int> RunImagesSelector(ParameterFrameImage* frame, IImagesSelector& selector, bool force);

} // namespace FcLib
