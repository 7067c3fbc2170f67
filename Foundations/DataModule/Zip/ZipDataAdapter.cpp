/*
 * Moves one instance with its patient, study, series and equipment rows between a patient data set
 * and a zip package. Fill loads the archive into the entry table, settles the SOP class, makes one
 * row of each kind, reads each from its XML entry and merges them into the data set. WriteInstance
 * goes the other way: it empties the table, puts in a printed document for each row and saves the
 * table to disk as the last step. Both directions share the one table, so a package read earlier
 * is gone once a write has begun.
 */
#include "Zip/ZipDataAdapter.h"

#include <functional>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/OwningPatientDataSet.h"
#include "TraceLog/NxDebuggerString.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlRowCodec.h"
#include "Zip/ZipMap.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

using namespace XmlCodecModule;

namespace {
// Reading and writing share these names. A document added here must also be added to
// IsPackageDocumentName, or a presentation state would load it as a custom-data item.
const std::string kPatientDocument = "patient.xml";
const std::string kStudyDocument = "study.xml";
const std::string kSeriesDocument = "series.xml";
const std::string kEquipmentDocument = "equipment.xml";
const std::string kInstanceDocument = "instance.xml";

// Whether the package is read (Fill) or written (WriteInstance).
enum class PackageMode { Read, Write };

// Calls read(element) with the first child element of the document's root that stands for the row
// element; false when there is none.
bool WithRowElement(const TiXmlDocument& document, int32_t elementId,
                    const std::function<bool(IXmlElement&)>& read) {
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* child = root != nullptr ? root->FirstChildElement() : nullptr; child != nullptr;
         child = child->NextSiblingElement()) {
        // The search ends at the first match: later siblings with the same id are not looked at,
        // and the answer is whatever read gives for this one.
        if (GetXmlElementId(child->ValueStr()) == elementId) {
            // The wrapper takes a pointer to a non-const element, hence the cast; the callbacks
            // here use the element for reading.
            VantelTiXmlElement element(const_cast<TiXmlElement*>(child));
            return read(element);
        }
    }
    return false;
}

void TraceCustomData(const std::string& key, const std::string& item) {
    NxDebuggerString(__FILE__, __LINE__, "ZipDataAdapter::WriteInstanceDocument")(
        "[customdata] key: %s, item: %s", key.c_str(), item.c_str());
}
} // namespace

bool IsPackageDocumentName(const std::string& name) {
    return name == kPatientDocument || name == kStudyDocument || name == kSeriesDocument ||
           name == kEquipmentDocument || name == kInstanceDocument;
}

struct ZipDataAdapter::Impl {
    explicit Impl(const std::string& packagePath) : path(packagePath) {}

    // Opening for writing only empties the table: neither the disk nor the adapter's path is
    // touched, and it cannot fail. Opening for reading loads the archive at the adapter's path.
    bool OpenPackage(PackageMode mode) {
        if (mode == PackageMode::Write) {
            package.Clear();
            return true;
        }
        return package.Load(path);
    }

    // Reading has nothing to commit and answers true. Writing saves the table to the target, which
    // need not be the adapter's own path.
    bool CommitPackage(PackageMode mode, const std::string& target) {
        return mode == PackageMode::Read || package.Save(target);
    }

    // The entry read as an XML text (never as a file name); false for a missing entry or a text that
    // is no whole document.
    bool ParseEntry(const std::string& name, VantelTiXmlDocument& document) const {
        if (!package.Has(name)) {
            return false;
        }
        std::string text;
        package.Get(name, text);
        return document.ParseText(text);
    }

    // Fills the row from the first matching element of the named entry. A missing entry, a text
    // that does not parse, a missing element and a failed read all give false alike.
    template <typename Row, typename Read>
    bool ReadDocument(const std::string& name, int32_t elementId, Row& row, Read read) const {
        VantelTiXmlDocument document;
        return ParseEntry(name, document) &&
               WithRowElement(document, elementId,
                              [&row, &read](IXmlElement& element) { return read(element, row); });
    }

    // Looks into the instance document before any row exists, because the rows are made for a SOP
    // class. A document that is missing or cannot be parsed leaves the class Unknown and is not
    // reported here; ReadInstance parses the entry again and fails then.
    SOPClass::Enum ReadSopClass() const {
        VantelTiXmlDocument document;
        SOPClass::Enum sopClass = SOPClass::Unknown;
        if (ParseEntry(kInstanceDocument, document)) {
            WithRowElement(document, XmlElementId::Instance, [&sopClass](IXmlElement& element) {
                sopClass = ReadInstanceSopClassFromXml(element);
                return true;
            });
        }
        return sopClass;
    }

    bool ReadInstance(InstanceDataRow& row) const {
        VantelTiXmlDocument document;
        if (!ParseEntry(kInstanceDocument, document)) {
            return false;
        }
        // Set by the callback alone, so it keeps the codec's answer; a document in which no
        // instance element is found leaves it true and the row as it was.
        bool read = true;
        WithRowElement(document, XmlElementId::Instance, [&row, &read](IXmlElement& element) {
            return read = ReadInstanceFromXml(element, row);
        });
        // Only a presentation state takes the other entries. Each name that is not one of the five
        // documents becomes a custom-data key: with "instance.xml" and "layer1" in the package,
        // only "layer1" is added.
        if (read && row.GetRowType() == DataRowType::GrayscalePresentationState) {
            std::vector<std::string> names;
            package.ListNames(names);
            for (const std::string& name : names) {
                if (!IsPackageDocumentName(name)) {
                    std::string content;
                    package.Get(name, content);
                    row.m_CustomData[name].AssignBytes(content);
                }
            }
        }
        return read;
    }

