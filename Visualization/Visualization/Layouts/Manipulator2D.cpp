#include "Visualization/Layouts/Manipulator2D.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Events/InputEventDispatcher.h"

Manipulator2DPimpl::Manipulator2DPimpl() = default;

Manipulator2DPimpl::~Manipulator2DPimpl() = default;

Manipulator2D::Manipulator2D(Manipulator2DPimpl* pimpl) : m_Pimpl(pimpl) {
    if (m_Pimpl == nullptr)
        throw Visualization::VisuNullPointerException();
    m_Pimpl->owner = this;
}

Manipulator2D::~Manipulator2D() {
    // The handler base, destroyed after this body, leaves its dispatcher; stop receiving now already,
    // since the derived parts are gone.
    if (Visualization::Core::InputEventDispatcher* dispatcher = GetDispatcher())
        dispatcher->RemoveHandler(this);
}

void Manipulator2D::StartInteraction() {
    if (m_Pimpl->interacting)
        return;
    m_Pimpl->interacting = true;
    InteractionStarted.Emit(this);
}

void Manipulator2D::EndInteraction() {
    if (!m_Pimpl->interacting)
        return;
    m_Pimpl->interacting = false;
    InteractionEnded.Emit(this);
}

bool Manipulator2D::IsInteracting() const {
    return m_Pimpl->interacting;
}
