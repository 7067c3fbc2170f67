#pragma once

#include "Visualization/Processing/algorithm3D.h"

#include <cstdint>
#include <vector>

namespace Visualization::Processing {

// Edge-preserving smoothing of a volume by nonlinear diffusion, in place, on one channel of unsigned
// 16-bit samples holding 12-bit data. Each iteration takes the volume's gradient along x, y and z (each
// the difference along its axis of the volume smoothed with a Gaussian of sigma along the two others;
// without smoothing for sigma 0), turns the gradient's magnitude s into a diffusivity
// 2048 exp(-s^2 / (2 (1.5 lambda)^2)) (2048 for 1, from a table of 5000 entries), scales the gradient by
// it (the flux), and adds dT times the flux's divergence to the volume, clamped to 0 .. 4095. With
// automatic lambdas the first iteration draws the lambdas of all iterations from the histogram of its
// gradient magnitudes.
//
// Made with a BufferTools instance it runs the slice-kernel forms of the volume kernels (GradientTools,
// ApplyLut16, ApplyFluxWeights, DivergenceTools, AddBiasedUpdate: their samples, in fewer passes) and
// reports each iteration's steps to the progress as (step, 320, cancel flag): 0, 40, 80 and 120 once the
// gradient's three components and their magnitudes are known, 160, 200 and 240 once the diffusivity
// table is made, 280 after the flux, its divergence and the update, which run together. A cancel set at
// any report ends the iteration, and the run, with false; the volume keeps the iterations finished
// before (and the update once reported). Without an instance it runs the plain forms (SmoothedGradientX,
// Y and Z, Divergence) and reports nothing.
//
// Runs on the caller's thread and spreads slices over the cores; the result equals a run on one. A run
// holds three scratch volumes of the input's size (plain: five, and a sixth while a gradient is smoothed)
// and a few slices per core.
class anisotropicDiffusion3DFilter : public algorithm3D {
public:
    static constexpr int DiffusivityEntries = 5000;

    explicit anisotropicDiffusion3DFilter(BufferTools* tools = nullptr);
    ~anisotropicDiffusion3DFilter() override;

    // False for a null volume. Else takes the volume as input, the four values as the current ones and
    // `iterations` copies of each as the lists of the iterations, and switches the automatic lambdas off.
    bool SetParameters(NxBuffer3D* volume, int iterations, float sigma, float m, float lambda, float dT);
    // The current sigma, m and dT become the entries at `index`, the current lambda the lambda entry
    // times the lambda factor. False for an index outside the iterations.
    bool LoadIterationParameters(int index);

    // Multiplies each iteration's lambda as it is loaded (1.0 at first).
    void SetLambdaFactor(float factor) { m_LambdaFactor = factor; }
    float GetLambdaFactor() const { return m_LambdaFactor; }
    // The first iteration computes the lambdas of all iterations (off at first; SetParameters clears it).
    void SetAutomaticLambdas(bool on) { m_AutomaticLambdas = on; }
    bool GetAutomaticLambdas() const { return m_AutomaticLambdas; }

    int GetIterations() const { return m_Iterations; }
    const std::vector<float>& GetSigmas() const { return m_Sigmas; }
    const std::vector<float>& GetMs() const { return m_Ms; }
    // After a run with automatic lambdas, the schedule it computed.
    const std::vector<float>& GetLambdas() const { return m_Lambdas; }
    const std::vector<float>& GetTimeSteps() const { return m_TimeSteps; }
    int GetCurrentIteration() const { return m_CurrentIteration; }
    float GetSigma() const { return m_Sigma; }
    float GetM() const { return m_M; }
    float GetLambda() const { return m_Lambda; }
    float GetTimeStep() const { return m_TimeStep; }

    // SetParameters (volume, 0, 0, 8, 10, 1).
    bool SetInputWithDefaults(NxBuffer3D* volume) override;
    // False for a null volume; else attaches it and keeps the parameters.
    bool SetInput(NxBuffer3D* volume) override;
    // Runs the iterations on the input in place (`output` is not used). False without input, for
    // parameters that do not pass, when scratch memory cannot be had or at a cancel; true at once for
    // fewer than one iteration.
    bool Run(NxBuffer3D* output, const VolumeProgress& progress) override;
    bool IsInPlace() const override;
    // Each list of `iterations` entries, the input one channel of unsigned 16-bit samples, the current
    // sigma not negative.
    bool CheckParameters() override;

private:
    int m_Iterations = 0;
    float m_LambdaFactor = 1.0f;
    std::vector<float> m_Sigmas;
    std::vector<float> m_Ms;
    std::vector<float> m_Lambdas;
    std::vector<float> m_TimeSteps;
    int m_CurrentIteration = 0;
    float m_Sigma = 0.0f;
    float m_M = 8.0f;
    float m_Lambda = 10.0f;
    float m_TimeStep = 1.0f;
    bool m_AutomaticLambdas = false;
};

// The automatic lambda schedule's peak: in a histogram of gradient magnitudes (one count per magnitude
// from 0 to the largest), smoothed with radius 2 when it has 5 bins or more, the lowest magnitude of at
// least 5 with the largest count above 0; 0 when there is none or the histogram has at most 5 bins.
int DiffusionHistogramPeak(std::vector<int32_t> histogram);
// The `count` lambdas of the schedule for a peak: 1.2 peak rising in equal steps over the first count / 2
// entries, then 1.6 peak (a single entry is 1.6 peak).
std::vector<float> DiffusionLambdaSchedule(int peak, int count);
// The diffusivity of each magnitude 0 .. 4999: trunc(2048 exp(-k^2 / (2 (1.5 lambda)^2))); all 0 for a
// lambda of 0.
std::vector<int32_t> DiffusivityTable(float lambda);

} // namespace Visualization::Processing
