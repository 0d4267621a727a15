#pragma once
// Small model documents with formula capabilities, shared by the formula path's tests and its
// benchmark.

namespace qz::test {

// Kinetic energy E = m v^2 / 2 with its three forms, the same relation with signs left free, a
// product whose factors may be negative, a scaled log1p, a difference of nearly equal values, a
// temperature rise with a defaulted reference, a difference of logarithms, a scale with a
// default that breaks its sign, and a relation that is not dimensionally
// consistent and names a kind the model lacks.
inline constexpr const char* kFormulaModel = R"DOC({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "energy": {"dim": ["1", "2", "-2"], "unit": "J"},
    "ratio": {"dim": [], "unit": "1"},
    "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
    "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true}
  },
  "labels": {"kinetic energy": ["energy", "plain"], "launch speed": ["speed", "initial"],
             "top speed": ["speed", "peak"],
             "motion energy": ["energy", "moving"]},
  "relations": [
    {"key": "kinetic", "name": "Kinetic energy", "equation": "E = m*v**2/2", "lhs": "E",
     "order": ["m", "v", "E"], "dimensions_consistent": true,
     "assumptions": ["non-relativistic speed"], "requires": ["rigid_body", "no_rotation"],
     "symbols": {
       "m": {"kind": "mass", "sign": "positive"},
       "v": {"kind": "velocity", "sign": "nonnegative", "desc": "speed of the body"},
       "E": {"kind": "energy", "sign": "nonnegative"}},
     "forms": {
       "E": [{"terms": [], "bounded_terms": [], "form": {"*": [{"q": [1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}}],
       "m": [{"terms": [], "bounded_terms": [], "form": {"*": [{"n": 2}, {"s": "E"}, {"^": [{"s": "v"}, {"n": -2}]}]}}],
       "v": [{"terms": [], "bounded_terms": [], "form": {"^": [{"*": [{"n": 2}, {"s": "E"}, {"^": [{"s": "m"}, {"n": -1}]}]}, {"q": [1, 2]}]}},
             {"terms": [], "bounded_terms": [], "form": {"*": [{"n": -1}, {"^": [{"*": [{"n": 2}, {"s": "E"}, {"^": [{"s": "m"}, {"n": -1}]}]}, {"q": [1, 2]}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "E"}, {"*": [{"q": [-1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}]},
    {"key": "kinetic_free", "name": "Kinetic energy, any sign", "equation": "E = m*v**2/2", "lhs": "E",
     "order": ["m", "v", "E"], "dimensions_consistent": true,
     "symbols": {"m": {"kind": "mass"}, "v": {"kind": "velocity"}, "E": {"kind": "energy"}},
     "forms": {
       "v": [{"terms": [], "bounded_terms": [], "form": {"^": [{"*": [{"n": 2}, {"s": "E"}, {"^": [{"s": "m"}, {"n": -1}]}]}, {"q": [1, 2]}]}},
             {"terms": [], "bounded_terms": [], "form": {"*": [{"n": -1}, {"^": [{"*": [{"n": 2}, {"s": "E"}, {"^": [{"s": "m"}, {"n": -1}]}]}, {"q": [1, 2]}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "E"}, {"*": [{"q": [-1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}]},
    {"key": "product", "name": "Product", "equation": "q = a*b", "lhs": "q",
     "order": ["a", "b", "q"], "dimensions_consistent": true,
     "symbols": {"a": {"kind": "ratio"}, "b": {"kind": "energy"},
                 "q": {"kind": "energy", "sign": "nonnegative", "desc": "stored energy"}},
     "forms": {
       "q": [{"terms": [], "bounded_terms": [], "form": {"*": [{"s": "a"}, {"s": "b"}]}}],
       "a": [{"terms": [], "bounded_terms": [], "form": {"*": [{"s": "q"}, {"^": [{"s": "b"}, {"n": -1}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "q"}, {"*": [{"n": -1}, {"s": "a"}, {"s": "b"}]}]},
    {"key": "growth", "name": "Log growth", "equation": "y = k*log(1 + x)", "lhs": "y",
     "order": ["k", "x", "y"], "dimensions_consistent": true,
     "symbols": {"k": {"kind": "ratio"}, "x": {"kind": "ratio"}, "y": {"kind": "ratio", "sign": "positive"}},
     "forms": {"y": [{"terms": [], "bounded_terms": [], "form": {"*": [{"s": "k"}, {"f": "log1p", "a": [{"s": "x"}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"s": "k"}, {"f": "log1p", "a": [{"s": "x"}]}]}]},
    {"key": "log_gap", "name": "Log gap", "equation": "y = log(1 + x) - log(1 + z)", "lhs": "y",
     "order": ["x", "z", "y"], "dimensions_consistent": true,
     "symbols": {"x": {"kind": "ratio"}, "z": {"kind": "ratio"}, "y": {"kind": "ratio"}},
     "forms": {"y": [{"terms": [], "bounded_terms": [], "form": {"+": [{"f": "log1p", "a": [{"s": "x"}]}, {"*": [{"n": -1}, {"f": "log1p", "a": [{"s": "z"}]}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"f": "log1p", "a": [{"s": "x"}]}]}, {"f": "log1p", "a": [{"s": "z"}]}]},
    {"key": "scaled", "name": "Scaled", "equation": "y = c*x", "lhs": "y",
     "order": ["c", "x", "y"], "dimensions_consistent": true,
     "symbols": {"c": {"kind": "ratio", "sign": "positive",
                       "default": {"value": -1, "unit": "1", "assumption": "standard value"}},
                 "x": {"kind": "mass"}, "y": {"kind": "mass"}},
     "forms": {"y": [{"terms": [], "bounded_terms": [], "form": {"*": [{"s": "c"}, {"s": "x"}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"s": "c"}, {"s": "x"}]}]},
    {"key": "gap", "name": "Gap", "equation": "d = a - b", "lhs": "d",
     "order": ["a", "b", "d"], "dimensions_consistent": true,
     "symbols": {"a": {"kind": "mass", "desc": "one mass"}, "b": {"kind": "mass", "desc": "One mass"}, "d": {"kind": "mass", "desc": "mass difference"}},
     "forms": {"d": [{"terms": [], "bounded_terms": [], "form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "a"}]}, {"s": "b"}]},
    {"key": "heating", "name": "Heating", "equation": "T = T0 + dT", "lhs": "T",
     "order": ["T0", "dT", "T", "launch", "peak"], "dimensions_consistent": true,
     "symbols": {
       "T0": {"kind": "temperature", "role": "initial", "sign": "positive",
              "default": {"value": 20, "unit": "degC", "assumption": "room temperature"}},
       "dT": {"kind": "temperature_difference", "desc": "temperature rise",
              "default": {"value": 0, "unit": "furlongs"}},
       "T": {"kind": "temperature", "role": "final", "desc": "final temperature"},
       "launch": {"kind": "speed", "role": "initial", "default": {"value": 0, "unit": "m/s"}},
       "peak": {"kind": "speed", "role": "final", "default": {"value": 1, "unit": "m/s", "assumption": ""}}},
     "forms": {
       "T": [{"terms": [], "bounded_terms": [], "form": {"+": [{"s": "T0"}, {"s": "dT"}]}}],
       "T0": [{"terms": [], "bounded_terms": [], "form": {"+": [{"s": "T"}, {"*": [{"n": -1}, {"s": "dT"}]}]}}],
       "dT": [{"terms": [], "bounded_terms": [], "form": {"+": [{"s": "T"}, {"*": [{"n": -1}, {"s": "T0"}]}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "T"}, {"*": [{"n": -1}, {"s": "T0"}]}, {"*": [{"n": -1}, {"s": "dT"}]}]},
    {"key": "loose", "name": "Loose", "equation": "y = 2*x", "lhs": "y",
     "order": ["x", "y", "w"], "dimensions_consistent": false,
     "symbols": {"x": {"kind": "mass"}, "y": {"kind": "energy"},
                 "w": {"kind": "nowhere", "default": {"value": 1, "unit": "1"}}},
     "forms": {"y": [{"terms": [], "bounded_terms": [], "form": {"*": [{"n": 2}, {"s": "x"}]}}]},
     "residual_bounded": [],
     "residual_terms": [{"s": "y"}, {"*": [{"n": -2}, {"s": "x"}]}]}
  ]
})DOC";

}  // namespace qz::test
