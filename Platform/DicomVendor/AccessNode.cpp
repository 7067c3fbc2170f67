/*
 * Builds and edits the tree of data sets, items and elements, and reads element values either from
 * a node's own bytes or from the toolkit element that still refers to the source file. Each child
 * keeps a link to its parent and its index there, so every insertion or removal ends by
 * renumbering the children behind it. Elements stay sorted by tag, which the binary searches rely
 * on. The file is held by the root alone, so nodes below reach it by walking up.
 */
#include "AccessNode.h"

#include <dcmtk/dcmdata/dcelem.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcistrmf.h>

#include <algorithm>
#include <cstring>

#include "DeflatedDataSet.h"

namespace DicomVendor {

// Defined here because the header only forward-declares the types behind the unique_ptr members,
// and destroying those needs the complete types.
SourceFile::SourceFile() = default;
SourceFile::~SourceFile() = default;

bool ReadSourceValue(DcmElement& source, std::uint32_t length, std::vector<std::uint8_t>& value) {
    constexpr std::uint32_t Chunk = 1u << 20;
    value.clear();
    for (std::uint32_t done = 0; done < length;) {
        // A length of 2,500,000 is read as two chunks of 1,048,576 bytes and a last one of
        // 402,848; since done is below length here, the subtraction cannot wrap.
        const std::uint32_t count = std::min(Chunk, length - done);
        value.resize(std::size_t(done) + count);
        if (source.getPartialValue(value.data() + done, done, count).bad()) {
            value.clear();
            return false;
        }
        done += count;
    }
    return true;
}

std::int64_t OffsetInFile(const DcmElement& element) {
    const DcmInputStreamFactory* factory = element.getInputStream();
    // The ident check is what makes the downcast below valid: other kinds of stream factory have
    // no such file offset.
    if (factory == nullptr || factory->ident() != DFT_DcmInputFileStreamFactory)
        return -1;
    return static_cast<const DcmInputFileStreamFactory*>(factory)->getOffset();
}

} // namespace DicomVendor

DcAccNodeTag::DcAccNodeTag(Kind nodeKind) : kind(nodeKind) {}

DcAccNodeTag::DcAccNodeTag(std::uint16_t tagGroup, std::uint16_t tagElement, int valueRepresentation)
    : kind(Kind::Element), group(tagGroup), element(tagElement), vr(valueRepresentation) {}

DcAccNodeTag::~DcAccNodeTag() {
    // Children go before the file whose elements their values refer to; iteratively, so that long
    // chains of nested items do not exhaust the stack.
    std::vector<std::unique_ptr<DcAccNodeTag>> pending;
    pending.swap(children);
    while (!pending.empty()) {
        std::unique_ptr<DcAccNodeTag> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children)
            pending.push_back(std::move(child));
        // Only moved-out null pointers are left here, so the node's own destructor finds nothing
        // to descend into when it goes at the end of this pass.
        node->children.clear();
    }
}

DcAccNodeTag* DcAccNodeTag::First() const {
    return children.empty() ? nullptr : children.front().get();
}

// Uses the stored position instead of searching the parent, so it is right only while positions
// match the indexes in children. A root has no next node.
DcAccNodeTag* DcAccNodeTag::Next() const {
    if (parent == nullptr || position + 1 >= parent->children.size())
        return nullptr;
    return parent->children[position + 1].get();
}

DcAccNodeTag* DcAccNodeTag::Root() {
    DcAccNodeTag* node = this;
    while (node->parent != nullptr)
        node = node->parent;
    return node;
}

DicomVendor::SourceFile* DcAccNodeTag::File() {
    return Root()->file.get();
}

// Group and element are joined into one key, so that (7FE0,0010) compares as 0x7FE00010; this is
// the order InsertElement keeps.
DcAccNodeTag* DcAccNodeTag::Find(std::uint16_t findGroup, std::uint16_t findElement) const {
    if (!HoldsElements())
        return nullptr;
    const std::uint32_t tag = (std::uint32_t(findGroup) << 16) | findElement;
    const auto found =
        std::lower_bound(children.begin(), children.end(), tag,
                         [](const std::unique_ptr<DcAccNodeTag>& child, std::uint32_t wanted) {
                             return ((std::uint32_t(child->group) << 16) | child->element) < wanted;
                         });
    // The search stops at the first tag that is not smaller, which may be a larger one, so the
    // match still has to be checked.
    if (found == children.end() || (*found)->group != findGroup || (*found)->element != findElement)
        return nullptr;
    return found->get();
}

