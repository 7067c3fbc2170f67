#pragma once

#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

class CtrlPage;
class ParameterPage;

// The remove button of a page's tool bar: the document drops the page unless it is its last one. The
// page's controls, this command's button among them, go with the page.
class RemovePageFunctor : public IFunctor {
public:
    RemovePageFunctor(ParameterPage* page, CtrlPage* control) : m_Page(page), m_Control(control) {}
    void Execute() override;

private:
    ParameterPage* m_Page;
    CtrlPage* m_Control;
};

// The turn button: width and height of the page exchanged, when its cells fit the turned page.
class RotatePageBy90 : public IFunctor {
public:
    RotatePageBy90(ParameterPage* page, CtrlPage* control) : m_Page(page), m_Control(control) {}
    void Execute() override;

private:
    ParameterPage* m_Page;
    CtrlPage* m_Control;
};

} // namespace FcLib
