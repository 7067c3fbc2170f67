#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BufferTools;
class NxBuffer2D;

// An integer 2D filter mask with an anchor (the element placed on the output pixel) and a common
// divisor, as the integer convolutions of BufferTools take it.
class NxConvolutionKernel {
public:
    NxConvolutionKernel() = default;
    NxConvolutionKernel(const NxConvolutionKernel& other);
    NxConvolutionKernel& operator=(const NxConvolutionKernel& other);
    virtual ~NxConvolutionKernel() = default;

    // A box: every coefficient 1, anchor at the middle, divisor width * height.
    bool Create(int32_t width, int32_t height);
    // A row kernel of integer weights summing to about 65535, sigma = sigmaHundredths / 100, reaching
    // out to where the curve has fallen to 0.5 / tail of its peak.
    bool CreateGaussian(int32_t sigmaHundredths, double tail);
    bool Release();
    bool IsValid() const;
    bool CopyTo(NxConvolutionKernel& other) const;
    static bool Transpose(const NxConvolutionKernel& source, NxConvolutionKernel& target);
    // target = a x b (matrix product); a column times a row gives the 2D kernel of the separable pair.
    static bool Multiply(const NxConvolutionKernel& a, const NxConvolutionKernel& b, NxConvolutionKernel& target);
    bool IsCentered() const;
    bool IsIdentity() const;
    int64_t GetSum() const;
    // Coefficients divided by the divisor, recomputed on each call for a valid kernel.
    const float* GetNormalized();
    bool IsEqual(const NxConvolutionKernel& other) const;

    int32_t GetWidth() const { return m_Width; }
    int32_t GetHeight() const { return m_Height; }
    int32_t GetAnchorX() const { return m_AnchorX; }
    int32_t GetAnchorY() const { return m_AnchorY; }
    void SetAnchor(int32_t x, int32_t y) {
        m_AnchorX = x;
        m_AnchorY = y;
    }
    int32_t GetDivisor() const { return m_Divisor; }
    void SetDivisor(int32_t divisor) { m_Divisor = divisor; }
    const int32_t* GetCoefficients() const { return m_Coefficients.empty() ? nullptr : m_Coefficients.data(); }
    int32_t* GetCoefficients() { return m_Coefficients.empty() ? nullptr : m_Coefficients.data(); }
    int32_t GetElementCount() const { return static_cast<int32_t>(m_Coefficients.size()); }

    bool ToText(std::string& text) const;
    bool Save(const std::string& path) const;
    bool Load(const std::string& path);

private:
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_AnchorX = 0;
    int32_t m_AnchorY = 0;
    int32_t m_Divisor = 0;
    std::vector<int32_t> m_Coefficients;
    std::vector<float> m_Normalized;
};

// An owned list of kernels.
class NxConvolutionKernelArray {
public:
    virtual ~NxConvolutionKernelArray() = default;
    bool Create(int count);
    bool Release();
    int GetCount() const { return static_cast<int>(m_Kernels.size()); }
    NxConvolutionKernel* GetKernels() { return m_Kernels.empty() ? nullptr : m_Kernels.data(); }
    NxConvolutionKernel& operator[](int index) { return m_Kernels[static_cast<size_t>(index)]; }

private:
    std::vector<NxConvolutionKernel> m_Kernels;
};

// Filters every channel of `source` into `target` (never in place); no kernel copies.
bool ConvolveBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* target, NxConvolutionKernel* kernel);
// The kernels one after another, alternating between target and scratch so the last pass writes the
// target; two or more kernels need a scratch buffer.
bool ConvolveBufferRepeated(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* target, NxBuffer2D* scratch,
                            NxConvolutionKernel* kernels, int count);
