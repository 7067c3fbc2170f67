/*
 * Builds the dump text of test files and, for a mesh, has it written as a DICOM file.
 * WriteMeshFile joins the header from HeaderDump with custom data items for the payloads and the
 * mesh documents. The headers share one patient, study and series, so files differ only by the
 * values passed in.
 */
#include "DicomDumpFixture.h"

namespace DataSourceTest {

bool WriteMeshFile(const std::string& path, const std::string& description,
                   const std::vector<std::pair<std::string, std::string>>& payloads,
                   const std::string& anatomicRegionCode) {
    // A copy, because the payloads belong to the caller and further items are added behind them.
    std::vector<std::pair<std::string, std::string>> items = payloads;
    items.emplace_back("MESH_TREE_DESCRIPTION", description);
    items.emplace_back("MESH_ACQUISITION_INFORMATION", "<?xml version=\"1.0\" encoding=\"utf-8\"?><vantel/>");
    // Without a code the item is absent, not present with an empty value.
    if (!anatomicRegionCode.empty())
        items.emplace_back("ANATOMIC_REGION", anatomicRegionCode);
    return WriteDicomFromDump(path, HeaderDump("1.2.840.10008.5.1.4.1.1.66", "1.2.3.4.66", "OT", "VANTEL", "") +
                                        CustomDataDump(items));
}

std::string HeaderDump(const std::string& sopClassUid, const std::string& instanceUid, const std::string& modality,
                       const std::string& manufacturer, const std::string& model) {
    std::string dump = "(0008,0016) UI [" + sopClassUid + "]\n(0008,0018) UI [" + instanceUid +
                       "]\n(0008,0020) DA [20240110]\n(0008,0060) CS [" + modality + "]\n";
    if (!manufacturer.empty())
        dump += "(0008,0070) LO [" + manufacturer + "]\n";
    if (!model.empty())
        dump += "(0008,1090) LO [" + model + "]\n";
    return dump + "(0010,0010) PN [DOE^JANE]\n(0010,0020) LO [P-17]\n(0020,000d) UI [1.2.3]\n"
                  "(0020,000e) UI [1.2.3.4]\n(0020,0010) SH [S1]\n";
}

} // namespace DataSourceTest
