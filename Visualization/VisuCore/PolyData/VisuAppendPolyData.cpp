/*
 * A pipeline filter that joins surfaces and gives them one common colour table. The Add methods
 * prepare a surface's cell scalars and table and connect it; the work happens in RequestData when
 * the pipeline updates. There the distinct scalar values of an input become consecutive indices,
 * and their colours are looked up in the input's own table and appended to a list in the same
 * order. That shared order is what ties an index to its colour.
 */
#include "VisuCore/PolyData/VisuAppendPolyData.h"

#include "VisuCore/PolyData/DistinctScalars.h"

#include <vtkAppendPolyData.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkLookupTable.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkStreamingDemandDrivenPipeline.h>

#include <array>
#include <vector>

vtkObjectFactoryNewMacro(VisuAppendPolyData);

VisuAppendPolyData::VisuAppendPolyData() = default;

VisuAppendPolyData::~VisuAppendPolyData() = default;

void VisuAppendPolyData::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
}

void VisuAppendPolyData::CollectRevisions(std::ostream& os) const {
    os << "VisuAppendPolyData $Revision: 1.104 $\n";
}

void VisuAppendPolyData::AddInput(vtkPolyData* polyData) {
    // The surface is connected as plain data, so updating this filter does not run whatever filter
    // produced it.
    AddInputDataInternal(0, polyData);
}

void VisuAppendPolyData::AddInputWithLookupTable(vtkPolyData* polyData, vtkLookupTable* table) {
    if (!polyData || !table || polyData->GetNumberOfCells() == 0) {
        return;
    }
    if (vtkDataArray* scalars = polyData->GetCellData()->GetScalars()) {
        // The table is attached to the scalar array itself, so another surface sharing that array
        // gets it too.
        scalars->SetLookupTable(table);
        AddInput(polyData);
    }
}

void VisuAppendPolyData::AddInputWithColor(vtkPolyData* polyData, const double color[3], double opacity) {
    if (!polyData || polyData->GetNumberOfCells() == 0) {
        return;
    }
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(polyData->GetNumberOfCells());
    // With a single table entry the scalar value hardly matters; 0 is simply the same for all
    // cells.
    scalars->FillValue(0.0f);
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(1);
    table->SetTableValue(0, color[0], color[1], color[2], opacity);
    scalars->SetLookupTable(table);
    // Replaces any cell scalars the caller's surface had.
    polyData->GetCellData()->SetScalars(scalars);
    AddInput(polyData);
}

int VisuAppendPolyData::FillInputPortInformation(int, vtkInformation* info) {
    info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkPolyData");
    info->Set(vtkAlgorithm::INPUT_IS_REPEATABLE(), 1);
    // Without an input the merge is empty rather than a pipeline error.
    info->Set(vtkAlgorithm::INPUT_IS_OPTIONAL(), 1);
    return 1;
}

int VisuAppendPolyData::RequestUpdateExtent(vtkInformation*, vtkInformationVector** inputVector,
                                            vtkInformationVector* outputVector) {
    using Pipeline = vtkStreamingDemandDrivenPipeline;
    vtkInformation* outInfo = outputVector->GetInformationObject(0);
    // A request without these keys means the whole data: piece 0 of 1 with no ghost levels.
    const int piece =
        outInfo->Has(Pipeline::UPDATE_PIECE_NUMBER()) ? outInfo->Get(Pipeline::UPDATE_PIECE_NUMBER()) : 0;
    const int pieces = outInfo->Has(Pipeline::UPDATE_NUMBER_OF_PIECES())
                           ? outInfo->Get(Pipeline::UPDATE_NUMBER_OF_PIECES())
                           : 1;
    const int ghostLevels = outInfo->Has(Pipeline::UPDATE_NUMBER_OF_GHOST_LEVELS())
                                ? outInfo->Get(Pipeline::UPDATE_NUMBER_OF_GHOST_LEVELS())
                                : 0;
    // Pieces count from 0, so piece 2 of 2 is already out of range. Returning 0 makes the pipeline
    // report the request as failed.
    if (piece < 0 || piece >= pieces) {
        return 0;
    }
    for (int i = 0; i < inputVector[0]->GetNumberOfInformationObjects(); ++i) {
        vtkInformation* inInfo = inputVector[0]->GetInformationObject(i);
        // The inputs are asked for the same piece as the output, since joining does not move cells
        // between pieces.
        inInfo->Set(Pipeline::UPDATE_PIECE_NUMBER(), piece);
        inInfo->Set(Pipeline::UPDATE_NUMBER_OF_PIECES(), pieces);
        inInfo->Set(Pipeline::UPDATE_NUMBER_OF_GHOST_LEVELS(), ghostLevels);
    }
    return 1;
}

int VisuAppendPolyData::RequestData(vtkInformation*, vtkInformationVector** inputVector,
                                    vtkInformationVector* outputVector) {
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    std::vector<std::array<double, 4>> colours;
    // Number of colours collected from earlier inputs, and so the index of the current input's
    // first colour. With scalars 5, 7, 5 in the first input and 5 in the second, the indices are
    // 0, 1, 0 and then 2: the second 5 has its own entry because it is read through another table.
    int offset = 0;
    for (int i = 0; i < inputVector[0]->GetNumberOfInformationObjects(); ++i) {
        vtkPolyData* input = vtkPolyData::GetData(inputVector[0], i);
        vtkDataArray* scalars = input ? input->GetCellData()->GetScalars() : nullptr;
        if (!scalars) {
            continue;
        }
        const Visualization::Core::DistinctScalars distinct(scalars);
        auto indices = vtkSmartPointer<vtkFloatArray>::New();
        indices->SetNumberOfTuples(scalars->GetNumberOfTuples());
        for (vtkIdType cell = 0; cell < scalars->GetNumberOfTuples(); ++cell) {
            indices->SetValue(
                cell, static_cast<float>(offset + distinct.positions[static_cast<std::size_t>(cell)]));
        }
        // An input's scalars may come without a table (an input converted by an earlier run): they
        // are then read as a mapper would draw them, through a default table.
        vtkSmartPointer<vtkScalarsToColors> table = scalars->GetLookupTable();
        if (!table) {
            auto defaultTable = vtkSmartPointer<vtkLookupTable>::New();
            defaultTable->Build();
            table = defaultTable;
        }
        // Follows the order of the distinct values, because the indices written above are
        // positions in that order.
        for (double value : distinct.values) {
            std::array<double, 4> colour{};
            table->GetColor(value, colour.data());
            // GetColor delivers only red, green and blue, so the opacity is asked for separately.
            colour[3] = table->GetOpacity(value);
            colours.push_back(colour);
        }
        // Comes after the last use of the old scalars, since the surface may hold the only
        // reference to them.
        input->GetCellData()->SetScalars(indices);
        offset += static_cast<int>(distinct.values.size());
        append->AddInputData(input);
    }
    if (append->GetNumberOfInputConnections(0) > 0) {
        append->Update();
    }

    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(static_cast<vtkIdType>(colours.size()));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        table->SetTableValue(static_cast<vtkIdType>(i), colours[i].data());
    }
    vtkPolyData* output = vtkPolyData::GetData(outputVector, 0);
    // A deep copy, so the output shares no arrays with the temporary filter.
    output->DeepCopy(append->GetOutput());
    // There are no scalars when nothing was merged, and then no table is attached either.
    if (vtkDataArray* scalars = output->GetCellData()->GetScalars()) {
        scalars->SetLookupTable(table);
    }
    return 1;
}
