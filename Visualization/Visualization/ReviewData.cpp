/*
 * Keeps a copy of the review's measures, notes and window, and later tells whether the present
 * state differs from it. Taking the copy and comparing with it both go through Describe, so both
 * sides are filtered and tagged alike. Until a first snapshot is taken, the comparison runs
 * against empty lists and a window of 0 and 0.
 */
#include "Visualization/ReviewData.h"

#include "Visualization/IGraphicObjectSet.h"

#include <cmath>

namespace {

// A move of 0.01 is a change even when the subtraction rounds it a hair below.
constexpr double WindowTolerance = 0.01 - 1e-9;

// Position counts: the lists A, B and B, A have equal sizes but differ at index 0. Two empty lists
// are the same.
template <class Description>
bool SameSequence(const std::vector<Description>& a, const std::vector<Description>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!IsEqual(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

ReviewData::ReviewData() : objects(IGraphicObjectSet::Create()) {
    levelWidth.SetOwnerId(1);
    // Create may give no set; Describe then leaves both lists empty.
    if (objects != nullptr)
        objects->SetOwnerKey(1);
}

ReviewData::~ReviewData() = default;

void ReviewData::Describe(std::vector<CMeasureObjectContainer>& measures,
                          std::vector<CNoteObjectContainer>& notes) const {
    measures.clear();
    notes.clear();
    if (objects == nullptr)
        return;
    for (const auto& description : objects->GetObjectDescriptions()) {
        // Descriptions of other types are passed over, so a change in one of them does not count
        // as a change since the snapshot.
        if (const auto* measure = dynamic_cast<const CMeasureObjectContainer*>(description.get())) {
            measures.push_back(*measure);
            // The tag goes on the copy in the caller's list, not on the description the object set
            // returned.
            measures.back().objectSet = 1;
        } else if (const auto* note = dynamic_cast<const CNoteObjectContainer*>(description.get())) {
            notes.push_back(*note);
            notes.back().objectSet = 1;
        }
    }
}

void ReviewData::TakeSnapshot() {
    Describe(snapshotMeasures, snapshotNotes);
    snapshotLevel = levelWidth.GetLevel();
    snapshotWidth = levelWidth.GetWidth();
}

bool ReviewData::ChangedSinceSnapshot() const {
    std::vector<CMeasureObjectContainer> measures;
    std::vector<CNoteObjectContainer> notes;
    Describe(measures, notes);
    return !SameSequence(measures, snapshotMeasures) || !SameSequence(notes, snapshotNotes) ||
           std::fabs(levelWidth.GetLevel() - snapshotLevel) >= WindowTolerance ||
           std::fabs(levelWidth.GetWidth() - snapshotWidth) >= WindowTolerance;
}
