/*
 * Holds the state of the current instance behind a private Impl and hands it out as plain pointers
 * and references. A subclass fills it through the protected setters, and ResetInstanceState
 * empties it.
 */
#include "DicomFile/DicomDataAdapter.h"

#include <utility>

#include "DicomFile/DataTransformer.h"
#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Defined here because deleting the controller and the transformer needs their complete types,
// which the header only declares.
struct DicomDataAdapter::Impl {
    std::unique_ptr<DicomFileDataController> controller;
    std::unique_ptr<DataTransformerModule::DataTransformer> transformer;
    MultiCharSetDataType characterSet{CharSet::DefaultRepertoire};
};

DicomDataAdapter::DicomDataAdapter() : m_Impl(std::make_unique<Impl>()) {}

DicomDataAdapter::~DicomDataAdapter() {
    DicomDataAdapter::ResetInstanceState();
}

// The character set ends up without values, not with the default repertoire it has after
// construction.
void DicomDataAdapter::ResetInstanceState() {
    m_Impl->controller.reset();
    m_Impl->transformer.reset();
    m_Impl->characterSet.Clear();
}

DicomFileDataController* DicomDataAdapter::GetController() const {
    return m_Impl->controller.get();
}

DataTransformerModule::DataTransformer* DicomDataAdapter::GetTransformer() const {
    return m_Impl->transformer.get();
}

const MultiCharSetDataType& DicomDataAdapter::GetCharacterSet() const {
    return m_Impl->characterSet;
}

MultiCharSetDataType& DicomDataAdapter::GetCharacterSet() {
    return m_Impl->characterSet;
}

void DicomDataAdapter::SetCharacterSet(const MultiCharSetDataType& characterSet) {
    m_Impl->characterSet = characterSet;
}

// The old controller is deleted by the assignment, so pointers taken earlier from GetController
// dangle; a null argument just drops it. SetTransformer behaves the same way.
void DicomDataAdapter::SetController(std::unique_ptr<DicomFileDataController> controller) {
    m_Impl->controller = std::move(controller);
}

void DicomDataAdapter::SetTransformer(std::unique_ptr<DataTransformerModule::DataTransformer> transformer) {
    m_Impl->transformer = std::move(transformer);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
