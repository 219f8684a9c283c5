/*
 * Works out the coefficients of a filter once, then filters one sample per call from the last two
 * inputs and outputs. That history lives in the object, so each signal needs its own filter, fed
 * in order.
 */
#pragma once
// Second-order filters (the audio cookbook forms), for shaping noise bursts
// and resonances.

#include <cmath>
#include <numbers>

#include "sample_rate.h"

namespace assetgen {

class Biquad {
 public:
  static Biquad bandPass(double hz, double q) { return make(hz, q, Shape::BandPass); }
  static Biquad lowPass(double hz, double q) { return make(hz, q, Shape::LowPass); }
  static Biquad highPass(double hz, double q) { return make(hz, q, Shape::HighPass); }

  float operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round, both slots would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
  }

 private:
  enum class Shape { BandPass, LowPass, HighPass };

  // Every coefficient is divided by a0, which is why the call operator has no a0 term. `q` must
  // not be zero, since alpha divides by it.
  static Biquad make(double hz, double q, Shape shape) {
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cosw = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    switch (shape) {
      case Shape::BandPass:  // unity gain at the centre
        f.b0_ = alpha / a0;
        f.b1_ = 0.0;
        f.b2_ = -alpha / a0;
        break;
      case Shape::LowPass:
        f.b0_ = (1.0 - cosw) / 2.0 / a0;
        f.b1_ = (1.0 - cosw) / a0;
        f.b2_ = f.b0_;
        break;
      case Shape::HighPass:
        f.b0_ = (1.0 + cosw) / 2.0 / a0;
        f.b1_ = -(1.0 + cosw) / a0;
        f.b2_ = f.b0_;
        break;
    }
    f.a1_ = -2.0 * cosw / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
  }

  // Until make fills these in, the filter passes its input through unchanged.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
