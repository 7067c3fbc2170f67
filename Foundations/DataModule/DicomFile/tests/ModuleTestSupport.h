#pragma once

// The module mappings of the file adapter opened to the tests, and small files read and written
// through them.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileAdapterTestSupport.h"

#include "ExternalTool.h"
#include "PixelTestSupport.h"

#include "DicomFile/DataTransformerEncoder.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "DicomFile/DicomFileDataController.h"

namespace ModuleTest {

using namespace AdapterTest;
using namespace OrvaneTest;
using DataTransformerModule::DataTransformerEncoder;
using PixelTest::CaseName;

// The file adapter with its module mappings open to the tests.
class ModuleAdapter : public VantelFileDataAdapter {
public:
    using VantelFileDataAdapter::VantelFileDataAdapter;
    using DicomFileDataAdapter::LoadCustomData;
    using DicomFileDataAdapter::PrepareFileMetaInformation;
    using DicomFileDataAdapter::ReadAnatomicRegion;
    using DicomFileDataAdapter::ReadCustomData;
    using DicomFileDataAdapter::ReadEncapsulatedDocument;
    using DicomFileDataAdapter::ReadEquipmentRow;
    using DicomFileDataAdapter::ReadImagePixelModule;
    using DicomFileDataAdapter::ReadInstanceRow;
    using DicomFileDataAdapter::ReadMetaInformationElements;
    using DicomFileDataAdapter::ReadPatientRow;
    using DicomFileDataAdapter::ReadSequence;
    using DicomFileDataAdapter::ReadSeriesRow;
    using DicomFileDataAdapter::ReadStudyRow;
    using DicomFileDataAdapter::WriteAnatomicRegion;
    using DicomFileDataAdapter::WriteCustomData;
    using DicomFileDataAdapter::WriteEncapsulatedDocument;
    using DicomFileDataAdapter::WriteEquipmentRow;
    using DicomFileDataAdapter::WriteImagePixelModule;
    using DicomFileDataAdapter::WriteInstanceRow;
    using DicomFileDataAdapter::WriteMetaInformationElements;
    using DicomFileDataAdapter::WritePatientRow;
    using DicomFileDataAdapter::WriteSequence;
    using DicomFileDataAdapter::WriteSeriesRow;
    using DicomFileDataAdapter::WriteStudyRow;
    void UseEncoder(std::unique_ptr<DataTransformerEncoder> encoder) { SetTransformer(std::move(encoder)); }
    void UseController(std::unique_ptr<DicomFileDataController> controller) { SetController(std::move(controller)); }
};

using Writer = std::function<bool(ModuleAdapter&)>;

// A file written by the own back end: the data set of `source` when given (a rewrite), else a new one
// with the group-0002 elements of a CT image; then what `write` adds. False when any step fails.
inline bool WriteModules(const std::string& path, const Writer& write, const std::string& source = std::string(),
                         TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian) {
    ModuleAdapter adapter(path);
    if (!adapter.Open(ForWriting, source))
        return false;
    if (source.empty())
        AddMeta(adapter, syntax);
    const bool written = write(adapter);
    return adapter.Close(&syntax) && written;
}

// The file opened for reading with its character set, handed to `read`; what `read` answers.
inline bool ReadModules(const std::string& path, const Writer& read) {
    ModuleAdapter adapter(path);
    if (!adapter.OpenWithCharacterSet())
        return false;
    const bool answer = read(adapter);
    adapter.Close(nullptr);
    return answer;
}

// Whether the root data set of the file holds the attribute.
inline bool Has(const std::string& path, std::int32_t id) {
    ModuleAdapter adapter(path);
    const bool has = adapter.Open(ForReading, std::string()) && adapter.HasElement(id, nullptr);
    adapter.Close(nullptr);
    return has;
}

// The lines of dcmdump's dump of the file, empty when dcmdump is missing or refuses the file.
inline std::vector<std::string> DumpLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(ToolOutput({"dcmdump", "-q", "+L", path}));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The dump lines that hold the tag text "(gggg,eeee)", indentation removed.
inline std::vector<std::string> DumpLinesOf(const std::vector<std::string>& lines, const std::string& tag) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(tag) == std::string::npos)
            continue;
        found.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return found;
}

// The value part of a dump line: what lies between the VR and the "#" column.
inline std::string DumpValue(const std::string& line) {
    const std::size_t open = line.find('[');
    const std::size_t close = line.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        return line.substr(open + 1, close - open - 1);
    const std::size_t start = line.find(") ") + 5;
    std::string value = line.substr(start, line.find('#') - start);
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

inline void SkipWithoutDcmdump() {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
}

// Item `index` of a top-level sequence, or null; the caller keeps the sequence alive beside it.
struct FoundItem {
    std::unique_ptr<DicomDataElement> sequence;
    std::unique_ptr<DicomDataElement> item;
};
inline FoundItem ItemOf(DicomFileDataAdapter& adapter, std::int32_t id, std::uint32_t index) {
    FoundItem found;
    found.sequence = adapter.FindRootElement(id);
    if (found.sequence)
        found.item = adapter.GetItem(found.sequence.get(), index);
    return found;
}

inline std::string Utf8(const WStringDataType& text) {
    return text.IsNull() ? std::string() : text.GetValue(Encoding::UTF8);
}

inline WStringDataType Text(const std::string& text) {
    return WStringDataType(text);
}

inline CodeSequenceDataType Code(const std::string& value, const std::string& scheme, const std::string& meaning) {
    CodeSequenceDataType code;
    code.m_CodeValue = Text(value);
    code.m_CodingSchemeDesignator = Text(scheme);
    code.m_CodeMeaning = Text(meaning);
    return code;
}

} // namespace ModuleTest
