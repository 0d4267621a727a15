#pragma once
// The Weber optimum of a set of demand points computed in MPFR at 256 bits, independently of the
// procedure: damped Newton's method on f(p) = sum w_i |p - p_i| (the step halved until f falls),
// with the gradient and the Hessian
//
//     g = sum w_i u_i,   H = sum (w_i / d_i) (I - u_i u_i^T),   u_i = (p - p_i) / d_i,
//
// until the gradient is below 1e-30 of the total load; or the demand point where that stalls, when
// it passes the vertex test. The coordinates and loads are the doubles
// given, exactly. Also the smallest eigenvalue of H there: how closely the data determine the point.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ie::testing {

// An MPFR number at the reference's precision, with the few operations the reference needs.
class Big {
 public:
  static constexpr mpfr_prec_t kBits = 256;
  Big() { mpfr_init2(v_, kBits), mpfr_set_zero(v_, 1); }
  Big(double d) { mpfr_init2(v_, kBits), mpfr_set_d(v_, d, MPFR_RNDN); }  // NOLINT: exact
  Big(const Big& o) { mpfr_init2(v_, kBits), mpfr_set(v_, o.v_, MPFR_RNDN); }
  Big& operator=(const Big& o) {
    mpfr_set(v_, o.v_, MPFR_RNDN);
    return *this;
  }
  ~Big() { mpfr_clear(v_); }

  friend Big operator+(const Big& a, const Big& b) { return op(mpfr_add, a, b); }
  friend Big operator-(const Big& a, const Big& b) { return op(mpfr_sub, a, b); }
  friend Big operator*(const Big& a, const Big& b) { return op(mpfr_mul, a, b); }
  friend Big operator/(const Big& a, const Big& b) { return op(mpfr_div, a, b); }
  Big& operator+=(const Big& b) { return *this = *this + b; }
  friend bool operator<(const Big& a, const Big& b) { return mpfr_less_p(a.v_, b.v_); }
  friend Big sqrt(const Big& a) {
    Big r;
    mpfr_sqrt(r.v_, a.v_, MPFR_RNDN);
    return r;
  }
  friend Big abs(const Big& a) {
    Big r;
    mpfr_abs(r.v_, a.v_, MPFR_RNDN);
    return r;
  }
  double to_double() const { return mpfr_get_d(v_, MPFR_RNDN); }
  bool is_zero() const { return mpfr_zero_p(v_); }

 private:
  template <class Op>
  static Big op(Op f, const Big& a, const Big& b) {
    Big r;
    f(r.v_, a.v_, b.v_, MPFR_RNDN);
    return r;
  }
  mpfr_t v_;
};

struct WeberReference {
  double x, y, total;
  double curvature;  // the smallest eigenvalue of the Hessian at the optimum
  bool settled;      // the gradient fell below 1e-30 of the total load
  double gradient;   // its length, relative to the total load
};

// From (x0, y0), which must not be a demand point; none when an iterate lands on one.
inline std::optional<WeberReference> weber_reference(const std::vector<double>& x, const std::vector<double>& y,
                                                     const std::vector<double>& w, double x0, double y0) {
  const size_t n = x.size();
  std::vector<Big> X(x.begin(), x.end()), Y(y.begin(), y.end()), W(w.begin(), w.end());
  Big load;
  for (const Big& v : W) load += v;
  const auto total_at = [&](const Big& px, const Big& py) -> std::optional<Big> {
    Big f;
    for (size_t i = 0; i < n; ++i) {
      const Big ex = px - X[i], ey = py - Y[i];
      const Big d = sqrt(ex * ex + ey * ey);
      if (d.is_zero()) return std::nullopt;
      f += W[i] * d;
    }
    return f;
  };
  Big px(x0), py(y0);
  std::optional<Big> f = total_at(px, py);
  if (!f) return std::nullopt;
  Big hxx, hxy, hyy, gnorm;
  bool settled = false;
  for (int step = 0; step < 400; ++step) {
    Big gx, gy;
    hxx = Big(), hxy = Big(), hyy = Big();
    for (size_t i = 0; i < n; ++i) {
      const Big ex = px - X[i], ey = py - Y[i];
      const Big d = sqrt(ex * ex + ey * ey);
      const Big ux = ex / d, uy = ey / d, c = W[i] / d;
      gx += W[i] * ux, gy += W[i] * uy;
      hxx += c * (uy * uy), hyy += c * (ux * ux), hxy = hxy - c * (ux * uy);
    }
    gnorm = sqrt(gx * gx + gy * gy);
    if (gnorm < Big(1e-30) * load) {
      settled = true;
      break;
    }
    const Big det = hxx * hyy - hxy * hxy;
    Big sx = Big(0.0) - (hyy * gx - hxy * gy) / det, sy = Big(0.0) - (hxx * gy - hxy * gx) / det;
    bool moved = false;
    for (int halving = 0; halving < 200 && !moved; ++halving) {
      const Big nx = px + sx, ny = py + sy;
      const std::optional<Big> next = total_at(nx, ny);
      if (next && *next < *f) px = nx, py = ny, f = next, moved = true;
      sx = sx * Big(0.5), sy = sy * Big(0.5);
    }
    if (!moved) break;
  }
  // Stopped beside a demand point: the optimum is that point when its load is at least the others'
  // pull there.
  if (!settled) {
    size_t k = 0;
    Big nearest;
    for (size_t i = 0; i < n; ++i) {
      const Big ex = px - X[i], ey = py - Y[i];
      const Big d = sqrt(ex * ex + ey * ey);
      if (i == 0 || d < nearest) nearest = d, k = i;
    }
    Big gx, gy;
    for (size_t j = 0; j < n; ++j) {
      if (j == k) continue;
      const Big ex = X[k] - X[j], ey = Y[k] - Y[j];
      const Big d = sqrt(ex * ex + ey * ey);
      gx += W[j] * ex / d, gy += W[j] * ey / d;
    }
    if (!(W[k] < sqrt(gx * gx + gy * gy))) {
      px = X[k], py = Y[k], settled = true;
      Big vertex;
      for (size_t i = 0; i < n; ++i) {
        if (i == k) continue;
        const Big ex = X[k] - X[i], ey = Y[k] - Y[i];
        vertex += W[i] * sqrt(ex * ex + ey * ey);
      }
      f = vertex;
    }
  }
  const Big mean = (hxx + hyy) * Big(0.5), half_gap = sqrt((hxx - hyy) * (hxx - hyy) * Big(0.25) + hxy * hxy);
  return WeberReference{px.to_double(), py.to_double(), f->to_double(), (mean - half_gap).to_double(), settled,
                         (gnorm / load).to_double()};
}

}  // namespace ie::testing
