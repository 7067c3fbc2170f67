// The file adapter's own operations against a back end of the test's own: they reach the file only
// through the back-end operations, always close what they opened, and keep the instance state
// (controller, transformer, character set) apart from the back end's file state.
#include "FileAdapterTestSupport.h"

#include "DataSet/DataElementVisitor.h"
#include "DataSet/DataRowType.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DicomFile/DataTransformer.h"
#include "DicomFile/DicomFileDataController.h"
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

using namespace AdapterTest;
using Calls = std::vector<std::string>;

// A flat store of root elements that records every back-end operation asked of it.
class RecordingBackEnd : public DicomFileDataAdapter {
public:
    RecordingBackEnd() : DicomFileDataAdapter("recorded.dcm") {}

    void Hold(std::int32_t id, std::string text) {
        if (text.size() & 1)
            text.push_back(' ');
        auto element = std::make_unique<DicomDataSetElement>(DicomDictionary::Find(id));
        if (!text.empty())
            std::memcpy(element->GetBuffer(std::uint32_t(text.size())), text.data(), text.size());
        element->Length = std::uint32_t(text.size());
        m_Elements[id] = std::move(element);
    }
    const DicomDataSetElement* Held(std::int32_t id) const {
        const auto found = m_Elements.find(id);
        return found != m_Elements.end() ? found->second.get() : nullptr;
    }

    void ResetInstanceState() override {
        calls.push_back("reset");
        m_Walk.reset();
    }
    bool IsDicomFile(bool) override { return opens; }
    std::unique_ptr<DicomDataElement> FindElement(const std::int32_t& id, DicomDataElement* parent,
                                                  const std::uint32_t& itemIndex) override {
        calls.push_back("find " + std::to_string(id) + (parent ? " in " + std::to_string(parent->Id) : "") +
                        (itemIndex ? " item " + std::to_string(itemIndex) : ""));
        const auto found = m_Elements.find(id);
        if (parent || found == m_Elements.end())
            return nullptr;
        return std::make_unique<VantelDataElement>(DicomDictionary::Find(id), found->second.get(),
                                                   GetCharacterSet());
    }
    std::unique_ptr<DicomDataElement> GetItem(DicomDataElement* sequence,
                                              const std::uint32_t& index) override {
        calls.push_back("item " + std::to_string(sequence ? sequence->Id : 0) + " " + std::to_string(index));
        return nullptr;
    }
    bool HasElement(const std::int32_t& id, DicomDataElement*) override { return m_Elements.count(id) != 0; }
    bool Open(const std::int32_t& mode, const std::string&) override {
        calls.push_back("open " + std::to_string(mode));
        SetOpenMode(mode);
        return opens;
    }
    bool Close(const TransferSyntax::Enum*) override {
        calls.push_back("close");
        return true;
    }
    std::unique_ptr<DicomDataElement> AddPixelDataElement(const std::int32_t&, DicomDataElement*,
                                                          const std::uint32_t&) override {
        return nullptr;
    }
    std::unique_ptr<DicomDataElement> AddElement(const std::int32_t& id, DicomDataElement*, bool,
                                                 const std::int32_t&) override {
        calls.push_back("add " + std::to_string(id));
        if (!m_Elements.count(id))
            Hold(id, std::string());
        return std::make_unique<VantelDataElement>(DicomDictionary::Find(id), m_Elements[id].get(),
                                                   GetCharacterSet());
    }
    DicomDataElement* FirstElement() override {
        m_Cursor = m_Elements.begin();
        return Step();
    }
    DicomDataElement* NextElement() override { return Step(); }

    // The instance state of the base, which only SelectController and the destructor release.
    void SelectForTest(std::unique_ptr<DicomFileDataController> controller,
                       std::unique_ptr<DataTransformerModule::DataTransformer> transformer) {
        SetController(std::move(controller));
        SetTransformer(std::move(transformer));
    }
    void ResetInstanceForTest() { DicomDataAdapter::ResetInstanceState(); }

    bool opens = true;
    Calls calls;

private:
    DicomDataElement* Step() {
        if (m_Cursor == m_Elements.end()) {
            m_Walk.reset();
            return nullptr;
        }
        m_Walk = std::make_unique<VantelDataElement>(m_Cursor->second.get(),
                                                     MultiCharSetDataType(CharSet::DefaultRepertoire));
        ++m_Cursor;
        return m_Walk.get();
    }

    std::map<std::int32_t, std::unique_ptr<DicomDataSetElement>> m_Elements;
    std::map<std::int32_t, std::unique_ptr<DicomDataSetElement>>::iterator m_Cursor = m_Elements.end();
    std::unique_ptr<VantelDataElement> m_Walk;
};