    // The entry is set only after the row was written without error, so a failed row leaves no
    // half-filled document in the table.
    template <typename Row, typename Write>
    bool WriteDocument(const std::string& name, const Row& row, Write write) {
        VantelTiXmlDocument document(XmlDocumentType::Unknown);
        VantelTiXmlElement root(document.RootElement());
        return root.GetNode() != nullptr && write(row, root) && package.Set(name, document.PrintedText());
    }

    // Puts the custom-data items in first and the instance document after them. A key becomes the
    // entry name unchanged, and the bytes go in without passing through XML.
    bool WriteInstanceDocument(const InstanceDataRow& row) {
        if (row.GetRowType() == DataRowType::GrayscalePresentationState) {
            for (const auto& [key, item] : row.m_CustomData.GetValues()) {
                const std::string bytes = item.GetBytes();
                TraceCustomData(key, bytes);
                // An item under a document's name could only hide that document.
                if (!IsPackageDocumentName(key)) {
                    package.Set(key, bytes);
                }
            }
        }
        return WriteDocument(kInstanceDocument, row, [](const InstanceDataRow& instance, IXmlElement& root) {
            return WriteInstanceToXml(instance, root);
        });
    }

    std::string path;
    ZipMap package;
};

ZipDataAdapter::ZipDataAdapter(const std::string& path) : m_Impl(std::make_unique<Impl>(path)) {}

ZipDataAdapter::~ZipDataAdapter() = default;

const std::string& ZipDataAdapter::GetPath() const {
    return m_Impl->path;
}

PackageMap& ZipDataAdapter::GetPackage() {
    return m_Impl->package;
}

bool ZipDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                          const int32_t* readFlags, const int32_t*, const int32_t*, const int32_t*,
                          const SOPClass::Enum* sopClass) {
    // Emptied before any check, so the caller finds no old instances even when the call fails.
    instances.Clear();
    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    // The package has to be loaded before the class is settled, because ReadSopClass looks into
    // the table.
    if (patients == nullptr || !m_Impl->OpenPackage(PackageMode::Read)) {
        return false;
    }
    // A class named by the caller wins, and the instance document is then not searched for one.
    // Null and Unknown both mean that the package decides.
    const SOPClass::Enum rowClass =
        sopClass != nullptr && *sopClass != SOPClass::Unknown ? *sopClass : m_Impl->ReadSopClass();

    PatientDataRow* patient = patients->NewPatientRow();
    StudyDataRow* study = patients->NewStudyRow();
    SeriesDataRow* series = patients->NewSeriesRow(rowClass);
    EquipmentDataRow* equipment = patients->NewEquipmentRow(rowClass);
    InstanceDataRow* instance = patients->NewInstanceRow(rowClass);
    // The chain stops at the first failure, and the null checks stand first because the reads
    // dereference the rows. The merge below is reached only when all five rows were read, so a
    // broken package merges nothing.
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr ||
        instance == nullptr ||
        !m_Impl->ReadDocument(kPatientDocument, XmlElementId::Patient, *patient, ReadPatientFromXml) ||
        !m_Impl->ReadDocument(kStudyDocument, XmlElementId::Study, *study, ReadStudyFromXml) ||
        !m_Impl->ReadDocument(kSeriesDocument, XmlElementId::Series, *series, ReadSeriesFromXml) ||
        !m_Impl->ReadDocument(kEquipmentDocument, XmlElementId::Equipment, *equipment,
                              ReadEquipmentFromXml) ||
        !m_Impl->ReadInstance(*instance) || !m_Impl->CommitPackage(PackageMode::Read, m_Impl->path)) {
        return false;
    }
    return MergeInstanceHierarchy(*patients, instances, patient, study, series, equipment, instance,
                                  readFlags != nullptr ? *readFlags : 0);
}

bool ZipDataAdapter::WriteInstance(InstanceDataRow* row, const std::string& path, const TransferSyntax::Enum*,
                                   const std::vector<int32_t>*) {
    if (row == nullptr || GetOwningPatientDataSet(row) == nullptr) {
        return false;
    }
    EquipmentDataRow* equipment = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    SeriesDataRow* series = GetInstanceSeries(row);
    // The hierarchy is looked up before the table is emptied: a row without its series, equipment,
    // study or patient is refused with the table still as it was.
    if (!GetSeriesHierarchy(series, equipment, study, patient) || !m_Impl->OpenPackage(PackageMode::Write)) {
        return false;
    }
    // The save comes last in the chain, so a row that cannot be written leaves the disk untouched,
    // though the table then holds the documents set up to that point.
    return m_Impl->WriteDocument(kPatientDocument, *patient, WritePatientToXml) &&
           m_Impl->WriteDocument(kStudyDocument, *study, WriteStudyToXml) &&
           m_Impl->WriteDocument(kSeriesDocument, *series, WriteSeriesToXml) &&
           m_Impl->WriteDocument(kEquipmentDocument, *equipment, WriteEquipmentToXml) &&
           m_Impl->WriteInstanceDocument(*row) && m_Impl->CommitPackage(PackageMode::Write, path);
}

bool RegisterZipDataAdapter() {
    const bool withPath =
        DataAdapterFactory::RegisterPathMaker(DataAdapterType::Zip, MakeDataAdapterWithPath<ZipDataAdapter>);
    const bool bare =
        DataAdapterFactory::RegisterBareMaker(DataAdapterType::Zip, MakeDataAdapter<ZipDataAdapter>);
    // Both results are taken before they are combined, so a failure of the first registration does
    // not skip the second.
    return withPath && bare;
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
