#pragma once

#include <map>
#include <memory>
#include <string>

namespace Visualization::GraphicObjects {

// The caption numbers of the notes of one collection: the last number given per layout type (a
// LayoutType row). Copies share the counters, so that a collection obtained from a document numbers
// notes with the document's counters. GUI thread only.
class ViewLabelGenerator {
public:
    // No counter.
    ViewLabelGenerator();
    ViewLabelGenerator(const ViewLabelGenerator& other);
    ViewLabelGenerator& operator=(const ViewLabelGenerator& other);
    virtual ~ViewLabelGenerator();

    // The counter of the layout type becomes the label's leading integer (1 when the label does not
    // begin with one) unless it is already larger; an absent counter is made with it.
    void Reserve(const std::string& label, int layoutType);
    // The next number of the layout type (1 for a new counter), as text. A counter at the largest
    // integer stays there.
    std::string Next(int layoutType);
    // Numbering of the layout type starts again at 1.
    void Clear(int layoutType);
    // Whether the layout type has a counter, and its value (0 without).
    bool HasCounter(int layoutType) const;
    int GetCounter(int layoutType) const;
    // The other generator's counters replace these (in the body these copies share).
    void TakeCounters(const ViewLabelGenerator& other);

    // The leading decimal integer of a label (after blanks, with a sign); `fallback` when it begins
    // with none. Values beyond the integer range are limited to it.
    static int LeadingNumber(const std::string& label, int fallback);

private:
    std::shared_ptr<std::map<int, int>> m_Counters;
};

} // namespace Visualization::GraphicObjects
