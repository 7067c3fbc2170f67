/*
 * Builds the input tools of one 2D list and ties their lifetime to the list's Destroyed signal
 * instead of to the set that made them. The constructor hands each tool to a heap holder connected
 * to that signal and keeps only a plain pointer to it in the private part. The private part
 * connects to the same signal last, so it clears those pointers after the holders have deleted the
 * tools. A set made without a list has no private part, so the methods that use it test for that
 * first.
 */
#include "Visualization/Layouts/View2DManipulators.h"

#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DObjectsManipulator.h"
#include "Visualization/Layouts/View2DPixelInfo.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"
#include "Visualization/Layouts/View2DTransformation.h"

namespace {

// Holds one tool of the list and deletes it, and itself, when the list announces its destruction: the
// order of these holders' connections is the order in which the tools go.
template <class Tool>
class GoesWithList : public VisuObject {
public:
    GoesWithList(View2DList& list, std::unique_ptr<Tool> tool) : m_Tool(std::move(tool)) {
        list.Destroyed.Connect(this, &GoesWithList::Release);
    }
    // Deleting itself is allowed because KeepUntilListGoes makes every holder with new; m_Tool
    // goes with the holder. Nothing may use a member after this statement.
    void Release() { delete this; }

private:
    std::unique_ptr<Tool> m_Tool;
};

template <class Tool>
Tool* KeepUntilListGoes(View2DList& list, std::unique_ptr<Tool> tool) {
    // Read before the move, which leaves the unique pointer null.
    Tool* raw = tool.get();
    // The holder's address is not kept: its connection to the list is what ends it.
    new GoesWithList<Tool>(list, std::move(tool));
    return raw;
}

} // namespace

class View2DManipulators::Pimpl : public VisuObject {
public:
    Pimpl(View2DManipulators* o, View2DList* l) : owner(o), list(l) {}

    // A brightness drag holds the list and its synchronised lists in interaction state 1.
    void OnTransformationStarted() { SetStates(1); }
    void OnTransformationEnded() { SetStates(0); }
    void SetStates(int state) {
        // Null once the list has gone, so a late signal from a drag does nothing.
        if (list == nullptr)
            return;
        list->SetInteractionState(state);
        for (View2DList* other : list->GetSyncLists())
            other->SetInteractionState(state);
    }
    // The tools have gone with the list.
    void OnListDestroyed() {
        // The holders connected earlier have already deleted the tools, so the pointers are only
        // overwritten here, not followed.
        transformation = nullptr;
        slicerManipulators = nullptr;
        objectsManipulator = nullptr;
        pixelInfo = nullptr;
        list = nullptr;
    }

    View2DManipulators* owner;
    View2DList* list;
    View2DTransformation* transformation = nullptr;
    // Stays null for a stack kind, as objectsManipulator does for the review kind.
    View2DSlicerManipulators* slicerManipulators = nullptr;
    View2DObjectsManipulator* objectsManipulator = nullptr;
    View2DPixelInfo* pixelInfo = nullptr;
};

// The order of creation is also the order of deletion, because each KeepUntilListGoes call makes
// the next connection to Destroyed.
View2DManipulators::View2DManipulators(View2DList* list, int pipelineType, int layoutType) {
    if (list == nullptr)
        return;
    m_Pimpl = std::make_unique<Pimpl>(this, list);
    Pimpl& p = *m_Pimpl;

    p.transformation = KeepUntilListGoes(*list, std::make_unique<View2DTransformation>(list));
    p.transformation->InteractionStarted.Connect(&p, &Pimpl::OnTransformationStarted);
    p.transformation->InteractionEnded.Connect(&p, &Pimpl::OnTransformationEnded);

    if (!list->IsStackKind())
        p.slicerManipulators = KeepUntilListGoes(*list, std::make_unique<View2DSlicerManipulators>(list));

    if (list->GetKind() != View2DList::ReviewKind) {
        p.objectsManipulator =
            KeepUntilListGoes(*list, std::make_unique<View2DObjectsManipulator>(list, pipelineType, layoutType));
        // Connected straight to the tool, which passes the list's new state on to its
        // representation driver.
        list->InteractionStateChanged.Connect(p.objectsManipulator, &View2DObjectsManipulator::OnInteractionStateChanged);
    }

    p.pixelInfo = KeepUntilListGoes(*list, std::make_unique<View2DPixelInfo>(list));
    VisuObserver& observer = VisuObserver::Instance();
    p.pixelInfo->ValueShown.Connect(&observer, &VisuObserver::ForwardPixelValue);
    p.pixelInfo->NoValue.Connect(&observer, &VisuObserver::ForwardNoPixelValue);

    // Has to remain the last connection to Destroyed made here: a tool connected after it would
    // still be alive when its pointer is cleared.
    list->Destroyed.Connect(&p, &Pimpl::OnListDestroyed);
}

// Defined here, where Pimpl is a complete type, as std::unique_ptr needs for deleting it.
View2DManipulators::~View2DManipulators() = default;

void View2DManipulators::OnViewActiveChanged(bool active) {
    if (m_Pimpl == nullptr || m_Pimpl->slicerManipulators == nullptr)
        return;
    // The cast picks out the crop boxes; the other manipulators keep their visibility.
    for (SlicerManipulator2D* manipulator : m_Pimpl->slicerManipulators->GetManipulators())
        if (auto* box = dynamic_cast<SlicerManipulator2DBox*>(manipulator))
            box->SetVisible(active);
}

void View2DManipulators::CopySharedRangeToLocalizer() {
    if (m_Pimpl == nullptr || m_Pimpl->slicerManipulators == nullptr || m_Pimpl->list == nullptr ||
        m_Pimpl->list->GetKind() != View2DList::ReviewKind)
        return;
    // The values are read from the cut planes at the moment of the call; a later change there
    // needs another call.
    const CutPlanes& cutPlanes = CutPlanes::Instance();
    m_Pimpl->slicerManipulators->SetLocalizerRange(cutPlanes.GetSharedRangeMin(), cutPlanes.GetSharedRangeMax());
}

// This getter and the three below lend the pointer: callers must neither delete it nor keep it
// beyond the list.
View2DTransformation* View2DManipulators::GetTransformation() const {
    return m_Pimpl != nullptr ? m_Pimpl->transformation : nullptr;
}

View2DSlicerManipulators* View2DManipulators::GetSlicerManipulators() const {
    return m_Pimpl != nullptr ? m_Pimpl->slicerManipulators : nullptr;
}

View2DObjectsManipulator* View2DManipulators::GetObjectsManipulator() const {
    return m_Pimpl != nullptr ? m_Pimpl->objectsManipulator : nullptr;
}

View2DPixelInfo* View2DManipulators::GetPixelInfo() const {
    return m_Pimpl != nullptr ? m_Pimpl->pixelInfo : nullptr;
}
