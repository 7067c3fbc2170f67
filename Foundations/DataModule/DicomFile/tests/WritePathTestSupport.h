#pragma once

// Rows of one instance in a patient data set, pixel modules for them, and the elements of the files
// the write path makes, read back through the own back end.
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileAdapterTestSupport.h"
#include "PixelTestSupport.h"

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DicomFile/DicomDataControllerError.h"
#include "DicomFile/DicomFileDataController.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomDictionary.h"
#include "Win32/LocalTime.h"

namespace WriteTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using Id = DicomAttributeId;
using AdapterTest::Items;

// The five rows of one instance of the SOP class, linked in their own data set, with the values every
// written file needs (patient, study and series identity).
struct InstanceRows {
    PatientDataSet dataSet;
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    InstanceDataRow* instance = nullptr;

    template <typename RowT> RowT& As() { return dynamic_cast<RowT&>(*instance); }
    template <typename RowT> RowT& SeriesAs() { return dynamic_cast<RowT&>(*series); }
};

inline std::unique_ptr<InstanceRows> MakeRows(SOPClass::Enum sopClass, SOPClass::Enum seriesClass = SOPClass::Unknown) {
    auto rows = std::make_unique<InstanceRows>();
    PatientDataSet& set = rows->dataSet;
    rows->patient = set.NewPatientRow();
    rows->study = set.NewStudyRow();
    rows->series = set.NewSeriesRow(seriesClass == SOPClass::Unknown ? sopClass : seriesClass);
    rows->series->m_SOPClassUID.SetValue(sopClass);
    rows->equipment = set.NewEquipmentRow(seriesClass == SOPClass::Unknown ? sopClass : seriesClass);
    rows->equipment->m_SOPClassUID.SetValue(sopClass);
    rows->instance = set.NewInstanceRow(sopClass);
    rows->patient->m_PatientName.FromCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire), "Doe^Jane");
    rows->patient->m_PatientID.SetValue("P-1");
    rows->study->m_StudyInstanceUID.SetValue("1.2.826.0.1.3680043.10.543.7.1");
    rows->series->m_SeriesInstanceUID.SetValue("1.2.826.0.1.3680043.10.543.7.2");
    rows->instance->m_SOPInstanceUID.SetValue("1.2.826.0.1.3680043.10.543.7.3");
    const bool linked = set.AddPatient(rows->patient) && set.AddStudy(rows->patient, rows->study) &&
                        set.AddSeries(rows->study, rows->series) && set.AddEquipment(rows->series, rows->equipment) &&
                        set.AddInstance(rows->series, rows->instance);
    EXPECT_TRUE(linked) << "the rows of SOP class " << int(sopClass) << " do not link";
    return rows;
}

// A grey pixel module of one or more frames of the pattern, described as the writer needs it.
inline void GreyPixels(ImagePixelDataType& pixels, unsigned rows, unsigned columns, unsigned allocated,
                       unsigned stored, unsigned frames = 1) {
    const PixelTest::Geometry g = PixelTest::Grey(rows, columns, allocated, stored);
    PixelTest::Describe(pixels, g, Interlacing::Interlaced);
    for (unsigned f = 0; f < frames; ++f)
        PixelTest::AddFrame(pixels.m_Frames, f, PixelTest::Pattern(std::size_t(rows) * columns, g.SampleBytes(), stored, f));
}

inline std::int32_t Syntax(TransferSyntax::Enum syntax) {
    return syntax;
}

// Writes the instance to the path through a new own-back-end adapter.
inline bool Write(InstanceRows& rows, const std::string& path,
                  TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian) {
    VantelFileDataAdapter adapter(path);
    return adapter.WriteInstance(rows.instance, &syntax, 0);
}

// An element of a written file, as text; "<absent>" when the file lacks it. With a sequence, the
// element is looked up in its item number `item`.
inline std::string Text(const std::string& path, std::int32_t id, std::int32_t sequence = 0, std::uint32_t item = 0) {
    VantelFileDataAdapter adapter(path);
    if (!adapter.Open(DicomFileDataAdapter::OpenForReading, std::string()))
        return "<unreadable>";
    std::unique_ptr<DicomDataElement> parent;
    if (sequence != 0) {
        std::unique_ptr<DicomDataElement> list = adapter.FindRootElement(sequence);
        parent = list ? adapter.GetItem(list.get(), item) : nullptr;
        if (!parent)
            return "<absent>";
    }
    if (!adapter.HasElement(id, parent.get()))
        return "<absent>";
    StringDataType value;
    adapter.ReadElementValue(id, value, parent.get());
    return value.GetValue();
}

// A numeric element of a written file (NaN when absent).
inline double Number(const std::string& path, std::int32_t id, std::int32_t sequence = 0, std::uint32_t item = 0) {
    const std::string text = Text(path, id, sequence, item);
    if (text.empty() || text[0] == '<')
        return std::nan("");
    return std::stod(text);
}

// The file read back into a data set of its own, with all frames.
inline InstanceDataRow* ReadBack(const std::string& path, PatientDataSet& dataSet,
                                 std::int32_t flags = DicomFileDataAdapter::ReadAllFrames) {
    VantelFileDataAdapter adapter(path);
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t frame = 0, option1 = 1, option2 = 0;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    if (!adapter.Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass))
        return nullptr;
    return instances.GetFirst();
}

// One error of a controller, as the tests compare them.
struct ErrorSeen {
    std::int32_t kind;
    std::int32_t attribute;
    std::string text;
    bool operator==(const ErrorSeen& other) const {
        return kind == other.kind && attribute == other.attribute && text == other.text;
    }
};

inline std::vector<ErrorSeen> Errors(const DicomFileDataController& controller) {
    std::vector<ErrorSeen> seen;
    const DataErrors* errors = controller.GetErrors();
    for (std::size_t i = 0; errors != nullptr && i < errors->GetCount(); ++i) {
        const auto* error = dynamic_cast<const DicomDataControllerError*>(errors->Get(i));
        if (error != nullptr)
            seen.push_back({error->GetKind(), error->GetAttribute(), error->GetText()});
    }
    return seen;
}

inline std::ostream& operator<<(std::ostream& out, const ErrorSeen& error) {
    return out << "{kind " << error.kind << ", " << DicomDictionary::Keyword(error.attribute) << ", \"" << error.text
               << "\"}";
}

// The clock fixed at a moment while the object lives.
class FixedClock {
public:
    explicit FixedClock(std::time_t now) { Platform::Win32::SetTimeSource([now] { return now; }); }
    ~FixedClock() { Platform::Win32::SetTimeSource(nullptr); }
};

} // namespace WriteTest
