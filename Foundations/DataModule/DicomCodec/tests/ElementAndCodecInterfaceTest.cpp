/*
 * Checks what callers may expect of a data element and its codec before any real conversion takes
 * place. NeutralElement pairs the element base class with the plain base codec, which shows the
 * default answers. The other cases lay the own back end's view over a stored element and look at
 * character sets, dumps, display texts and the choice of attribute and VR. A view and its codec
 * copy some of what they are bound to, so several cases change the source afterwards and check
 * which side follows.
 */
#include "CodecTestElement.h"

#include "DicomCodec/DicomDataElementCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace CodecTest;
namespace VR = ValueRepresentation;
namespace VM = ValueMultiplicity;
using Id = DicomAttributeId;

// An element of a back end that converts nothing: the interface's own answers.
class NeutralElement : public DicomDataElement {
public:
    using DicomDataElement::DicomDataElement;
    // Written out so that m_Codec is built by its own initializer with the new element's address.
    // A member-wise copy would take over a codec that was made for the other element.
    NeutralElement(const NeutralElement& other) : DicomDataElement(other) {}
    DicomDataElementCodec& GetCodec() override { return m_Codec; }
    const DicomDataElementCodec& GetCodec() const override { return m_Codec; }

private:
    // Members are built after the base class, so the codec is handed an element whose base part is
    // already complete.
    DicomDataElementCodec m_Codec{this};
};

TEST(ElementCodecInterface, ABackEndThatConvertsNothingGivesNullValuesAndNoError) {
    NeutralElement element(Id::PatientsName);
    const DicomDataElementCodec& codec = element.GetCodec();
    EXPECT_TRUE(codec.DecodeDouble().IsNull());
    EXPECT_TRUE(codec.DecodeModality().IsNull());
    EXPECT_TRUE(codec.DecodeDoubleList().GetValues().empty());
    EXPECT_EQ(codec.DecodeText(), "");

    // Two null UIDs must be told apart from real ones by IsNull, since comparing their values
    // never finds them equal here.
    const UIDDataType first = codec.DecodeUID();
    const UIDDataType second = codec.DecodeUID();
    EXPECT_TRUE(first.IsNull());
    EXPECT_NE(first.GetValue(), second.GetValue()) << "a null UID's default is a new UID each time";

    // The character sets are the exception among the null answers: one entry, the default
    // repertoire, is there even when nothing was decoded.
    const MultiCharSetDataType sets = codec.DecodeCharSets();
    ASSERT_EQ(sets.Count(), 1u);
    EXPECT_EQ(sets.ValueAt(0), CharSet::DefaultRepertoire);
}

TEST(ElementCodecInterface, BindingCopiesTheElementsCharacterSets) {
    TestElement element(Id::PatientsName, VR::PN, VM::_1, std::string(), MultiCharSetDataType(CharSet::ISO_IR_192));
    EXPECT_EQ(element.Codec().GetCharSets().ValueAt(0), CharSet::ISO_IR_192);
    // Only the view's field changes here. Text encoded from now on would still be written in the
    // set the codec was bound with.
    element.View().SpecificCharacterSet = MultiCharSetDataType(CharSet::ISO_IR_100);
    EXPECT_EQ(element.Codec().GetCharSets().ValueAt(0), CharSet::ISO_IR_192) << "the copy is taken at binding";
}

TEST(DataElement, StartsAsTheUnknownAttributeWithNothingFound) {
    // Built without an attribute: Id 0 and Position -1 stand for nothing found, while the
    // character sets already hold one usable entry.
    NeutralElement element;
    EXPECT_EQ(element.Id, 0);
    EXPECT_EQ(element.Name, "Unknown");
    EXPECT_EQ(element.Position, -1);
    EXPECT_EQ(element.ElementKind, DataElementKind::Element);
    ASSERT_EQ(element.SpecificCharacterSet.Count(), 1u);
    EXPECT_EQ(element.SpecificCharacterSet.ValueAt(0), CharSet::DefaultRepertoire);

    NeutralElement pixel(Id::PixelData);
    pixel.Position = 10;
    pixel.FrameIndex = 3;
    NeutralElement copy(pixel);
    EXPECT_EQ(copy.Name, "Pixel Data");
    EXPECT_EQ(copy.Position, 10);
    EXPECT_EQ(copy.FrameIndex, 3);
    pixel.Clear(false);
    EXPECT_EQ(pixel.Name, "Pixel Data") << "a clear without the flag keeps the attribute";
    // Clearing the attribute leaves an empty name, not the "Unknown" of a newly built element.
    pixel.Clear(true);
    EXPECT_EQ(pixel.Name, "");
}

TEST(DataElement, DumpsItsValueAsHexAndCharacters) {
    TestElement element(Id::StudyDescription, VR::LO, VM::_1, "ABCDEF");
    // The limit counts bytes, not output characters: 4 of the 6 bytes are shown, and both halves
    // are marked as cut.
    EXPECT_EQ(element.View().DumpValue(4), "\\x41\\x42\\x43\\x44... => 'ABCD...'");
    EXPECT_EQ(element.View().DumpValue(10), "\\x41\\x42\\x43\\x44\\x45\\x46 => 'ABCDEF'");
    TestElement binary(Id::SmallestImagePixelValue, VR::UN, VM::_1, std::string("\x01Z", 2));
    EXPECT_EQ(binary.View().DumpValue(8), "\\x01\\x5a => '.Z'");
}

TEST(DataElement, DisplaysTagsAndEnumerationsForPeople) {
    // The length is given because the second byte is zero and would end a plain literal. Each half
    // of the tag is little endian, so 18 00 63 10 is (0018,1063).
    TestElement pointer(Id::FrameIncrementPointer, VR::AT, VM::_1, std::string("\x18\x00\x63\x10", 4));
    EXPECT_EQ(pointer.View().GetDisplayText(Encoding::UTF8), "(0018,1063) Frame Time");
    TestElement modality(Id::Modality, VR::CS, VM::_1, "CT");
    EXPECT_NE(modality.View().GetDisplayText(Encoding::UTF8).find("Computed Tomography"), std::string::npos);
}

TEST(OwnDataElement, TakesItsAttributeFromTheDictionaryAndItsVRFromTheFile) {
    DicomDataSetElement stored;
    stored.Group = 0x0028;
    stored.Element = 0x0010;
    stored.VR = VR::UN;
    stored.Length = 2;
    stored.Position = 1234;
    VantelDataElement rows(&stored, MultiCharSetDataType(CharSet::DefaultRepertoire));
    EXPECT_EQ(rows.Id, Id::Rows);
    EXPECT_EQ(rows.VR, VR::US) << "UN from an explicit file takes the dictionary's VR";
    EXPECT_EQ(rows.Position, 1234);
    EXPECT_EQ(rows.ValueLength, 2u);

    stored.VR = VR::SS;
    // The view holds its own copy of the VR, so a change in the stored element is seen only after
    // attaching again.
    rows.Attach(&stored, true);
    EXPECT_EQ(rows.VR, VR::SS) << "a VR the file states is kept";

    DicomDataSetElement privateTag;
    privateTag.Group = 0x0011;
    privateTag.Element = 0x1001;
    // With no dictionary entry Id stays 0, so only the group and element numbers identify such an
    // element.
    VantelDataElement unknown(&privateTag, MultiCharSetDataType());
    EXPECT_EQ(unknown.Id, 0);
    EXPECT_EQ(unknown.Group, 0x0011) << "an unknown tag keeps its own tag";
    EXPECT_EQ(unknown.VR, VR::UN);
}

} // namespace
