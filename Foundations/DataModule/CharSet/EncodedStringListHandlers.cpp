/*
 * Does the work per segment for the list's operations: adding it to a target list, or converting
 * it and adding it to one growing text. The join handlers convert their separator once, in the
 * constructor, and call AppendSeparator before adding a piece, since that call looks at whether
 * the result already holds something. GetResult then labels the gathered text with its encoding.
 */
#include "CharSet/EncodedStringListHandlers.h"

namespace Orvane::DataModule {

bool CallbackHandlerAppend::Handle(const EncodedString& segment) {
    m_Target.m_Segments.push_back(segment);
    return true;
}

bool CallbackHandlerPrepend::Handle(const EncodedString& segment) {
    m_Target.m_Segments.push_front(segment);
    return true;
}

bool CallbackHandlerConvertTo::Handle(const EncodedString& segment) {
    m_Target.PushBack(segment.ConvertTo(m_Encoding));
    return true;
}

CallbackHandlerJoinUTF8::CallbackHandlerJoinUTF8(const EncodedString& separator) {
    m_Separator = separator.ToUtf8String();
}

bool CallbackHandlerJoinUTF8::Handle(const EncodedString& segment) {
    AppendSeparator();
    m_Result += segment.ToUtf8String();
    return true;
}

EncodedString CallbackHandlerJoinUTF8::GetResult() {
    return EncodedString(m_Result, Encoding::UTF8);
}

CallbackHandlerJoinTo::CallbackHandlerJoinTo(const EncodedString& separator, StringEncoding target)
    : m_Target(target) {
    m_Separator = separator.ConvertTo(target).GetText();
}

bool CallbackHandlerJoinTo::Handle(const EncodedString& segment) {
    AppendSeparator();
    EncodedString converted;
    const bool converts = segment.ConvertTo(m_Target, converted);
    m_Result += converted.GetText();
    return converts;
}

EncodedString CallbackHandlerJoinTo::GetResult() {
    return EncodedString(m_Result, m_Target);
}

CallbackHandlerJoinWide::CallbackHandlerJoinWide(const EncodedString& separator, bool nativeByteOrder,
                                                 StringEncoding encoding, std::u16string byteOrderMark)
    : m_NativeByteOrder(nativeByteOrder), m_Encoding(encoding), m_ByteOrderMark(std::move(byteOrderMark)) {
    m_Separator = Converted(separator);
    // Without native order a non-empty converted text begins with a mark. The separator's is cut
    // off here, or it would land in the middle of the joined text.
    if (!m_NativeByteOrder && !m_Separator.empty()) {
        m_Separator.erase(0, m_ByteOrderMark.size());
    }
}

std::u16string CallbackHandlerJoinWide::Converted(const EncodedString& text) const {
    return text.ConvertTo(m_Encoding).ToWide();
}

bool CallbackHandlerJoinWide::Handle(const EncodedString& segment) {
    AppendSeparator();
    std::u16string text = Converted(segment);
    // The first piece with content keeps its mark and later ones lose theirs: mark A and mark B
    // with separator "-" join to mark A-B. An empty piece leaves m_First set, so it cannot use up
    // the one mark.
    if (!m_NativeByteOrder && !text.empty()) {
        if (!m_First) {
            text.erase(0, m_ByteOrderMark.size());
        }
        m_First = false;
    }
    m_Result += text;
    return true;
}

EncodedString CallbackHandlerJoinWide::GetResult() {
    if (m_NativeByteOrder) {
        // Changes m_Result itself, so a second call would put in a second mark. With nothing
        // joined, the text is the mark alone.
        m_Result.insert(0, m_ByteOrderMark);
    }
    return EncodedString(m_Result, m_Encoding);
}

} // namespace Orvane::DataModule
