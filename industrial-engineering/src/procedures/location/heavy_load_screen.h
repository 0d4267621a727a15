#pragma once
// A screen of the Weber vertex test from the heaviest loads alone: for any set S of the other
// points, |g_i| >= |sum over S of w_j u_ij| - (the loads outside S), u_ij the unit vector from p_j
// to p_i. With S the K heaviest points the pull of S is K terms, and where it exceeds the rest of
// the loads and w_i the point certainly fails: when loads span many orders of magnitude that
// settles nearly every point in O(K), where a tree over the coordinates may have to visit most
// points (coordinates spread over 1e-150 to 1e150 leave most points in one cell).
#include <cstddef>
#include <span>
#include <vector>

namespace ie {

class HeavyLoadScreen {
 public:
  // Coordinates finite and distinct, loads finite and not negative.
  HeavyLoadScreen(std::span<const double> x, std::span<const double> y, std::span<const double> w);

  // True only when point i certainly fails the vertex test.
  bool certainly_fails(size_t i) const;

 private:
  std::span<const double> x_, y_, w_;
  std::vector<size_t> heaviest_;  // the K + 1 heaviest points, heaviest first; empty: screen off
  double rest_ = 0;               // the loads of every other point, summed with its rounding bound
};

}  // namespace ie
