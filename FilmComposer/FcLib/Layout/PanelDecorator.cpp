#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

namespace {

// The decorator that holds the pointer; GUI thread only, so unguarded.
PanelDecorator* g_Active = nullptr;

} // namespace

PanelDecorator::PanelDecorator(IUserControl* userControl) : m_UserControl(userControl) {}

PanelDecorator::~PanelDecorator() {
    if (g_Active == this)
        g_Active = nullptr;
}

IUserControl* PanelDecorator::GetUserControl() const {
    return m_UserControl;
}

bool PanelDecorator::IsActive() const {
    return g_Active == this;
}

void PanelDecorator::Activate() {
    g_Active = this;
}

void PanelDecorator::ResetActive() {
    g_Active = nullptr;
}

PanelDecorator* PanelDecorator::GetActive() {
    return g_Active;
}

} // namespace Quib