// Takes ownership in every case: a refused child is destroyed when the parameter goes. With
// 0x00100010 and 0x00100030 present, 0x00100020 goes in at index 1 and the later element moves to
// 2.
DcAccNodeTag* DcAccNodeTag::InsertElement(std::unique_ptr<DcAccNodeTag> child) {
    if (!HoldsElements() || !child || child->kind != Kind::Element || Find(child->group, child->element))
        return nullptr;
    const std::uint32_t tag = (std::uint32_t(child->group) << 16) | child->element;
    const auto at = std::upper_bound(children.begin(), children.end(), tag,
                                     [](std::uint32_t wanted, const std::unique_ptr<DcAccNodeTag>& node) {
                                         return wanted < ((std::uint32_t(node->group) << 16) | node->element);
                                     });
    child->parent = this;
    DcAccNodeTag* placed = child.get();
    // The index is taken before the insertion, which can invalidate the iterator.
    const std::size_t index = static_cast<std::size_t>(at - children.begin());
    children.insert(at, std::move(child));
    Renumber(index);
    return placed;
}

// Accepts a data set or a detached item and turns it into an item of this sequence. If it was a
// root with a file of its own, that file is released here, so values still referring to it must
// have been copied into the nodes beforehand.
DcAccNodeTag* DcAccNodeTag::AppendItem(std::unique_ptr<DcAccNodeTag> item, bool atHead) {
    if (!IsSequence() || !item || item->kind == Kind::Element || item->parent != nullptr)
        return nullptr;
    item->kind = Kind::Item;
    item->parent = this;
    // An item belongs to the file of its sequence.
    item->file.reset();
    DcAccNodeTag* placed = item.get();
    if (atHead) {
        children.insert(children.begin(), std::move(item));
        Renumber(0);
    } else {
        children.push_back(std::move(item));
        Renumber(children.size() - 1);
    }
    return placed;
}

// The parent link and the stored position must both lead back to this child before anything moves.
// The detached subtree becomes a tree of its own without a file, while its source pointers stay as
// they were, so the old root's file must outlive their use.
std::unique_ptr<DcAccNodeTag> DcAccNodeTag::Take(DcAccNodeTag* child) {
    if (child == nullptr || child->parent != this || child->position >= children.size() ||
        children[child->position].get() != child)
        return nullptr;
    std::unique_ptr<DcAccNodeTag> taken = std::move(children[child->position]);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(child->position));
    // The child is still alive in taken, so its position can be read. Taking index 1 of four moves
    // the former 2 and 3 to 1 and 2.
    Renumber(child->position);
    taken->parent = nullptr;
    return taken;
}

void DcAccNodeTag::Renumber(std::size_t from) {
    for (std::size_t i = from; i < children.size(); ++i)
        children[i]->position = i;
}

std::uint32_t DcAccNodeTag::Length() const {
    if (kind != Kind::Element)
        return 0;
    if (IsSequence() || encapsulated)
        return 0xFFFFFFFFu;
    // A source element takes precedence over bytes, here as in ReadValue and LoadValue.
    if (source != nullptr)
        return source->getLength();
    return static_cast<std::uint32_t>(bytes.size());
}

bool DcAccNodeTag::ReadValue(void* buffer, std::uint32_t offset, std::uint32_t count) {
    if (kind != Kind::Element || IsSequence() || encapsulated)
        return false;
    // Summed in 64 bits: offset 0xFFFFFFF0 with count 0x20 would wrap to 0x10 in 32 bits and pass
    // the range check.
    const std::uint64_t end = std::uint64_t(offset) + count;
    if (end > Length())
        return false;
    // An empty read succeeds even at the very end of the value, without touching the buffer or the
    // file.
    if (count == 0)
        return true;
    if (source != nullptr)
        return source->getPartialValue(buffer, offset, count).good();
    std::memcpy(buffer, bytes.data() + offset, count);
    return true;
}

// Replaces whatever value the node had. A null pointer gives an empty value whatever the length
// says, and clearing source is what makes the new bytes count.
void DcAccNodeTag::SetValue(const void* value, std::uint32_t length) {
    const auto* first = static_cast<const std::uint8_t*>(value);
    bytes.assign(first, first + (first != nullptr ? length : 0));
    source = nullptr;
    encapsulated = false;
    fragments.clear();
}

// Hands out a copy and leaves the node as it is: a value in the file is read again on each call.
bool DcAccNodeTag::LoadValue(std::vector<std::uint8_t>& value) {
    value.clear();
    if (source == nullptr) {
        value = bytes;
        return true;
    }
    return DicomVendor::ReadSourceValue(*source, Length(), value);
}
