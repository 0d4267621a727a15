#pragma once
// The Weber location's tests over all its demand points in less than quadratic time: whether two
// points coincide, and which points certainly fail the vertex test, so that the exact test runs
// only for the few that may pass. Both work on the coordinates and loads as doubles, which are
// exactly the floats of the runtime lists.
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "procedures/location/pull_term.h"

namespace ie {

// Whether some two points (x[i], y[i]) and (x[j], y[j]) are equal coordinate by coordinate
// (0.0 and -0.0 are equal). The coordinates are finite.
bool has_repeated_point(std::span<const double> x, std::span<const double> y);

// A bound on the pull g_i = sum over j != i of w_j (p_i - p_j) / |p_i - p_j| at each demand
// point, from a tree of the loaded points: the points of a cell far from p_i act together at the
// cell's weighted centre, with a proven bound on what that costs; the points near p_i are summed
// one by one. A point is screened out only when even the smallest |g_i| that the bound and every
// rounding of the screen allow exceeds its load, so the exact comparison would fail for it too.
// That margin is a few units of rounding of the loads summed and of |g_i|.
//
// The points must be distinct, finite and at most 10000, the loads not negative. The screen works
// in the data's own scale, so it screens alike whatever the magnitudes of coordinates and loads.
class VertexScreen {
 public:
  VertexScreen(std::span<const double> x, std::span<const double> y, std::span<const double> w);

  // True only when point i certainly fails the vertex test.
  bool certainly_fails(size_t i) const;

 private:
  struct Cell {
    double weight = 0;    // total load of the cell's points
    double weight_error = 0;  // a bound of that sum's rounding
    double cx = 0, cy = 0;  // their load-weighted centre
    double radius = 0;    // the largest distance of a point from that centre
    double offset = 0;    // |sum w_j (p_j - centre)|: what the rounding left of the centre's balance
    // The same in the coordinates as given, where the scaling lost digits: for cells far below
    // the scale of the largest coordinate (infinite where the sums overflow).
    double given_cx = 0, given_cy = 0, given_radius = INFINITY, given_offset = 0;
    uint32_t begin = 0, end = 0;  // the cell's points: order_[begin, end)
    int32_t left = -1, right = -1;  // child cells; -1 for a leaf
  };

  int32_t build(uint32_t begin, uint32_t end);
  bool bound_exceeds_load(size_t i, double opening) const;
  double scaled_load(double v) const;
  bool whole_as_given(const Cell& c, size_t i, double opening, PullTerm& term, double& bound) const;

  std::span<const double> x_, y_, w_;   // the coordinates and loads as given
  std::vector<double> xs_, ys_, ws_;     // coordinates and loads scaled by powers of two
  std::vector<uint32_t> order_;
  std::vector<Cell> cells_;
  double total_ = 0;      // of the scaled loads
  int load_exponent_ = 0, coordinate_exponent_ = 0;  // the scalings: 2^-load_exponent_, ...
  double load_scale_ = 0;  // 2^-load_exponent_ where that is a normal double, else 0
  bool placed_exactly_ = true;  // no coordinate lost digits in the scaling
};

}  // namespace ie
