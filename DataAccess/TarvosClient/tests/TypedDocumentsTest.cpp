/*
 * Checks that typed documents, classes derived from Info, write their values to the right XML
 * parameters and read them back. A table of accessor pairs drives the two broad tests: an entry
 * holds the XPath, the expected texts and functions that create a document, set a sample and
 * compare what is read. One test gives each entry a document of its own; the other fills one
 * document per class and lets xmllint read it independently. The sample follows from the
 * accessor's value type, so a table line needs just the class, accessor name, section and key. The
 * remaining tests cover list order, entries that do not convert, embedded XML, flags and
 * replacement by an answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "FileUtils/XmlStream.h"
#include "TarvosClient/Analysis3DInfo.h"
#include "TarvosClient/CrossSectionInfo.h"
#include "TarvosClient/ImageInfo.h"
#include "TarvosClient/PresentationStateInfo.h"
#include "TarvosClient/TarvosXPathParser.h"
#include "TarvosClient/VolumeInfo.h"
#include "XmlLint.h"

using namespace TarvosHelper;
using Portability::XmlStream;

namespace {

// One sample value of each form, with the texts it must travel as.
void Sample(wxString& value, std::vector<std::string>& texts) {
    // The text needs escaping in XML and has a letter that takes two bytes in UTF-8. The expected
    // text is the value after parsing, so it shows no escapes.
    value = wxString(L"Zahn <b\u00fcrste> & \"2\"");
    texts = {"Zahn <b\xC3\xBCrste> & \"2\""};
}
void Sample(double& value, std::vector<std::string>& texts) {
    // 0.5 is exact in binary, so the value read back can be compared with == without a tolerance.
    value = 0.5;
    texts = {"0.5"};
}
void Sample(bool& value, std::vector<std::string>& texts) {
    // True, because the reader starts from false; a getter that reports success without storing
    // anything is then noticed.
    value = true;
    texts = {"true"};
}
void Sample(wxDateTime& value, std::vector<std::string>& texts) {
    // 1419242400 seconds after the start of 1970 is 10:00 UTC on 22 December 2014. The text is
    // expected in UTC with its offset, whatever time zone the machine is set to.
    value = wxDateTime(static_cast<time_t>(1419242400));
    texts = {"2014-12-22T10:00:00+00:00"};
}
void Sample(wxFileName& value, std::vector<std::string>& texts) {
    value = wxFileName(wxString(L"/data/scans"), wxString(L"thumb.png"));
    texts = {"/data/scans/thumb.png"};
}
void Sample(XmlStream& value, std::vector<std::string>& texts) {
    value = XmlStream("<annotation n=\"1\"><text>Z\xC3\xA4hne</text></annotation>");
    // The expected text is taken from the stream itself, so the document must return exactly what
    // the stream holds.
    texts = {value.GetText()};
}
// Must stand after the overloads for single values. The inner Sample call finds them by ordinary
// lookup at this point; the element types belong to other namespaces, so an overload added further
// down would not be found. The three entries are equal, which checks their number but not their
// order.
template <typename T> void Sample(std::list<T>& values, std::vector<std::string>& texts) {
    texts.clear();
    for (int i = 0; i < 3; ++i) {
        T value;
        std::vector<std::string> valueTexts;
        Sample(value, valueTexts);
        values.push_back(value);
        // A single value has exactly one text, so taking the first loses nothing. A list of lists
        // would lose all but the first text of each inner list.
        texts.push_back(valueTexts[0]);
    }
}

template <typename T> bool Same(const T& a, const T& b) {
    return a == b;
}
// Streams are compared by their text. Being no template, this overload wins over the general one
// for XmlStream, and it stands before the list version so that the call in there finds it too.
bool Same(const XmlStream& a, const XmlStream& b) {
    return a.GetText() == b.GetText();
}
template <typename T> bool Same(const std::list<T>& a, const std::list<T>& b) {
    // With both end iterators given, lists of different length are unequal; a list that lost its
    // last entry does not pass.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return Same(x, y); });
}

// One accessor pair of one typed document and the parameter it must reach.
struct Accessor {
    // The class name, which is also the key under which the entries of one class share a filled
    // document.
    std::string document;
    std::string path;
    // The values expected at the path after parsing, in document order: one for a single value,
    // three for a list.
    std::vector<std::string> texts;
    std::function<std::unique_ptr<Info>()> make;
    // Like readsBack, casts the Info to the accessor's class without a check, so it may be given
    // only a document that make of an entry for the same class created.
    std::function<bool(Info&)> set;
    std::function<bool(const Info&)> readsBack;
};

// Document and T are deduced from both member pointers, so a getter and a setter that differ in
// class or value type do not compile as a pair.
template <class Document, typename T>
Accessor Pair(const char* document, bool (Document::*get)(T&) const, bool (Document::*set)(const T&),
              const std::string& section, const std::string& key) {
    T value{};
    std::vector<std::string> texts;
    Sample(value, texts);
    Accessor accessor;
    accessor.document = document;
    accessor.path = "/vantel/" + section + "/parameter[@key='" + key + "']";
    accessor.texts = texts;
    accessor.make = [] { return std::make_unique<Document>(); };
    // The sample is captured by value because the function is stored in the table and runs long
    // after this call has returned.
    accessor.set = [set, value](Info& info) { return (static_cast<Document&>(info).*set)(value); };
    accessor.readsBack = [get, value](const Info& info) {
        // A fresh value for every read: list getters append to what they are given, so entries
        // from an earlier read would spoil the comparison. The result is false both when the
        // getter fails and when the value differs.
        T read{};
        return (static_cast<const Document&>(info).*get)(read) && Same(read, value);
    };
    return accessor;
}

// Get and Set are pasted in front of the name, which lets a name begin with a digit: 3dscanobject
// is no identifier, but Get3dscanobject is one.
#define PAIR(Document, Name, section, key)                                                                   \
    Pair(#Document, &Document::Get##Name, &Document::Set##Name, section, key)

// The table is built on the first call and then shared unchanged by the tests that loop over it.
// Keys are written out because they do not follow from the accessor names: Analysis3DXml goes to
// "analysis3D_xml", and StudyInternalId to "internal_id" in the study section. A new accessor pair
// is covered by both tests once it has a line here.
const std::vector<Accessor>& Accessors() {
    static const std::vector<Accessor> accessors = {
        PAIR(VolumeInfo, DicomSeriesInstanceUid, "series", "dicom_series_instance_uid"),
        PAIR(VolumeInfo, SeriesDate, "series", "series_date"),
        PAIR(VolumeInfo, Modality, "series", "modality"),
        PAIR(VolumeInfo, ObjectCreationDate, "volume", "object_creation_date"),
        PAIR(VolumeInfo, Name, "volume", "name"),
        PAIR(VolumeInfo, Comments, "volume", "comments"),
        PAIR(VolumeInfo, Kvp, "volume", "kvp"),
        PAIR(VolumeInfo, XrayTubeCurrent, "volume", "xray_tube_current"),
        PAIR(VolumeInfo, ExposureTime, "volume", "exposure_time"),
        PAIR(VolumeInfo, AreaDoseProduct, "volume", "area_dose_product"),
        PAIR(VolumeInfo, ThumbnailPath, "volume", "thumbnail_path"),
        PAIR(VolumeInfo, ImagesAcquisitionDate, "volume", "images_acquisition_date"),
        PAIR(VolumeInfo, ParentVolumeInternalId, "volume", "parent_volume_internal_id"),
        PAIR(VolumeInfo, SopClassUid, "volume", "sop_class_uid"),
        PAIR(VolumeInfo, 3dscanobject, "volume", "3dscanobject"),
        PAIR(VolumeInfo, 3dscanmode, "volume", "3dscanmode"),
        PAIR(VolumeInfo, 3dfunctionalmode, "volume", "3dfunctionalmode"),
        PAIR(VolumeInfo, OriginalPath, "volume", "original_path"),
        PAIR(VolumeInfo, DicomInfo, "volume", "dicom_info"),
        PAIR(VolumeInfo, SlicePath, "slices_path_list", "slice_path"),

        PAIR(Analysis3DInfo, ObjectCreationDate, "analysis3d", "object_creation_date"),
        PAIR(Analysis3DInfo, Name, "analysis3d", "name"),
        PAIR(Analysis3DInfo, Comments, "analysis3d", "comments"),
        PAIR(Analysis3DInfo, Analysis3DXml, "analysis3d", "analysis3D_xml"),
        PAIR(Analysis3DInfo, ThumbnailPath, "analysis3d", "thumbnail_path"),
        PAIR(Analysis3DInfo, Current, "analysis3d", "current"),

        PAIR(PresentationStateInfo, GeneralXml, "presentationstate", "general.xml"),
        PAIR(PresentationStateInfo, ProcessingXml, "presentationstate", "processing.xml"),
        PAIR(PresentationStateInfo, AnnotationXml, "presentationstate", "annotation.xml"),

        PAIR(ImageInfo, Path, "image", "path"),
        PAIR(ImageInfo, ArchivePath, "image", "archive_path"),
        PAIR(ImageInfo, PatientInternalId, "image", "patient_internal_id"),
        PAIR(ImageInfo, AcquisitionDate, "image", "acquisition_date"),
        PAIR(ImageInfo, Family, "image", "family"),
        PAIR(ImageInfo, Subfamily, "image", "subfamily"),
        PAIR(ImageInfo, DicomSopInstanceUid, "image", "dicom_sop_instance_uid"),
        PAIR(ImageInfo, Kvp, "image", "kvp"),
        PAIR(ImageInfo, XrayTubeCurrent, "image", "xray_tube_current"),
        PAIR(ImageInfo, ExposureTime, "image", "exposure_time"),
        PAIR(ImageInfo, AreaDoseProduct, "image", "area_dose_product"),
        PAIR(ImageInfo, Comments, "image", "comments"),
        PAIR(ImageInfo, ImageType, "image", "image_type"),
        PAIR(ImageInfo, PhotometricInterpretation, "image", "photometric_interpretation"),
        PAIR(ImageInfo, Acquired, "image", "acquired"),
        PAIR(ImageInfo, ToothSurface, "image", "tooth_surface"),
        PAIR(ImageInfo, Vx5820ImageType, "image", "vx5820_image_type"),
        PAIR(ImageInfo, DicomInfo, "image", "dicom_info"),
        PAIR(ImageInfo, ExtraoralColorClassification, "image", "extraoral_color_classification"),
        PAIR(ImageInfo, DicomSeriesInstanceUid, "series", "dicom_series_instance_uid"),
        PAIR(ImageInfo, Modality, "series", "modality"),
        PAIR(ImageInfo, SeriesDate, "series", "series_date"),
        PAIR(ImageInfo, StudyInternalId, "study", "internal_id"),

        PAIR(CrossSectionInfo, ObjectCreationDate, "crosssection", "object_creation_date"),
        PAIR(CrossSectionInfo, Name, "crosssection", "name"),
        PAIR(CrossSectionInfo, Comments, "crosssection", "comments"),
        PAIR(CrossSectionInfo, ThumbnailPath, "crosssection", "thumbnail_path"),
        PAIR(CrossSectionInfo, ImagesAcquisitionDate, "crosssection", "images_acquisition_date"),
        PAIR(CrossSectionInfo, ImagesModality, "crosssection", "images_modality"),
        PAIR(CrossSectionInfo, PresentationstatesClassification, "crosssection",
             "presentationstates_classification"),
        PAIR(CrossSectionInfo, FirstLocalizerDicomSeriesInstanceUid, "crosssection",
             "first_localizer_dicom_series_instance_uid"),
        PAIR(CrossSectionInfo, FirstLocalizerSeriesDate, "crosssection", "first_localizer_series_date"),
        PAIR(CrossSectionInfo, FirstLocalizerPath, "crosssection", "first_localizer_path"),
        PAIR(CrossSectionInfo, FirstLocalizerDicomInfo, "crosssection", "first_localizer_dicom_info"),
        PAIR(CrossSectionInfo, FirstLocalizerPsXmlGeneral, "crosssection", "first_localizer_ps_xml_general"),
        PAIR(CrossSectionInfo, FirstLocalizerPsXmlProcessing, "crosssection",
             "first_localizer_ps_xml_processing"),
        PAIR(CrossSectionInfo, FirstLocalizerPsXmlAnnotation, "crosssection",
             "first_localizer_ps_xml_annotation"),
        PAIR(CrossSectionInfo, FirstLocalizerPsThumbnailPath, "crosssection",
             "first_localizer_ps_thumbnail_path"),
        PAIR(CrossSectionInfo, SecondLocalizerDicomSeriesInstanceUid, "crosssection",
             "second_localizer_dicom_series_instance_uid"),
        PAIR(CrossSectionInfo, SecondLocalizerSeriesDate, "crosssection", "second_localizer_series_date"),
        PAIR(CrossSectionInfo, SecondLocalizerPath, "crosssection", "second_localizer_path"),
        PAIR(CrossSectionInfo, SecondLocalizerDicomInfo, "crosssection", "second_localizer_dicom_info"),
        PAIR(CrossSectionInfo, SecondLocalizerPsXmlGeneral, "crosssection",
             "second_localizer_ps_xml_general"),
        PAIR(CrossSectionInfo, SecondLocalizerPsXmlProcessing, "crosssection",
             "second_localizer_ps_xml_processing"),
        PAIR(CrossSectionInfo, SecondLocalizerPsXmlAnnotation, "crosssection",
             "second_localizer_ps_xml_annotation"),
        PAIR(CrossSectionInfo, SecondLocalizerPsThumbnailPath, "crosssection",
             "second_localizer_ps_thumbnail_path"),
        PAIR(CrossSectionInfo, SlicesDicomSeriesInstanceUid, "crosssection",
             "slices_dicom_series_instance_uid"),
        PAIR(CrossSectionInfo, SlicesSeriesDate, "crosssection", "slices_series_date"),
        PAIR(CrossSectionInfo, SlicePath, "slices_path_list", "slice_path"),
        PAIR(CrossSectionInfo, SliceDicomInfo, "slices_dicom_info_list", "slice_dicom_info"),
        PAIR(CrossSectionInfo, SlicePsXmlGeneral, "slices_ps_xml_general_list", "slice_ps_xml_general"),
        PAIR(CrossSectionInfo, SlicePsXmlProcessing, "slices_ps_xml_processing_list",
             "slice_ps_xml_processing"),
        PAIR(CrossSectionInfo, SlicePsXmlAnnotation, "slices_ps_xml_annotation_list",
             "slice_ps_xml_annotation"),
        PAIR(CrossSectionInfo, SlicePsThumbnailPath, "slices_ps_thumbnail_path_list",
             "slice_ps_thumbnail_path"),
    };
    return accessors;
}

const char kSlicePath[] = "/vantel/slices_path_list/parameter[@key='slice_path']";

std::list<wxFileName> Files(std::initializer_list<const wchar_t*> paths) {
    std::list<wxFileName> files;
    for (const wchar_t* path : paths)
        files.emplace_back(wxString(path));
    return files;
}

} // namespace

// Each setter writes its key's parameter alone, and its getter reads the value back from the printed
// document, as from an answer.
TEST(TypedDocuments, EveryAccessorPairReachesItsParameter) {
    for (const Accessor& accessor : Accessors()) {
        SCOPED_TRACE(accessor.document + " " + accessor.path);
        const std::unique_ptr<Info> written = accessor.make();
        // A failed setter ends the whole test here, as nothing after it could be judged; the
        // checks further down let the loop go on to the next pair.
        ASSERT_TRUE(accessor.set(*written));
        const std::string text = written->ToString();
        const TarvosXPathParser parsed(text);
        EXPECT_EQ(parsed.GetValueList(accessor.path), accessor.texts);
        // Counts the parameters of the whole document, so a setter that also writes to a second
        // place is noticed even if its own path is right. For a list the count is 3.
        EXPECT_EQ(parsed.GetValueList("//parameter").size(), accessor.texts.size());
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with the unchanged request root.
        EXPECT_EQ(text.rfind("<vantel type=\"request\" version=\"1.0\">\n", 0), 0u);

        // A second object reads the text, so nothing the writing object may still hold can make
        // the comparison pass.
        const std::unique_ptr<Info> answer = accessor.make();
        answer->FromString(text);
        EXPECT_TRUE(accessor.readsBack(*answer));
        EXPECT_FALSE(accessor.readsBack(*accessor.make())) << "an empty document holds no value";
    }
}

// xmllint reads each fully filled document and finds the values where we put them.
TEST(TypedDocuments, XmllintReadsEveryParameterOfAFilledDocument) {
    if (!XmlLint::Available())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    std::map<std::string, std::unique_ptr<Info>> documents;
    for (const Accessor& accessor : Accessors()) {
        // The first access under a class name stores a null pointer, which the next lines replace
        // with a new document; later entries of that class find it filled.
        std::unique_ptr<Info>& document = documents[accessor.document];
        if (!document)
            document = accessor.make();
        // The setters of one class write into the same document, so one that disturbs the
        // parameter of another shows up when all of them are read below.
        ASSERT_TRUE(accessor.set(*document)) << accessor.path;
    }
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name);
        const std::string text = document->ToString();
        const XmlLint lint(text);
        ASSERT_TRUE(lint.WellFormed()) << text;
        for (const Accessor& accessor : Accessors()) {
            if (accessor.document != name)
                continue;
            for (std::size_t i = 0; i < accessor.texts.size(); ++i) {
                const std::string& expected = accessor.texts[i];
                // The brackets around the path make the index count over the whole result instead
                // of within each parent. XPath counts from 1, so i = 0 asks for [1].
                const std::string node = "(" + accessor.path + ")[" + std::to_string(i + 1) + "]";
                // A text that begins with "<" was written as a CDATA section and is read from the
                // element itself; others are read from the value attribute. The string sample has
                // a "<" further in but begins with "Z", so it is an attribute.
                EXPECT_EQ(lint.String(node + (expected[0] == '<' ? "" : "/@value")), expected) << node;
            }
            EXPECT_TRUE(accessor.readsBack(*document)) << accessor.path;
        }
    }
}

TEST(TypedDocuments, ListsKeepDocumentOrderAndAppend) {
    VolumeInfo volume;
    // The names are out of order on purpose of the check: 3, 1, 2 must come back as 3, 1, 2, which
    // a sort anywhere on the way would break.
    const std::list<wxFileName> slices = Files({L"/scan/3.dcm", L"/scan/1.dcm", L"/scan/2.dcm"});
    ASSERT_TRUE(volume.SetSlicePath(slices));
    EXPECT_EQ(TarvosXPathParser(volume.ToString()).GetValueList(kSlicePath),
              (std::vector<std::string>{"/scan/3.dcm", "/scan/1.dcm", "/scan/2.dcm"}));

    VolumeInfo answer;
    answer.FromString(volume.ToString());
    // The list already has an entry. The getter must keep it in front and append the three it
    // reads, giving four.
    std::list<wxFileName> read = Files({L"/kept/0.dcm"});
    ASSERT_TRUE(answer.GetSlicePath(read));
    EXPECT_EQ(read, Files({L"/kept/0.dcm", L"/scan/3.dcm", L"/scan/1.dcm", L"/scan/2.dcm"}));

    std::list<wxString> none{wxString(L"kept")};
    // Reading a list without a single parameter counts as a failure and leaves the caller's list
    // alone, while writing an empty list below counts as success.
    EXPECT_FALSE(CrossSectionInfo().GetSliceDicomInfo(none));
    EXPECT_EQ(none, std::list<wxString>{wxString(L"kept")});
    EXPECT_TRUE(CrossSectionInfo().SetSliceDicomInfo({}));
}

TEST(TypedDocuments, AListReadStopsAtTheFirstEntryThatDoesNotConvert) {
    VolumeInfo answer;
    // The middle parameter is there but its value is empty, which does not convert to a file name.
    answer.FromString("<vantel><slices_path_list>"
                      "<parameter key=\"slice_path\" value=\"/scan/1.dcm\"/>"
                      "<parameter key=\"slice_path\" value=\"\"/>"
                      "<parameter key=\"slice_path\" value=\"/scan/3.dcm\"/>"
                      "</slices_path_list></vantel>");
    std::list<wxFileName> read;
    // The result is false although the first entry has been appended already, so after a failure
    // the caller's list may hold part of the answer. The third entry is not reached.
    EXPECT_FALSE(answer.GetSlicePath(read));
    EXPECT_EQ(read, Files({L"/scan/1.dcm"}));
}

// The entries before an invalid file name are written, but the caller must learn that the list is not.
TEST(TypedDocuments, AListWithAnInvalidFileNameIsNotReportedAsWritten) {
    VolumeInfo volume;
    std::list<wxFileName> slices = Files({L"/scan/1.dcm"});
    // A file name built from nothing is not valid. Writing stops at it, so the valid third name
    // does not reach the document either, and the first is not taken back.
    slices.emplace_back();
    slices.emplace_back(wxString(L"/scan/3.dcm"));
    EXPECT_FALSE(volume.SetSlicePath(slices));
    EXPECT_EQ(TarvosXPathParser(volume.ToString()).GetValueList(kSlicePath),
              std::vector<std::string>{"/scan/1.dcm"});
}

TEST(TypedDocuments, XmlStreamsRoundTripByteForByte) {
    // The samples hold what a second parse or a reformatting would change: a declaration with line
    // ends and tabs, a CDATA section within the text, and an escaped ampersand that must stay
    // escaped.
    const std::list<XmlStream> annotations = {
        XmlStream("<?xml version=\"1.0\" "
                  "encoding=\"UTF-8\"?>\n<annotations>\n\t<text>Z\xC3\xA4hne</text>\n</annotations>"),
        XmlStream("<a><![CDATA[nested]]></a>"), XmlStream("<b attr=\"&amp;\"/>")};
    CrossSectionInfo crossSection;
    ASSERT_TRUE(crossSection.SetSlicePsXmlAnnotation(annotations));
    ASSERT_TRUE(crossSection.SetFirstLocalizerPsXmlAnnotation(annotations.front()));
    const std::string text = crossSection.ToString();
    // A CDATA section ends at the first "]]>", so one inside the text has to be split: the writer
    // closes the section after "]]" and opens another that starts with ">". A reader joins both
    // and gets the original text back.
    EXPECT_NE(
        text.find(
            "<parameter key=\"slice_ps_xml_annotation\"><![CDATA[<a><![CDATA[nested]]]]><![CDATA[></a>]]>"
            "</parameter>\n"),
        std::string::npos)
        << text;

    CrossSectionInfo answer;
    answer.FromString(text);
    std::list<XmlStream> read;
    ASSERT_TRUE(answer.GetSlicePsXmlAnnotation(read));
    EXPECT_TRUE(Same(read, annotations));
    XmlStream localizer;
    ASSERT_TRUE(answer.GetFirstLocalizerPsXmlAnnotation(localizer));
    EXPECT_EQ(localizer.GetText(), annotations.front().GetText());
    // The document has no parameter for the second localizer, so the getter fails and must leave
    // the stream it was given as it was.
    XmlStream absent(std::string("<kept/>"));
    EXPECT_FALSE(answer.GetSecondLocalizerPsXmlAnnotation(absent));
    EXPECT_EQ(absent.GetText(), "<kept/>");
}

TEST(TypedDocuments, FlagsAreExactlyTrueOrFalse) {
    Analysis3DInfo analysis;
    ASSERT_TRUE(analysis.SetCurrent(true));
    EXPECT_NE(analysis.ToString().find("<parameter key=\"current\" value=\"true\" />"), std::string::npos);

    Analysis3DInfo answer;
    answer.FromString(
        "<vantel><analysis3d><parameter key=\"current\" value=\"TRUE\"/></analysis3d></vantel>");
    // The getter's result says whether a flag was read, and the argument says which. "TRUE" in
    // capitals is not accepted, so the caller must look at the result before using the flag.
    bool current = false;
    EXPECT_FALSE(answer.GetCurrent(current));
    EXPECT_FALSE(current);
}

// An answer replaces the request document as a whole; no answer leaves nothing.
TEST(TypedDocuments, AnAnswerReplacesTheWholeDocument) {
    VolumeInfo volume;
    ASSERT_TRUE(volume.SetName(wxString(L"request")));
    volume.FromString(
        "<vantel type=\"answer\" version=\"2\"><volume><parameter key=\"comments\" value=\"c\"/>"
        "</volume></vantel>");
    wxString name;
    // The name set before is gone because FromString does not merge; a value needed after an
    // answer has to be fetched before it is loaded.
    EXPECT_FALSE(volume.GetName(name));
    // The root's type and version come from the answer as well, so this object no longer prints as
    // a request.
    EXPECT_EQ(volume.ToString(), "<vantel type=\"answer\" version=\"2\">\n"
                                 "\t<volume>\n"
                                 "\t\t<parameter key=\"comments\" value=\"c\" />\n"
                                 "\t</volume>\n"
                                 "</vantel>\n");
    // After an empty text there is no root element left, so the print is empty and not the single
    // line of a new request.
    volume.FromString("");
    EXPECT_EQ(volume.ToString(), "");
}
