#pragma once
// The Weber location's search for the optimum when no demand point is optimal: Weiszfeld's
// iteration, and Newton's method to finish.
#include <cstdint>
#include <span>
#include <utility>

#include "py/value.h"

namespace ie {

// The demand points as doubles, which are exactly the floats of the runtime lists: finite
// coordinates, loads not negative and not all 0, the points distinct, no point optimal.
struct WeberPoints {
  std::span<const double> x, y, w;
};

// Weiszfeld's iteration x <- sum (w_i p_i / d_i) / sum (w_i / d_i) from (px, py) until a step is at
// most `tolerance` or after a number of steps that keeps its time bounded (5000 steps and about 2
// million point visits at most). Its floating-point operations are those of the runtime's floats, one for one and in the
// same order, so the iterates are the runtime's to the last bit; refuses when an iterate lands on a
// demand point.
//
// A short step says only that the iteration has slowed: beside a demand point p_k whose load falls
// just short of the others' pull, w_k / d_k swamps the denominator and each step shrinks the error
// only by a factor about 1 - (shortfall / w_k), and on flat data the steps are short far from the
// optimum. So Newton's method then takes over from the last iterate, about that iterate as the
// centre of the data, and stops on the gradient: the answer is the point where the gradient is
// down to its rounding against the total load (the iterate itself where it already is, so that an
// iteration that has arrived keeps its point to the last bit). The total there is summed about the
// same centre, so that it keeps the digits that the point's rounding to a double would lose.
struct WeberFound {
  double x, y, total;
};
qz::PyResultOf<WeberFound> weber_search(const WeberPoints& points, double px, double py, double tolerance);

// The point of weber_search.
qz::PyResultOf<std::pair<double, double>> weber_optimum(const WeberPoints& points, double px, double py,
                                                        double tolerance);

}  // namespace ie
