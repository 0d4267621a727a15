// Rounding. Each term w_j u_ij is formed with the bound of pull_term.h, as a rounded pair and what
// its rounding left out. The 2K values of each component summed one by one are within
// gamma_2K = 2K u / (1 - 2K u) of the sum of their magnitudes (Higham, Accuracy and Stability of
// Numerical Algorithms, 2nd ed., 2002, (4.4); u = 2^-53), and |A| within an ulp: so the true pull
// of S is at least |A| (1 - 2u) - gamma_2K sum |values| - sum of the terms' bounds, the magnitudes
// summed alongside the values. The loads outside S are summed with a bound of n units of rounding
// of their sum; a point fails only when that lower bound of the pull exceeds the rest plus w_i by a
// further 2^-40 of the pull, far above the rounding of the comparison itself.
#include "procedures/location/heavy_load_screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "procedures/location/pull_term.h"

namespace ie {

namespace {

constexpr size_t kMostHeavy = 512;
constexpr double kEps = 0x1p-53;

}  // namespace

HeavyLoadScreen::HeavyLoadScreen(std::span<const double> x, std::span<const double> y, std::span<const double> w)
    : x_(x), y_(y), w_(w) {
  std::vector<size_t> order(w.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const size_t most = std::min(kMostHeavy + 1, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(most), order.end(),
                    [&](size_t a, size_t b) { return w[a] > w[b] || (w[a] == w[b] && a < b); });
  double total = 0;
  for (double v : w) total += v;
  // K is the fewest heaviest points (from 16) whose loads leave a rest below a twentieth of theirs:
  // only then can their pull beat the rest for most points. Loads of similar sizes leave no such K
  // up to kMostHeavy, and the screen stays off (heaviest_ empty).
  double top = 0;
  size_t k = 0;
  for (; k < most; ++k) {
    if (k >= 16 && total - top <= 0.05 * top) break;
    top += w[order[k]];
  }
  if (k == most || !std::isfinite(total)) return;
  // One more than K: a point among the heaviest is screened with the others of them.
  const size_t kept = std::min(k + 1, order.size());
  heaviest_.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept));
  double rest = 0;
  for (size_t j = 0; j < order.size(); ++j) rest += w[j];
  for (size_t j : heaviest_) rest -= w[j];
  // The n loads summed one by one are within gamma_(n-1) of their total, and each of the K + 1
  // subtractions within u of it: (n + K + 1) u of the total, below 3 n u.
  rest_ = std::max(rest, 0.0) * (1 + static_cast<double>(w.size() + 2) * kEps) +
          3 * static_cast<double>(w.size()) * kEps * total;
}

bool HeavyLoadScreen::certainly_fails(size_t i) const {
  if (heaviest_.empty() || !std::isfinite(rest_)) return false;
  // S is the K heaviest points other than i: for a point outside the K + 1 heaviest the last of
  // them leaves S, and its load joins the rest.
  const bool among = std::find(heaviest_.begin(), heaviest_.end(), i) != heaviest_.end();
  const size_t used = among || heaviest_.size() < 2 ? heaviest_.size() : heaviest_.size() - 1;
  const double rest = used < heaviest_.size() ? (rest_ + w_[heaviest_.back()]) * (1 + 2 * kEps) : rest_;
  const double xi = x_[i], yi = y_[i];
  // The terms and what their roundings left out, summed one by one with the magnitudes alongside.
  double ax = 0, ay = 0, magnitudes = 0, errors = 0;
  size_t terms = 0;
  for (size_t k = 0; k < used; ++k) {
    const size_t j = heaviest_[k];
    if (j == i) continue;
    double dx = xi - x_[j], dy = yi - y_[j];
    // Differences below 2^-1022 are exact but too short for hypot to keep its digits: scaled
    // exactly, the unit vector is the same.
    if (std::fabs(dx) < 0x1p-900 && std::fabs(dy) < 0x1p-900) dx *= 0x1p600, dy *= 0x1p600;
    const double d = std::hypot(dx, dy);
    if (!(d > 0) || !std::isfinite(d)) return false;
    const PullTerm t = pull_term(w_[j], dx, dy, d);
    if (!t.ok) return false;
    for (double v : {t.x, t.x_low}) ax += v, magnitudes += std::fabs(v);
    for (double v : {t.y, t.y_low}) ay += v, magnitudes += std::fabs(v);
    errors += t.error;
    terms += 2;
  }
  const double pull = std::hypot(ax, ay);
  if (!std::isfinite(pull) || !std::isfinite(magnitudes)) return false;
  const double K = static_cast<double>(terms);
  const double gamma = K * kEps / (1 - K * kEps);
  const double lowest = pull * (1 - 2 * kEps) - (gamma * magnitudes + errors) * (1 + 1e-9);
  return lowest - (rest + w_[i]) * (1 + 4 * kEps) > 0x1p-40 * pull;
}

}  // namespace ie
