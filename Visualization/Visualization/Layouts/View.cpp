/*
 * Keeps a view's description, layout and settings, and links the description back to the view from
 * construction until destruction.
 */
#include "Visualization/Layouts/View.h"

View::View(const VisuViewInfo& info, VisuLayout* layout) : m_Info(info), m_Layout(layout) {
    m_Info.SetView(this);
}

View::~View() {
    // The description's body is shared, so another view may have registered in it since; only a
    // reference to this view is cleared.
    if (m_Info.GetView() == this)
        m_Info.SetView(nullptr);
}

VisuViewInfo View::GetViewInfo() const {
    return m_Info;
}

int View::GetPipelineType() const {
    return m_Info.GetPipelineType();
}

VisuLayout* View::GetLayout() const {
    return m_Layout;
}

int View::GetIndex() const {
    return m_Index;
}

void View::SetIndex(int index) {
    if (index == m_Index)
        return;
    m_Index = index;
    IndexChanged.Emit(this, index);
}

bool View::GetFlag() const {
    return m_Flag;
}

void View::SetFlag(bool flag) {
    m_Flag = flag;
    FlagChanged.Emit(this, flag);
}

int View::GetValue() const {
    return m_Value;
}

void View::SetValue(int value) {
    m_Value = value;
    ValueChanged.Emit(this, value);
}
