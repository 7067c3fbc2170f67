/*
 * Stands in for the gallery's window so that a test can read back what the controller drew. Rows
 * live in a vector and a row's index is its position, so a removal moves the later rows down by
 * one. Counters and a log record the calls.
 */
#pragma once

#include "App/Gallery/IView.h"

#include <vector>

namespace GalleryTest {

// Rows as a list of bitmaps and captions; refuses the removal of the rows it is told to.
class FakeView : public Gallery::GUI::IView {
public:
    wxColour GetBackgroundColour() const override { return *wxBLACK; }
    int GetItemCount() override { return static_cast<int>(rows.size()); }
    bool DeleteAllItems() override {
        rows.clear();
        return true;
    }
    int AddItem(const wxBitmap& bitmap, const wxString& caption) override {
        rows.push_back({bitmap, caption});
        return GetItemCount() - 1;
    }
    bool RemoveItem(int index) override {
        // Logged before the checks, so refused removals appear too.
        removed.push_back(index);
        if (veto || index < 0 || index >= GetItemCount())
            return false;
        rows.erase(rows.begin() + index);
        return true;
    }
    bool SetItemBitmap(int index, const wxBitmap& bitmap, const wxString& caption) override {
        if (index < 0 || index >= GetItemCount())
            return false;
        rows[static_cast<std::size_t>(index)] = {bitmap, caption};
        // Counts only redraws of existing rows; AddItem leaves it alone.
        ++refreshes;
        return true;
    }
    bool Clear() override {
        ++clears;
        return DeleteAllItems();
    }
    struct Row {
        wxBitmap bitmap;
        wxString caption;
    };
    std::vector<Row> rows;
    std::vector<int> removed;
    // While set, RemoveItem refuses every row, but Clear still empties the list.
    bool veto = false;
    int refreshes = 0;
    int clears = 0;
};

} // namespace GalleryTest
