// The state words of an object and of a kind, with the signal that announces each real change.
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Visualization::GraphicObjects;

class ChangeCounter : public VisuObject {
public:
    void OnChanged() {
        ++count;
        sender = GetSender();
    }
    int count = 0;
    VisuObject* sender = nullptr;
};

// Bits of the word: visible 1, selected (object) or creating (kind) 2, manipulated or editing 4.
template <class State> struct StateRow {
    const char* what;
    std::uint32_t before;
    std::function<void(State&)> change;
    std::uint32_t after;
    int signals;
};

// Each row's change applied to a state holding its starting word: the word after it, the signals the
// state sent, and the three bits as their getters (IsVisible, then `second` and `third`) tell them.
template <class State, std::size_t N>
void ExpectRows(const StateRow<State> (&rows)[N], bool (State::*second)() const, bool (State::*third)() const) {
    for (const StateRow<State>& row : rows) {
        State state;
        state.SetFlags(row.before);
        ChangeCounter counter;
        state.StateChanged.Connect(&counter, &ChangeCounter::OnChanged);
        row.change(state);
        EXPECT_EQ(state.GetFlags(), row.after) << row.what;
        EXPECT_EQ(counter.count, row.signals) << row.what;
        if (row.signals > 0) {
            EXPECT_EQ(counter.sender, &state) << row.what;
        }
        EXPECT_EQ(state.IsVisible(), (row.after & 1) != 0) << row.what;
        EXPECT_EQ((state.*second)(), (row.after & 2) != 0) << row.what;
        EXPECT_EQ((state.*third)(), (row.after & 4) != 0) << row.what;
    }
}

TEST(ObjectStates, EachSetterKeepsTheOtherBitsAndNeverLeavesAHiddenObjectSelected) {
    const StateRow<ObjectState> rows[] = {
        {"selecting a hidden object", 0, [](ObjectState& s) { s.SetSelected(true); }, 0, 0},
        {"selecting a hidden manipulated object", 4, [](ObjectState& s) { s.SetSelected(true); }, 4, 0},
        {"hiding a selected object clears both bits at once", 3, [](ObjectState& s) { s.SetVisible(false); },
         0, 1},
        {"showing it again does not reselect", 0, [](ObjectState& s) { s.SetVisible(true); }, 1, 1},
        {"hiding keeps manipulation", 7, [](ObjectState& s) { s.SetVisible(false); }, 4, 1},
        {"selecting a shown object", 1, [](ObjectState& s) { s.SetSelected(true); }, 3, 1},
        {"manipulating keeps visible and selected", 3, [](ObjectState& s) { s.SetManipulated(true); }, 7, 1},
        {"releasing keeps visible and selected", 7, [](ObjectState& s) { s.SetManipulated(false); }, 3, 1},
        {"unselecting keeps manipulation", 7, [](ObjectState& s) { s.SetSelected(false); }, 5, 1},
        {"the combined setter drops a selection given while hidden", 0,
         [](ObjectState& s) { s.SetState(false, true, true); }, 4, 1},
        {"showing a shown object", 1, [](ObjectState& s) { s.SetVisible(true); }, 1, 0},
        {"an equal word", 5, [](ObjectState& s) { s.SetFlags(5); }, 5, 0},
    };
    ExpectRows(rows, &ObjectState::IsSelected, &ObjectState::IsManipulated);
}

TEST(TypeStates, TheThreeBitsOfAKindDoNotDependOnEachOther) {
    const StateRow<TypeState> rows[] = {
        {"a hidden kind can be creating", 0, [](TypeState& s) { s.SetCreating(true); }, 2, 1},
        {"a hidden kind can be editing", 0, [](TypeState& s) { s.SetEditing(true); }, 4, 1},
        {"hiding keeps creating and editing", 7, [](TypeState& s) { s.SetVisible(false); }, 6, 1},
        {"showing keeps them", 6, [](TypeState& s) { s.SetVisible(true); }, 7, 1},
        {"stopping creation keeps visible and editing", 7, [](TypeState& s) { s.SetCreating(false); }, 5, 1},
        {"the combined setter stores the flags unchanged", 0,
         [](TypeState& s) { s.SetState(false, true, true); }, 6, 1},
        {"creating again", 2, [](TypeState& s) { s.SetCreating(true); }, 2, 0},
    };
    ExpectRows(rows, &TypeState::IsCreating, &TypeState::IsEditing);
}

TEST(ObjectStates, ANewObjectIsHiddenAndManipulatesNoItem) {
    ObjectState state;
    EXPECT_EQ(state.GetFlags(), 0u);
    EXPECT_EQ(state.GetItemId(), -1);
    ChangeCounter counter;
    state.StateChanged.Connect(&counter, &ChangeCounter::OnChanged);
    state.SetItemId(3);
    EXPECT_EQ(state.GetItemId(), 3);
    EXPECT_EQ(counter.count, 0) << "the item is no part of the word";
    EXPECT_EQ(TypeState().GetFlags(), 0u);
}

TEST(ObjectStates, AnObjectIsDrawnWhenVisibleAndItsKindIsShownOrItIsSelected) {
    struct Row {
        bool visible;
        bool selected;
        bool kindVisible;
        bool drawn;
    };
    const Row rows[] = {{true, false, true, true},   {true, false, false, false}, {true, true, false, true},
                        {true, true, true, true},    {false, false, true, false}, {false, true, true, false},
                        {false, true, false, false}, {false, false, false, false}};
    for (const Row& row : rows) {
        ObjectState object;
        object.SetState(row.visible, row.selected, false);
        TypeState kind;
        kind.SetVisible(row.kindVisible);
        EXPECT_EQ(object.IsDisplayable(kind), row.drawn) << row.visible << row.selected << row.kindVisible;
    }
}

TEST(StateWords, OneBitIsSetOrClearedAlone) {
    EXPECT_EQ(StateBase::WithBit(0, 2, true), 4u);
    EXPECT_EQ(StateBase::WithBit(7, 1, false), 5u);
    EXPECT_EQ(StateBase::WithBit(5, 0, true), 5u);
}

} // namespace
