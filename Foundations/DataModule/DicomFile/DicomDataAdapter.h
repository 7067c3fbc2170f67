#pragma once

#include <memory>

#include "DataSet/DataAdapter.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/TransferSyntax.h"

namespace Orvane {
namespace DataModule {
class InstanceDataRow;
namespace DataTransformerModule {
class DataTransformer;
} // namespace DataTransformerModule
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomFileDataController;

// The base of the DICOM stores (the Part 10 file adapter and the DICOMDIR adapter): the state that
// belongs to the one instance being read or written at a time. That is the controller that checks
// and completes the rows of an instance before it is written, the pixel-data transformer of its
// transfer syntax, and the Specific Character Set its texts are read and written in. The class does
// no I/O of its own.
//
// The controller and the transformer are the adapter's alone and go only through this class's own
// ResetInstanceState. The back ends of the file adapter override ResetInstanceState to release
// their open file; their versions leave these three members alone, so what one operation selected
// or read stays in force while files are opened and closed, until the next SelectController or the
// adapter's end.
class DicomDataAdapter : public DataAdapter {
public:
    // No controller, no transformer, the default repertoire as character set.
    DicomDataAdapter();
    // This class's own ResetInstanceState, whatever a subclass made of it.
    ~DicomDataAdapter() override;

    // Makes the controller for the instance row and, where the instance has pixel data, the
    // transformer for the transfer syntax; false when either cannot be made.
    virtual bool SelectController(InstanceDataRow& row, const TransferSyntax::Enum* transferSyntax) = 0;
    // Forgets the current instance: the controller and the transformer are deleted, the character
    // set loses every value.
    virtual void ResetInstanceState();

    DicomFileDataController* GetController() const;
    DataTransformerModule::DataTransformer* GetTransformer() const;
    // The character set that texts read and written from now on are in.
    const MultiCharSetDataType& GetCharacterSet() const;
    MultiCharSetDataType& GetCharacterSet();
    void SetCharacterSet(const MultiCharSetDataType& characterSet);

protected:
    // Each replaces (and deletes) the one held before.
    void SetController(std::unique_ptr<DicomFileDataController> controller);
    void SetTransformer(std::unique_ptr<DataTransformerModule::DataTransformer> transformer);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
