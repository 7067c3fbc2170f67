/*
 * Turns the elements a stream reads into a tree, using two stacks kept in the target data set: one
 * of open sequences, one of open items. An opening event pushes, its delimitation pops, and a
 * plain element goes to the item on top, or to the target when no item is open. A false answer
 * makes the stream stop reading.
 */
#include "DicomFile/DicomDataSetFillCallback.h"

#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetSequenceElement.h"

#include <new>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataSetFillCallback::DicomDataSetFillCallback(DicomDataSet* target) : m_Target(target) {
    // The stacks hold borrowed pointers, so those left from an earlier read must go before new
    // elements arrive.
    if (m_Target) {
        m_Target->SequenceStack().clear();
        m_Target->ItemStack().clear();
    }
}

bool DicomDataSetFillCallback::OnElement(DicomDataSetElement& element, DicomDataStream&) {
    if (!m_Target)
        return false;
    auto& sequences = m_Target->SequenceStack();
    auto& items = m_Target->ItemStack();
    DicomDataSet* current = items.empty() ? m_Target : items.back();
    switch (element.Kind) {
    case 0: {
        if (!current)
            return false;
        std::unique_ptr<DicomDataSetElement> stored(new (std::nothrow) DicomDataSetElement());
        if (!stored)
            return false;
        stored->TakeFrom(element);
        // Insert refuses a tag already present, so a duplicate within one data set ends the read.
        return current->Insert(stored);
    }
    case 1: {
        if (!current || sequences.size() >= DicomDataStream::MaxNesting)
            return false;
        std::unique_ptr<DicomDataSetElement> stored(new (std::nothrow) DicomDataSetSequenceElement());
        if (!stored)
            return false;
        // The typed pointer is taken before Insert, which takes ownership away from stored.
        auto* sequence = static_cast<DicomDataSetSequenceElement*>(stored.get());
        stored->TakeFrom(element);
        if (!current->Insert(stored))
            return false;
        sequences.push_back(sequence);
        return true;
    }
    case 2: {
        if (element.Fragment) {
            // A fragment of pixel data: its delimitation pops this placeholder.
            items.push_back(nullptr);
            return true;
        }
        if (sequences.empty())
            return false;
        DicomDataSet* item = sequences.back()->AddItem();
        if (!item)
            return false;
        item->ItemOffset = element.Position;
        items.push_back(item);
        return true;
    }
    case 3:
        // The end of encapsulated pixel data pops nothing, because its start came as a plain
        // element and pushed no sequence.
        if (element.Fragment)
            return true;
        if (sequences.empty())
            return false;
        sequences.pop_back();
        return true;
    case 4:
        if (items.empty())
            return false;
        items.pop_back();
        return true;
    default:
        return true;
    }
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
