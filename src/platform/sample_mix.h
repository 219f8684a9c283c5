#pragma once
// 16-bit samples to and from the mixer's float stereo. A sample s stands
// for s / 32768. The scale is a power of two, so s * (gain / 32768) rounds
// exactly as (s / 32768) * gain: one multiply, the same result.

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

inline constexpr float kSample16Scale = 1.0f / 32768.0f;

// Nearest 16-bit sample (ties to even), clamped; NaN is silence.
inline std::int16_t toSample16(float v) {
  const float scaled = v * 32768.0f;
  if (std::isnan(scaled)) return 0;
  if (scaled <= -32768.0f) return -32768;
  if (scaled >= 32767.0f) return 32767;
  return std::int16_t(std::lrint(scaled));
}

inline float fromSample16(std::int16_t s) { return float(s) * kSample16Scale; }

// toSample16 on `samples` samples, eight at a time where the processor can:
// the same scale, clamp and rounding (the processor's nearest-even mode,
// which lrint follows too), NaN to silence.
inline void toSamples16(std::int16_t* out, const float* in, std::size_t samples) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128 scale = _mm_set1_ps(32768.0f), lo = _mm_set1_ps(-32768.0f), hi = _mm_set1_ps(32767.0f);
  const auto four = [&](const float* at) {
    const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(at), scale);
    const __m128 number = _mm_and_ps(scaled, _mm_cmpord_ps(scaled, scaled));  // NaN to 0
    return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(number, lo), hi));
  };
  for (; i + 8 <= samples; i += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(four(in + i), four(in + i + 4)));
#endif
  for (; i < samples; ++i) out[i] = toSample16(in[i]);
}

namespace detail {

#if defined(__SSE2__)
// Four 16-bit samples (the low or high half of `v`) as four floats.
inline __m128 lowFour(__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)); }
inline __m128 highFour(__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)); }
#endif

// out (float stereo) = or += frames of `in` (mono or stereo) times the gains.
template <bool kAdd>
inline void convertFrames(float* out, const std::int16_t* in, std::size_t frames, bool mono, float gainL,
                          float gainR) {
  std::size_t i = 0;
  gainL *= kSample16Scale;
  gainR *= kSample16Scale;
#if defined(__SSE2__)
  const __m128 gains = _mm_setr_ps(gainL, gainR, gainL, gainR);
  const auto put = [&](float* at, __m128 v) {
    v = _mm_mul_ps(v, gains);
    _mm_storeu_ps(at, kAdd ? _mm_add_ps(_mm_loadu_ps(at), v) : v);
  };
  if (mono) {
    for (; i + 8 <= frames; i += 8) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const __m128 a = lowFour(s), b = highFour(s);
      put(out + 2 * i, _mm_unpacklo_ps(a, a));
      put(out + 2 * i + 4, _mm_unpackhi_ps(a, a));
      put(out + 2 * i + 8, _mm_unpacklo_ps(b, b));
      put(out + 2 * i + 12, _mm_unpackhi_ps(b, b));
    }
  } else {
    for (; i + 4 <= frames; i += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * i));
      put(out + 2 * i, lowFour(s));
      put(out + 2 * i + 4, highFour(s));
    }
  }
#endif
  for (; i < frames; ++i) {
    const float l = float(in[mono ? i : 2 * i]) * gainL;
    const float r = float(in[mono ? i : 2 * i + 1]) * gainR;
    out[2 * i] = kAdd ? out[2 * i] + l : l;
    out[2 * i + 1] = kAdd ? out[2 * i + 1] + r : r;
  }
}

}  // namespace detail

inline void toFloatStereo(float* out, const std::int16_t* in, std::size_t frames, bool mono) {
  detail::convertFrames<false>(out, in, frames, mono, 1.0f, 1.0f);
}

inline void mixSamples(float* out, const std::int16_t* in, std::size_t frames, bool mono, float gainL,
                       float gainR) {
  detail::convertFrames<true>(out, in, frames, mono, gainL, gainR);
}

// A plain copy of float samples in 16-byte moves. Unlike the C library's
// memcpy (rep movsb on many processors), it keeps its speed when source and
// target lie a multiple of 4 KiB apart, as two big buffers often do.
inline void copySamples(float* out, const float* in, std::size_t samples) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 8 <= samples; i += 8) {
    const __m128 a = _mm_loadu_ps(in + i), b = _mm_loadu_ps(in + i + 4);
    _mm_storeu_ps(out + i, a);
    _mm_storeu_ps(out + i + 4, b);
  }
#endif
  for (; i < samples; ++i) out[i] = in[i];
}

}  // namespace plat
