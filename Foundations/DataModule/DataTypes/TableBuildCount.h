#pragma once

namespace Orvane::DataModule::TableBuildCount {

// The code tables built on first use count their builds here, so a test can show that threads
// making their first lookups together build each table exactly once.
enum Table { ModalityTable, BodyPartMap, TransferSyntaxMap, SOPClassMap, TableCount };

void Record(Table table);
int Get(Table table);

} // namespace Orvane::DataModule::TableBuildCount