bool Contains(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string Find(std::int32_t id) {
    return "find " + std::to_string(id);
}

TEST(FileAdapterOverAnyBackEnd, FillOpensForReadingDecidesTheClassAndTheCharacterSetThenCloses) {
    RecordingBackEnd backEnd;
    backEnd.Hold(Id::Modality, "CT");
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(backEnd.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_GE(backEnd.calls.size(), 5u);
    const Calls start(backEnd.calls.begin(), backEnd.calls.begin() + 4);
    EXPECT_EQ(start,
              (Calls{"open 0", Find(Id::SOPClassUID), Find(Id::Modality), Find(Id::SpecificCharacterSet)}));
    EXPECT_EQ(backEnd.calls.back(), "close");
    ASSERT_EQ(instances.GetCount(), 1u);
    InstanceDataRow* instance = instances.GetFirst();
    EXPECT_EQ(instance->GetSOPClass(), SOPClass::CTImageStorage);
    SeriesDataRow* series = nullptr;
    ASSERT_TRUE(dataSet.GetSeries(instance, series));
    EXPECT_EQ(series->GetRowType(), DataRowType::CtSeries);
}

TEST(FileAdapterOverAnyBackEnd, AGivenSOPClassSparesTheLookups) {
    RecordingBackEnd backEnd;
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    const SOPClass::Enum sopClass = SOPClass::SecondaryCaptureImageStorage;
    ASSERT_TRUE(backEnd.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, &sopClass));
    EXPECT_FALSE(Contains(backEnd.calls, Find(Id::SOPClassUID)));
    // Modality is read later, as a value of the series; the class is not decided by it.
    ASSERT_GE(backEnd.calls.size(), 2u);
    EXPECT_EQ(backEnd.calls[1], Find(Id::SpecificCharacterSet));
    EXPECT_EQ(instances.GetFirst()->GetSOPClass(), sopClass);
}

TEST(FileAdapterOverAnyBackEnd, AFileThatCannotBeOpenedFillsNothingAndIsStillClosed) {
    RecordingBackEnd backEnd;
    backEnd.opens = false;
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    EXPECT_FALSE(backEnd.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(backEnd.calls, (Calls{"open 0", "close"}));
    EXPECT_EQ(dataSet.GetPatientCount(), 0u);
    EXPECT_TRUE(instances.IsEmpty());
}

TEST(FileAdapterOverAnyBackEnd, ReadFramesRefusesAnyOtherPartWithoutOpeningTheFile) {
    RecordingBackEnd backEnd;
    PatientDataSet dataSet;
    auto* row = dynamic_cast<ImageDataRow*>(dataSet.NewInstanceRow(SOPClass::CTImageStorage));
    ASSERT_NE(row, nullptr);
    for (const std::int32_t part : {0, 1, 2, 0x110, 0x200, 0x1000, -1}) {
        EXPECT_FALSE(backEnd.ReadFrames(*row, part, 0, 1, 0)) << part;
    }
    EXPECT_TRUE(backEnd.calls.empty());
}

TEST(FileAdapterOverAnyBackEnd, ReadFramesFailsForAFrameTheFileDoesNotHaveAndCloses) {
    RecordingBackEnd backEnd;
    PatientDataSet dataSet;
    auto* row = dynamic_cast<ImageDataRow*>(dataSet.NewInstanceRow(SOPClass::CTImageStorage));
    ASSERT_NE(row, nullptr);
    for (const std::int32_t part :
         {DicomFileDataAdapter::ReadOneFrame, DicomFileDataAdapter::ReadIconFrame}) {
        backEnd.calls.clear();
        EXPECT_FALSE(backEnd.ReadFrames(*row, part, 5, 1, 0)) << part;
        ASSERT_FALSE(backEnd.calls.empty());
        EXPECT_EQ(backEnd.calls.front(), "open 0");
        EXPECT_EQ(backEnd.calls.back(), "close");
    }
    EXPECT_EQ(row->m_ImagePixel.m_Frames.GetFrameCount(), 0u);
}

TEST(FileAdapterOverAnyBackEnd, WritersAskForAnElementOnlyForAValueToWrite) {
    RecordingBackEnd backEnd;
    backEnd.Hold(Id::PatientID, "OLD");
    WStringDataType absent;
    backEnd.WriteElementValue(Id::PatientID, absent, nullptr);
    EXPECT_TRUE(backEnd.calls.empty());
    EXPECT_EQ(backEnd.Held(Id::PatientID)->Length, 4u);

    WStringDataType empty;
    empty.SetModified(true);
    backEnd.WriteElementValue(Id::AccessionNumber, empty, nullptr);
    EXPECT_EQ(backEnd.calls, Calls{"add " + std::to_string(Id::AccessionNumber)});
    ASSERT_NE(backEnd.Held(Id::AccessionNumber), nullptr);
    EXPECT_EQ(backEnd.Held(Id::AccessionNumber)->Length, 0u);

    backEnd.WriteElementValue(Id::StudyID, WStringDataType(std::string("S-1")), nullptr);
    ASSERT_NE(backEnd.Held(Id::StudyID), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(backEnd.Held(Id::StudyID)->GetBytes()), 4), "S-1 ");
}

TEST(FileAdapterOverAnyBackEnd, FindItemFindsTheSequenceThenAsksForItsItem) {
    RecordingBackEnd backEnd;
    backEnd.Hold(Id::ReferencedImageSequence, std::string());
    EXPECT_EQ(backEnd.FindItem(Id::ReferencedImageSequence, nullptr, 3), nullptr);
    EXPECT_EQ(backEnd.calls, (Calls{Find(Id::ReferencedImageSequence),
                                    "item " + std::to_string(Id::ReferencedImageSequence) + " 3"}));
    backEnd.calls.clear();
    EXPECT_EQ(backEnd.FindItem(Id::SourceImageSequence, nullptr, 0), nullptr);
    EXPECT_EQ(backEnd.calls, Calls{Find(Id::SourceImageSequence)});
    EXPECT_TRUE(backEnd.RemoveElement(Id::PatientID));
    EXPECT_TRUE(backEnd.RemoveTag(0x00100020u));
    EXPECT_FALSE(backEnd.IsEncapsulated(nullptr));
}

class StopAfterFirst : public DataElementVisitor {
public:
    bool Visit(DicomDataElement&) override {
        ++visited;
        return false;
    }
    int visited = 0;
};

TEST(FileAdapterOverAnyBackEnd, AWalkStoppedByTheVisitorFailsAndCloses) {
    RecordingBackEnd backEnd;
    backEnd.Hold(Id::Modality, "CT");
    backEnd.Hold(Id::PatientID, "ID");
    StopAfterFirst visitor;
    EXPECT_FALSE(backEnd.ForEachElement(visitor));
    EXPECT_EQ(visitor.visited, 1);
    EXPECT_EQ(backEnd.calls, (Calls{"open 0", "close"}));
}

// Counts how often controllers and transformers of the test are destroyed.
int g_ControllersGone = 0;
int g_TransformersGone = 0;

class CountedController : public DicomFileDataController {
public:
    ~CountedController() override { ++g_ControllersGone; }
};

class CountedTransformer : public DataTransformerModule::DataTransformer {
public:
    CountedTransformer() : DataTransformer(true) {}
    ~CountedTransformer() override { ++g_TransformersGone; }
};

TEST(DicomAdapterInstanceState, SurvivesTheBackEndsResetsAndGoesOnceWithTheAdapter) {
    g_ControllersGone = 0;
    g_TransformersGone = 0;
    {
        RecordingBackEnd backEnd;
        // A fresh adapter: resetting only empties the character set, as often as it is asked.
        backEnd.ResetInstanceForTest();
        backEnd.ResetInstanceForTest();
        EXPECT_EQ(backEnd.GetCharacterSet().Count(), 0u);

        backEnd.SetCharacterSet(MultiCharSetDataType(CharSet::ISO_IR_100));
        backEnd.SelectForTest(std::make_unique<CountedController>(), std::make_unique<CountedTransformer>());
        ASSERT_TRUE(backEnd.GetTransformer()->IsJpegFamily());
        backEnd.ResetInstanceState();
        EXPECT_TRUE(backEnd.Open(ForReading, std::string()));
        EXPECT_TRUE(backEnd.Close(nullptr));
        EXPECT_NE(backEnd.GetController(), nullptr);
        EXPECT_NE(backEnd.GetTransformer(), nullptr);
        EXPECT_EQ(backEnd.GetCharacterSet().ValueAt(0), CharSet::ISO_IR_100);

        // Selecting the next instance lets the previous one go first.
        PatientDataSet dataSet;
        backEnd.SelectController(*dataSet.NewInstanceRow(SOPClass::CTImageStorage), nullptr);
        EXPECT_EQ(g_ControllersGone, 1);
        EXPECT_EQ(g_TransformersGone, 1);
        EXPECT_EQ(backEnd.GetCharacterSet().Count(), 0u);

        backEnd.SelectForTest(std::make_unique<CountedController>(), std::make_unique<CountedTransformer>());
    }
    EXPECT_EQ(g_ControllersGone, 2);
    EXPECT_EQ(g_TransformersGone, 2);
}

} // namespace
