#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <memory>

namespace VisuUtils {

// Base of the objects that recompute lazily. A change only flags the object; the work happens later in
// two phases, data (DoUpdate) then rendering (DoRender), when a driver asks the top of a tree of
// updatables to update and render. AddDependency links the tree: the news that work is waiting travels
// up through UpdateNeeded and RenderNeeded, the order to do it down through Update and Render, a
// node's own work always before its dependants'. GUI thread only, like the signals it uses.
class Updatable : public VisuObject {
public:
    Updatable();
    ~Updatable() override;

    // Flags this object's data for DoUpdate (and, with auto-render, its rendering for DoRender). Each
    // phase is announced once, on the change from nothing pending to pending.
    void Modified();
    void RenderModified();
    // Runs this object's DoUpdate when dirty, then the dependants' Update in the order they were added;
    // with auto-render, work done while no render is pending asks for one. Nothing when no update is
    // pending. An exception from DoUpdate passes through with the flags left
    // set.
    void Update();
    void Render();

    void SetAutoRender(bool autoRender);
    bool IsAutoRender() const;
    bool IsUpdatePending() const;
    bool IsRenderPending() const;

    // Makes `other` a dependant of this object: its pending work makes this one pending, and this
    // object's Update and Render run its own. Nothing for null.
    void AddDependency(Updatable* other);
    void RemoveDependency(Updatable* other);

    // Emitted with this object as sender when an update (a render) becomes pending.
    VisuSignal<> UpdateNeeded;
    VisuSignal<> RenderNeeded;

protected:
    virtual void DoUpdate();
    virtual void DoRender();

private:
    class Pimpl;
    // Declared after the signals: destroyed first, cutting the dependants' Update and Render.
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace VisuUtils
