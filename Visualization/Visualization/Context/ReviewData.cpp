/*
 * Finds out whether the review's annotations or window changed since the stored snapshot. Describe
 * flattens the present state into plain values, TakeSnapshot stores them, and ChangeSinceSnapshot
 * compares a fresh description with the stored one without replacing it.
 */
#include "Visualization/Context/ReviewData.h"

#include "VisuCore/Geometry/Vector2d.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Layouts/LayoutObjectsSource.h"

#include <cmath>

namespace {

// A move of 0.01 is a change even when the subtraction rounds it a hair below.
constexpr double WindowTolerance = 0.01 - 1e-9;

} // namespace

ReviewData::ReviewData() : objects(IGraphicObjectSet::Create()) {
    levelWidth.SetOwnerId(1);
    if (objects != nullptr)
        objects->SetOwnerKey(1);
}

// Runs before the members are destroyed, so Forget still receives the address of a living set.
ReviewData::~ReviewData() {
    LayoutObjectsSource::Instance().Forget(objects.get());
}

ReviewData::Snapshot ReviewData::Describe() const {
    Snapshot state;
    state.level = levelWidth.GetLevel();
    state.width = levelWidth.GetWidth();
    // Without an object set the lists stay empty, and only level and width can tell a change.
    if (objects == nullptr)
        return state;
    // One text per image in collection order, so a different number of images counts as a change
    // too.
    for (const VisuImageContainer& image : images)
        state.objects.push_back(
            objects->SerializeImageObjects(image.GetViewType(), image.GetStackPosition()));
    for (const auto& description : objects->GetObjectDescriptions()) {
        if (const auto* measure = dynamic_cast<const CMeasureObjectContainer*>(description.get())) {
            state.measures.push_back(*measure);
            // The tag goes on the copy just added; the set's own description keeps its value.
            state.measures.back().objectSet = 1;
        } else if (const auto* note = dynamic_cast<const CNoteObjectContainer*>(description.get())) {
            state.notes.push_back(*note);
            state.notes.back().objectSet = 1;
        }
    }
    return state;
}

void ReviewData::TakeSnapshot() {
    snapshot = Describe();
}

std::optional<ReviewData::Snapshot> ReviewData::ChangeSinceSnapshot() const {
    Snapshot state = Describe();
    const bool changed = !IsEqualSequence(state.measures, snapshot.measures) ||
                         !IsEqualSequence(state.notes, snapshot.notes) || state.objects != snapshot.objects ||
                         WindowMoved(state, snapshot);
    if (!changed)
        return std::nullopt;
    return state;
}

// One of the two values is enough: a level going from 40 to 40.005 has not moved, one going from
// 40 to 40.01 has.
bool ReviewData::WindowMoved(const Snapshot& one, const Snapshot& other) {
    return std::fabs(one.level - other.level) >= WindowTolerance ||
           std::fabs(one.width - other.width) >= WindowTolerance;
}

bool ReviewData::ChangedSinceSnapshot() const {
    return ChangeSinceSnapshot().has_value();
}
