// Rounding. Each term w_j (dx / d) carries at most five roundings (the two differences, hypot
// within an ulp, the quotient and the product): within 8 units of 2^-53 of itself. The sum of the
// K terms adds at most K units of the largest partial sum, and |A| one more rounding: so the
// true pull of S is at least |A| - (8 + K + 1) 2^-53 sum_S w_j. The loads outside S are summed
// upwards with a bound of n units of rounding of their sum; a point fails only when the pull's
// lower bound exceeds that rest plus w_i by a further 2^-40 of the pull.
#include "procedures/location/heavy_load_screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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
  rest_ = std::max(rest, 0.0) * (1 + static_cast<double>(w.size() + 2) * kEps) +
          2 * static_cast<double>(w.size()) * kEps * total;
}

bool HeavyLoadScreen::certainly_fails(size_t i) const {
  if (heaviest_.empty() || !std::isfinite(rest_)) return false;
  // S is the K heaviest points other than i: for a point outside the K + 1 heaviest the last of
  // them leaves S, and its load joins the rest.
  const bool among = std::find(heaviest_.begin(), heaviest_.end(), i) != heaviest_.end();
  const size_t used = among || heaviest_.size() < 2 ? heaviest_.size() : heaviest_.size() - 1;
  const double rest = used < heaviest_.size() ? (rest_ + w_[heaviest_.back()]) * (1 + 2 * kEps) : rest_;
  const double xi = x_[i], yi = y_[i];
  double ax = 0, ay = 0, loads = 0;
  size_t terms = 0;
  for (size_t k = 0; k < used; ++k) {
    const size_t j = heaviest_[k];
    if (j == i) continue;
    const double dx = xi - x_[j], dy = yi - y_[j];
    const double d = std::hypot(dx, dy);
    if (!(d > 0) || !std::isfinite(d)) return false;
    ax += w_[j] * (dx / d);
    ay += w_[j] * (dy / d);
    loads += w_[j];
    ++terms;
  }
  const double pull = std::hypot(ax, ay);
  if (!std::isfinite(pull) || !std::isfinite(loads)) return false;
  const double lowest = pull - (8 + 2 * static_cast<double>(terms) + 2) * kEps * loads;
  return lowest - (rest + w_[i]) * (1 + 4 * kEps) > 0x1p-40 * pull;
}

}  // namespace ie
