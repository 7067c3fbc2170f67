#pragma once

#include "VisuCore/Events/InputEventHandler.h"
#include "VisuCore/Events/Updatable.h"

#include <memory>

class Manipulator2D;

// The private part of a 2D manipulator; each concrete manipulator derives its own from it and hands it
// to the base. It knows its owner and whether an interaction (a drag) is running.
class Manipulator2DPimpl : public VisuObject {
public:
    Manipulator2DPimpl();
    ~Manipulator2DPimpl() override;

    Manipulator2D* owner = nullptr;
    bool interacting = false;
};

// The base of the input tools that work inside one 2D view (plane, box and surface manipulators, the
// pixel read-out, zoom and pan): an input handler of the view's dispatcher that consumes nothing unless
// a subclass says so, a lazily updated object, and the start and end of a user's interaction reported
// once each. Destroying it takes its handler out of the dispatcher and disconnects the receivers of its
// signals; a manipulator destroyed during a drag reports no end. GUI thread only.
class Manipulator2D : public VisuUtils::Updatable, public Visualization::Core::InputEventHandler {
public:
    // Takes the private part, which must not be null, and becomes its owner.
    explicit Manipulator2D(Manipulator2DPimpl* pimpl);
    ~Manipulator2D() override;

    // Idle to interacting, emitting InteractionStarted; nothing while interacting. Without arguments, so
    // that any change signal of a drag can be connected to it.
    void StartInteraction();
    // Interacting to idle, emitting InteractionEnded; nothing while idle.
    void EndInteraction();
    bool IsInteracting() const;

    VisuSignal<> InteractionStarted;
    VisuSignal<> InteractionEnded;

protected:
    Manipulator2DPimpl* GetManipulatorPimpl() const { return m_Pimpl.get(); }

private:
    // Declared after the signals: goes first.
    std::unique_ptr<Manipulator2DPimpl> m_Pimpl;
};
