// The quality capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the edge cases give their values (JSON int or float as published,
// self-check residual 0), and each refusal reads "{capability name}: {text}.". Then the factor
// tables, the compute functions called with runtime values directly, and the two mended faults:
// units x opportunities that underflow, and binomial coefficients beyond the double range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/common/families.h"
#include "procedures/quality/factor_tables.h"
#include "procedures/quality/quality.h"
#include "py/iter.h"
#include "py/subscript.h"

using namespace ie;
using namespace ie::testing;

namespace quality_solve_test {
namespace {

// Each row holds a capability key, its inputs as JSON text and the expected outputs as
// "name=value" texts, with floats given to at most 12 significant digits. The text also shows the
// kind of number: 4.0 is a float and 4 an integer. In the np chart row with p_bar 0.5 and
// sample_size 4, the centre is 4 * 0.5 = 2.0, sigma_np is sqrt(4 * 0.5 * 0.5) = 1.0, and the upper
// limit 2 + 3 * 1 = 5 is capped at the sample size, so it is written as the integer 4.
const std::vector<SolvedCase>& solved_cases() {
  // first_signal counts samples from 1 and is 0 when none signals. Data 16, 10 with target 10, k 1
  // and h 5 gives c_plus = 16 - 10 - 1 = 5.0, which only equals h, so the row expects 0; data 17,
  // 10 with k 0 gives 7.0 and signals at sample 1. Lower limits of counts, fractions and ranges
  // stop at 0.0, as for c_bar 2.5, where 2.5 - 3 * 1.58 is negative. A lower limit for an average
  // is not cut: 0.5 - 0.577 * 2 = -0.654.
  static const std::vector<SolvedCase> cases = {
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 5})",
       {"xbar_ucl=51.154", "xbar_lcl=48.846", "center=50.0", "r_ucl=4.228", "r_lcl=0.0", "A2=0.577", "D3=0.0", "D4=2.114"}},
      {"ie_xbar_r_limits", R"({"grand_mean": 10.2, "mean_range": 0.35, "subgroup_size": 4})",
       {"xbar_ucl=10.45515", "xbar_lcl=9.94485", "center=10.2", "r_ucl=0.7987", "r_lcl=0.0", "A2=0.729", "D3=0.0", "D4=2.282"}},
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 10})",
       {"xbar_ucl=50.616", "xbar_lcl=49.384", "center=50.0", "r_ucl=3.554", "r_lcl=0.446", "A2=0.308", "D3=0.223", "D4=1.777"}},
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 7})",
       {"xbar_ucl=50.838", "xbar_lcl=49.162", "center=50.0", "r_ucl=3.848", "r_lcl=0.152", "A2=0.419", "D3=0.076", "D4=1.924"}},
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 2})",
       {"xbar_ucl=53.76", "xbar_lcl=46.24", "center=50.0", "r_ucl=6.534", "r_lcl=0.0", "A2=1.88", "D3=0.0", "D4=3.267"}},
      {"ie_xbar_r_limits", R"({"grand_mean": 0.5, "mean_range": 2, "subgroup_size": 5})",
       {"xbar_ucl=1.654", "xbar_lcl=-0.654", "center=0.5", "r_ucl=4.228", "r_lcl=0.0", "A2=0.577", "D3=0.0", "D4=2.114"}},
      {"ie_xbar_r_limits", R"({"grand_mean": -3, "mean_range": 2, "subgroup_size": 6})",
       {"xbar_ucl=-2.034", "xbar_lcl=-3.966", "center=-3.0", "r_ucl=4.008", "r_lcl=0.0", "A2=0.483", "D3=0.0", "D4=2.004"}},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": 0.9, "subgroup_size": 5})",
       {"xbar_ucl=51.2843", "xbar_lcl=48.7157", "center=50.0", "s_ucl=1.8801", "s_lcl=0.0", "A3=1.427", "B3=0.0", "B4=2.089"}},
      {"ie_xbar_s_limits", R"({"grand_mean": 74, "mean_sd": 0.0094, "subgroup_size": 5})",
       {"xbar_ucl=74.0134138", "xbar_lcl=73.9865862", "center=74.0", "s_ucl=0.0196366", "s_lcl=0.0", "A3=1.427", "B3=0.0", "B4=2.089"}},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": 0.9, "subgroup_size": 6})",
       {"xbar_ucl=51.1583", "xbar_lcl=48.8417", "center=50.0", "s_ucl=1.773", "s_lcl=0.027", "A3=1.287", "B3=0.03", "B4=1.97"}},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": 0.9, "subgroup_size": 10})",
       {"xbar_ucl=50.8775", "xbar_lcl=49.1225", "center=50.0", "s_ucl=1.5444", "s_lcl=0.2556", "A3=0.975", "B3=0.284", "B4=1.716"}},
      {"ie_sigma_from_range", R"({"mean_range": 2, "subgroup_size": 5})",
       {"sigma=0.859845227859", "d2=2.326", "natural_tolerance=5.15907136715"}},
      {"ie_sigma_from_range", R"({"mean_range": 0.35, "subgroup_size": 4})",
       {"sigma=0.16998542982", "d2=2.059", "natural_tolerance=1.01991257892"}},
      {"ie_sigma_from_range", R"({"mean_range": 2, "subgroup_size": 2})",
       {"sigma=1.77304964539", "d2=1.128", "natural_tolerance=10.6382978723"}},
      {"ie_sigma_from_range", R"({"mean_range": 2, "subgroup_size": 10})",
       {"sigma=0.649772579597", "d2=3.078", "natural_tolerance=3.89863547758"}},
      {"ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 100})",
       {"ucl=0.0987877538268", "lcl=0.0", "center=0.04", "sigma_p=0.0195959179423"}},
      {"ie_p_chart_limits", R"({"p_bar": 0.15, "sample_size": 50})",
       {"ucl=0.301492574075", "lcl=0.0", "center=0.15", "sigma_p=0.0504975246918"}},
      {"ie_p_chart_limits", R"({"p_bar": 0.155, "sample_size": 100})",
       {"ucl=0.263571405075", "lcl=0.0464285949248", "center=0.155", "sigma_p=0.0361904683584"}},
      {"ie_p_chart_limits", R"({"p_bar": 0.5, "sample_size": 1})",
       {"ucl=1.0", "lcl=0.0", "center=0.5", "sigma_p=0.5"}},
      {"ie_np_chart_limits", R"({"p_bar": 0.04, "sample_size": 100})",
       {"ucl=9.87877538268", "lcl=0.0", "center=4.0", "sigma_np=1.95959179423"}},
      {"ie_np_chart_limits", R"({"p_bar": 0.1, "sample_size": 200})",
       {"ucl=32.7279220614", "lcl=7.27207793864", "center=20.0", "sigma_np=4.24264068712"}},
      {"ie_np_chart_limits", R"({"p_bar": 0.5, "sample_size": 4})",
       {"ucl=4", "lcl=0.0", "center=2.0", "sigma_np=1.0"}},
      {"ie_p_chart_from_samples", R"({"defectives": [3, 5, 2, 4, 12, 3, 4, 2, 5, 3], "sample_size": 100})",
       {"p_bar=0.043", "ucl=0.103857127767", "lcl=0.0", "out_of_control=[5]", "count_out=1"}},
      {"ie_p_chart_from_samples", R"({"defectives": [8, 6, 9, 7, 5, 10, 6, 8], "sample_size": 150})",
       {"p_bar=0.0491666666667", "ucl=0.102128524011", "lcl=0.0", "out_of_control=[]", "count_out=0"}},
      {"ie_p_chart_from_samples", R"({"defectives": [0, 30, 30, 30, 30, 30], "sample_size": 100})",
       {"p_bar=0.25", "ucl=0.379903810568", "lcl=0.120096189432", "out_of_control=[1]", "count_out=1"}},
      {"ie_p_chart_from_samples", R"({"defectives": [1, 0], "sample_size": 1})",
       {"p_bar=0.5", "ucl=1.0", "lcl=0.0", "out_of_control=[]", "count_out=0"}},
      {"ie_c_chart_limits", R"({"c_bar": 9})",
       {"ucl=18.0", "lcl=0.0", "center=9.0", "sigma_c=3.0"}},
      {"ie_c_chart_limits", R"({"c_bar": 2.5})",
       {"ucl=7.24341649025", "lcl=0.0", "center=2.5", "sigma_c=1.58113883008"}},
      {"ie_c_chart_limits", R"({"c_bar": 16})",
       {"ucl=28.0", "lcl=4.0", "center=16.0", "sigma_c=4.0"}},
      {"ie_c_chart_limits", R"({"c_bar": 100})",
       {"ucl=130.0", "lcl=70.0", "center=100.0", "sigma_c=10.0"}},
      {"ie_u_chart_limits", R"({"u_bar": 1.5, "units": 10})",
       {"ucl=2.66189500386", "lcl=0.338104996138", "center=1.5", "sigma_u=0.387298334621"}},
      {"ie_u_chart_limits", R"({"u_bar": 0.32, "units": 25})",
       {"ucl=0.65941125497", "lcl=0.0", "center=0.32", "sigma_u=0.11313708499"}},
      {"ie_u_chart_limits", R"({"u_bar": 2, "units": 0.5})",
       {"ucl=8.0", "lcl=0.0", "center=2.0", "sigma_u=2.0"}},
      {"ie_process_capability", R"({"usl": 10.5, "lsl": 9.5, "mean": 10.1, "sd": 0.12})",
       {"cpk=1.11111111111", "cp=1.38888888889", "cpu=1.11111111111", "cpl=1.66666666667"}},
      {"ie_process_capability", R"({"usl": 230, "lsl": 170, "mean": 205, "sd": 8})",
       {"cpk=1.04166666667", "cp=1.25", "cpu=1.04166666667", "cpl=1.45833333333"}},
      {"ie_process_capability", R"({"usl": 10.5, "lsl": 9.5, "mean": 11.0, "sd": 0.1})",
       {"cpk=-1.66666666667", "cp=1.66666666667", "cpu=-1.66666666667", "cpl=5.0"}},
      {"ie_process_performance", R"({"data": [10.1, 9.9, 10.2, 10.0, 10.3, 9.8, 10.1, 10.0], "usl": 10.6, "lsl": 9.4})",
       {"ppk=1.14328420151", "pp=1.24721912892", "mean=10.05", "sd=0.160356745147"}},
      {"ie_process_performance", R"({"data": [52, 48, 50, 51, 49, 53, 47, 50, 50, 52], "usl": 58, "lsl": 44})",
       {"ppk=1.1029305038", "pp=1.24524411719", "mean=50.2", "sd=1.87379590967"}},
      {"ie_process_performance", R"({"data": [10, 11], "usl": 10.6, "lsl": 9.4})",
       {"ppk=0.0471404520791", "pp=0.282842712475", "mean=10.5", "sd=0.707106781187"}},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": 10})",
       {"cpm=1.41421356237", "cp=2.0", "tau=0.141421356237"}},
      {"ie_cpm_taguchi", R"({"usl": 60, "lsl": 40, "mean": 52, "sd": 2.5, "target": 50})",
       {"cpm=1.04115841259", "cp=1.33333333333", "tau=3.20156211872"}},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.0, "sd": 0.1, "target": 10.0})",
       {"cpm=2.0", "cp=2.0", "tau=0.1"}},
      {"ie_fraction_nonconforming", R"({"mean": 10.1, "sd": 0.12, "lsl": 9.7, "usl": 10.5})",
       {"fraction_out=0.000858120666394", "below_lsl=0.000429060333197", "above_usl=0.000429060333197", "ppm=858.120666394", "yield=0.999141879334"}},
      {"ie_fraction_nonconforming", R"({"mean": 205, "sd": 8, "usl": 230})",
       {"fraction_out=0.000889025299108", "below_lsl=0.0", "above_usl=0.000889025299108", "ppm=889.025299108", "yield=0.999110974701"}},
      {"ie_fraction_nonconforming", R"({"mean": 205, "sd": 8, "lsl": 180})",
       {"fraction_out=0.000889025299108", "below_lsl=0.000889025299108", "above_usl=0.0", "ppm=889.025299108", "yield=0.999110974701"}},
      {"ie_fraction_nonconforming", R"({"mean": 0, "sd": 1, "lsl": -1, "usl": 1})",
       {"fraction_out=0.317310507863", "below_lsl=0.158655253931", "above_usl=0.158655253931", "ppm=317310.507863", "yield=0.682689492137"}},
      {"ie_fraction_nonconforming", R"({"mean": 0, "sd": 1, "usl": 10})",
       {"fraction_out=7.61985302416e-24", "below_lsl=0.0", "above_usl=7.61985302416e-24", "ppm=7.61985302416e-18", "yield=1.0"}},
      {"ie_fraction_nonconforming", R"({"mean": 12, "sd": 1, "lsl": 9.7, "usl": 10.5})",
       {"fraction_out=0.943916908753", "below_lsl=0.0107241100217", "above_usl=0.933192798731", "ppm=943916.908753", "yield=0.0560830912472"}},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 2.7, "sample_number": 1})",
       {"ucl=10.27", "lcl=9.73", "ucl_steady=10.6194224815", "lcl_steady=9.38057751855", "sd_ewma=0.1"}},
      {"ie_ewma_limits", R"({"target": 50, "sigma": 2, "smoothing": 0.2, "limit_sigma": 3, "sample_number": 5})",
       {"ucl=51.8895775375", "lcl=48.1104224625", "ucl_steady=52.0", "lcl_steady=48.0", "sd_ewma=0.629859179182"}},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 1, "limit_sigma": 3, "sample_number": 4})",
       {"ucl=13.0", "lcl=7.0", "ucl_steady=13.0", "lcl_steady=7.0", "sd_ewma=1.0"}},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 3, "sample_number": 100000})",
       {"ucl=10.6882472016", "lcl=9.31175279839", "ucl_steady=10.6882472016", "lcl_steady=9.31175279839", "sd_ewma=0.229415733871"}},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 10, "sample_number": 3})",
       {"ucl=11.5703821191", "lcl=8.4296178809", "ucl_steady=12.2941573387", "lcl_steady=7.70584266129", "sd_ewma=0.15703821191"}},
      {"ie_tabular_cusum", R"({"data": [9.45, 7.99, 9.29, 11.66, 12.16, 10.18, 8.04, 11.46, 9.2, 10.34, 11.8, 12.2, 11.9, 12.5], "target": 10, "k": 0.5, "h": 5})",
       {"first_signal=14", "c_plus=[0.0,0.0,0.0,1.16,2.82,2.5,0.04,1.0,0.0,0.0,1.3,3.0,4.4,6.4]", "c_minus=[0.05,1.56,1.77,0.0,0.0,0.0,1.46,0.0,0.3,0.0,0.0,0.0,0.0,0.0]", "final_c_plus=6.4", "final_c_minus=0.0"}},
      {"ie_tabular_cusum", R"({"data": [50.2, 49.1, 51, 52.3, 53.1, 52.8, 54], "target": 50, "k": 1, "h": 4})",
       {"first_signal=6", "c_plus=[0.0,0.0,0.0,1.3,3.4,5.2,8.2]", "c_minus=[0.0,0.0,0.0,0.0,0.0,0.0,0.0]", "final_c_plus=8.2", "final_c_minus=0.0"}},
      {"ie_tabular_cusum", R"({"data": [9.45, 7.99], "target": 10, "k": 0.5, "h": 5})",
       {"first_signal=0", "c_plus=[0.0,0.0]", "c_minus=[0.05,1.56]", "final_c_plus=0.0", "final_c_minus=1.56"}},
      {"ie_tabular_cusum", R"({"data": [16, 10], "target": 10, "k": 1, "h": 5})",
       {"first_signal=0", "c_plus=[5.0,4.0]", "c_minus=[0.0,0.0]", "final_c_plus=4.0", "final_c_minus=0.0"}},
      {"ie_tabular_cusum", R"({"data": [17, 10], "target": 10, "k": 0, "h": 5})",
       {"first_signal=1", "c_plus=[7.0,7.0]", "c_minus=[0.0,0.0]", "final_c_plus=7.0", "final_c_minus=0.0"}},
      {"ie_tabular_cusum", R"({"data": [3.5], "target": 10, "k": 0.5, "h": 5})",
       {"first_signal=1", "c_plus=[0.0]", "c_minus=[6.0]", "final_c_plus=0.0", "final_c_minus=6.0"}},
      {"ie_arl_shewhart", R"({"shift": 1, "subgroup_size": 5})",
       {"arl=4.49531222661", "beta=0.77754604139", "detection_probability=0.22245395861", "arl_in_control=370.398347345"}},
      {"ie_arl_shewhart", R"({"shift": 1})",
       {"arl=43.8946817185", "beta=0.97721819681", "detection_probability=0.02278180319", "arl_in_control=370.398347345"}},
      {"ie_arl_shewhart", R"({"shift": 1.5, "subgroup_size": 4, "limit_sigma": 3})",
       {"arl=1.99999999605", "beta=0.499999999013", "detection_probability=0.500000000987", "arl_in_control=370.398347345"}},
      {"ie_arl_shewhart", R"({"shift": 0, "limit_sigma": 3})",
       {"arl=370.398347345", "beta=0.997300203937", "detection_probability=0.00269979606326", "arl_in_control=370.398347345"}},
      {"ie_arl_shewhart", R"({"shift": 0, "limit_sigma": 6})",
       {"arl=506797345.897", "beta=0.999999998027", "detection_probability=1.97317529008e-9", "arl_in_control=506797345.897"}},
      {"ie_arl_shewhart", R"({"shift": 2, "subgroup_size": 1000, "limit_sigma": 2})",
       {"arl=1.0", "beta=0.0", "detection_probability=1.0", "arl_in_control=21.977894508"}},
      {"ie_dpmo_sigma_level", R"({"defects": 21, "units": 500, "opportunities": 8})",
       {"dpmo=5250.0", "dpu=0.042", "dpo=0.00525", "yield=0.99475", "sigma_level=4.05891305037"}},
      {"ie_dpmo_sigma_level", R"({"defects": 3, "units": 1000, "opportunities": 10})",
       {"dpmo=300.0", "dpu=0.003", "dpo=0.0003", "yield=0.9997", "sigma_level=4.93161440362"}},
      {"ie_dpmo_sigma_level", R"({"defects": 3.4, "units": 1000000, "opportunities": 1})",
       {"dpmo=3.4", "dpu=3.4e-6", "dpo=3.4e-6", "yield=0.9999966", "sigma_level=5.99985447003"}},
      {"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1, "opportunities": 2})",
       {"dpmo=500000.0", "dpu=1.0", "dpo=0.5", "yield=0.5", "sigma_level=1.5"}},
      {"ie_dpmo_sigma_level", R"({"defects": 2.5, "units": 10, "opportunities": 4})",
       {"dpmo=62500.0", "dpu=0.25", "dpo=0.0625", "yield=0.9375", "sigma_level=3.03412054435"}},
      {"ie_rolled_throughput_yield", R"({"yields": [0.95, 0.98, 0.9, 0.99]})",
       {"rty=0.829521", "normalized_yield=0.954348172614", "total_dpu=0.186906853216"}},
      {"ie_rolled_throughput_yield", R"({"yields": [0.92, 0.97]})",
       {"rty=0.8924", "normalized_yield=0.94466925429", "total_dpu=0.113840816424"}},
      {"ie_rolled_throughput_yield", R"({"yields": [0.9]})",
       {"rty=0.9", "normalized_yield=0.9", "total_dpu=0.105360515658"}},
      {"ie_rolled_throughput_yield", R"({"yields": [1, 1, 1]})",
       {"rty=1.0", "normalized_yield=1.0", "total_dpu=0.0"}},
      // A product below the float range (1e-400) rounds to 0, while its root and logarithm fit.
      {"ie_rolled_throughput_yield", R"({"yields": [1e-200, 1e-200]})",
       {"rty=0.0", "normalized_yield=1e-200", "total_dpu=921.034037198"}},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 2000})",
       {"probability_accept=0.735771394462", "aoq=0.014347542192", "ati=565.2457808", "probability_reject=0.264228605538"}},
      {"ie_acceptance_sampling", R"({"sample_size": 89, "acceptance_number": 2, "fraction_defective": 0.01, "lot_size": 10000})",
       {"probability_accept=0.939689918314", "aoq=0.00931326678041", "ati=686.733219594", "probability_reject=0.0603100816864"}},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 0, "fraction_defective": 0.02, "lot_size": 2000})",
       {"probability_accept=0.364169680087", "aoq=0.0071013087617", "ati=1289.86912383", "probability_reject=0.635830319913"}},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 50})",
       {"probability_accept=0.735771394462", "aoq=0.0", "ati=50.0", "probability_reject=0.264228605538"}},
      {"ie_acceptance_sampling", R"({"sample_size": 1, "acceptance_number": 0, "fraction_defective": 0.1, "lot_size": 1})",
       {"probability_accept=0.9", "aoq=0.0", "ati=1.0", "probability_reject=0.1"}},
      {"ie_acceptance_sampling", R"({"sample_size": 16, "acceptance_number": 15, "fraction_defective": 0.1, "lot_size": 100})",
       {"probability_accept=1.0", "aoq=0.084", "ati=16.0", "probability_reject=1e-16"}},
      {"ie_acceptance_sampling", R"({"sample_size": 10, "acceptance_number": 9, "fraction_defective": 0.5, "lot_size": 100})",
       {"probability_accept=0.9990234375", "aoq=0.449560546875", "ati=10.087890625", "probability_reject=0.0009765625"}},
      {"ie_acceptance_sampling", R"({"sample_size": 2000, "acceptance_number": 229, "fraction_defective": 0.1, "lot_size": 5000})",
       {"probability_accept=0.984738758521", "aoq=0.0590843255112", "ati=2045.78372444", "probability_reject=0.0152612414795"}},
      {"ie_acceptance_sampling", R"({"sample_size": 2000, "acceptance_number": 1999, "fraction_defective": 0.02, "lot_size": 2000})",
       // P(X = 2000) = 0.02^2000 lies below the float range: 0.0, not the 3.4e-14 of 1 - Pa.
       {"probability_accept=1.0", "aoq=0.0", "ati=2000.0", "probability_reject=0.0"}},
      {"ie_acceptance_sampling", R"({"sample_size": 2000, "acceptance_number": 260, "fraction_defective": 0.1, "lot_size": 5000})",
       {"probability_accept=0.999992857478", "aoq=0.0599995714487", "ati=2000.02142757", "probability_reject=7.14252243945e-6"}},
      {"ie_acceptance_sampling", R"({"sample_size": 1030, "acceptance_number": 520, "fraction_defective": 0.5, "lot_size": 1030})",
       {"probability_accept=0.634096500405", "aoq=0.0", "ati=1030.0", "probability_reject=0.365903499595"}},
  };
  // The vector is a static local, built on the first call and kept until the program ends, so
  // callers can loop over the returned reference without copying the rows.
  return cases;
}

// Each row pairs inputs with the whole message expected. A value past the double range, such as
// 1e400, is reported under the name of the input; the other refusals start with the capability's
// name. Several rows break two rules at once and so fix which one is reported: usl 9.5 below lsl
// 10.5 together with sd 0 must name sd, and acceptance number 60 for a sample of 50 from a lot of
// 10 must name the acceptance number. Reordering the checks in a capability therefore changes
// these rows.
const std::vector<RefusalCase>& refusal_cases() {
  // Many rows are the near neighbours of rows in solved_cases(): a subgroup of 10 is solved there
  // and 11 is refused here, sample_number 100000 is solved and 100001 refused, limit_sigma 6 is
  // solved and 6.5 refused. When a bound moves, both tables have to move with it. In the rows with
  // units and opportunities of 1e-200, the product 1e-400 underflows to 0 as a double, and the
  // expected answer is the ordinary range message, whether defects is 1 or 0.
  static const std::vector<RefusalCase> cases = {
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 12})",
       "X-bar and R chart control limits: subgroup_size must be at most 10."},
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 2, "subgroup_size": 1})",
       "X-bar and R chart control limits: subgroup_size must be at least 2."},
      {"ie_xbar_r_limits", R"({"grand_mean": 50, "mean_range": 0, "subgroup_size": 5})",
       "X-bar and R chart control limits: mean_range must be positive."},
      {"ie_xbar_r_limits", R"({"grand_mean": 1e400, "mean_range": 0, "subgroup_size": 12})",
       "grand_mean: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": -1, "subgroup_size": 5})",
       "X-bar and S chart control limits: mean_sd must be positive."},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": 0, "subgroup_size": 5})",
       "X-bar and S chart control limits: mean_sd must be positive."},
      {"ie_xbar_s_limits", R"({"grand_mean": 50, "mean_sd": 0.9, "subgroup_size": 11})",
       "X-bar and S chart control limits: subgroup_size must be at most 10."},
      {"ie_sigma_from_range", R"({"mean_range": 2, "subgroup_size": 1})",
       "Process standard deviation from the average range: subgroup_size must be at least 2."},
      {"ie_sigma_from_range", R"({"mean_range": -1e400, "subgroup_size": 5})",
       "mean_range: -1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_p_chart_limits", R"({"p_bar": 1.5, "sample_size": 100})",
       "p chart control limits: p_bar must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_p_chart_limits", R"({"p_bar": 0, "sample_size": 100})",
       "p chart control limits: p_bar must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_p_chart_limits", R"({"p_bar": 1, "sample_size": 100})",
       "p chart control limits: p_bar must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_p_chart_limits", R"({"p_bar": 1e400, "sample_size": 100})",
       "p_bar: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 0})",
       "p chart control limits: sample_size must be at least 1."},
      {"ie_np_chart_limits", R"({"p_bar": 0.04, "sample_size": 0})",
       "np chart control limits: sample_size must be at least 1."},
      {"ie_np_chart_limits", R"({"p_bar": 95, "sample_size": 0})",
       "np chart control limits: p_bar must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_p_chart_from_samples", R"({"defectives": [3, 5, 2, 400], "sample_size": 100})",
       "p chart from sample counts: each count of defectives must be a whole number no larger than the sample size."},
      {"ie_p_chart_from_samples", R"({"defectives": [3, 2.5], "sample_size": 100})",
       "p chart from sample counts: each count of defectives must be a whole number no larger than the sample size."},
      {"ie_p_chart_from_samples", R"({"defectives": [0, 0], "sample_size": 100})",
       "p chart from sample counts: the average fraction defective must lie strictly between 0 and 1."},
      {"ie_p_chart_from_samples", R"({"defectives": [100, 100], "sample_size": 100})",
       "p chart from sample counts: the average fraction defective must lie strictly between 0 and 1."},
      {"ie_p_chart_from_samples", R"({"defectives": [3], "sample_size": 100})",
       "p chart from sample counts: defectives needs at least 2 values."},
      {"ie_p_chart_from_samples", R"({"defectives": [3, -1, 2.5], "sample_size": 100})",
       "p chart from sample counts: no value of defectives may be negative."},
      {"ie_p_chart_from_samples", R"({"defectives": [3, 5], "sample_size": 0})",
       "p chart from sample counts: sample_size must be at least 1."},
      {"ie_c_chart_limits", R"({"c_bar": -3})",
       "c chart control limits: c_bar must be positive."},
      {"ie_c_chart_limits", R"({"c_bar": 0})",
       "c chart control limits: c_bar must be positive."},
      {"ie_c_chart_limits", R"({"c_bar": 1e400})",
       "c_bar: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_u_chart_limits", R"({"u_bar": 1.5, "units": 0})",
       "u chart control limits: units must be positive."},
      {"ie_u_chart_limits", R"({"u_bar": 0, "units": 0})",
       "u chart control limits: u_bar must be positive."},
      {"ie_process_capability", R"({"usl": 9.5, "lsl": 10.5, "mean": 10.1, "sd": 0.12})",
       "Process capability Cp and Cpk: the upper specification limit must exceed the lower one."},
      {"ie_process_capability", R"({"usl": 10, "lsl": 10, "mean": 10.1, "sd": 0.12})",
       "Process capability Cp and Cpk: the upper specification limit must exceed the lower one."},
      {"ie_process_capability", R"({"usl": 9.5, "lsl": 10.5, "mean": 10.1, "sd": 0})",
       "Process capability Cp and Cpk: sd must be positive."},
      {"ie_process_capability", R"({"usl": 1e400, "lsl": 10.5, "mean": 10.1, "sd": 0})",
       "usl: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_process_performance", R"({"data": [10, 10, 10], "usl": 10.6, "lsl": 9.4})",
       "Process performance Pp and Ppk from data: the data must vary."},
      {"ie_process_performance", R"({"data": [10], "usl": 10.6, "lsl": 9.4})",
       "Process performance Pp and Ppk from data: data needs at least 2 values."},
      {"ie_process_performance", R"({"data": [10, 11], "usl": 9.4, "lsl": 10.6})",
       "Process performance Pp and Ppk from data: the upper specification limit must exceed the lower one."},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": 11})",
       "Taguchi capability index Cpm: the target must lie between the specification limits."},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": 10.6})",
       "Taguchi capability index Cpm: the target must lie between the specification limits."},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": 9.4})",
       "Taguchi capability index Cpm: the target must lie between the specification limits."},
      {"ie_cpm_taguchi", R"({"usl": 9.4, "lsl": 10.6, "mean": 10.1, "sd": 0.1, "target": 10})",
       "Taguchi capability index Cpm: the upper specification limit must exceed the lower one."},
      {"ie_cpm_taguchi", R"({"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": -1e400})",
       "target: -1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_fraction_nonconforming", R"({"mean": 205, "sd": 0, "usl": 230})",
       "Fraction nonconforming (normal process): sd must be positive."},
      {"ie_fraction_nonconforming", R"({"mean": 205, "sd": 8})",
       "Fraction nonconforming (normal process): give at least one specification limit."},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "lsl": 10.5, "usl": 9.7})",
       "Fraction nonconforming (normal process): the upper specification limit must exceed the lower one."},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "lsl": 10, "usl": 10})",
       "Fraction nonconforming (normal process): the upper specification limit must exceed the lower one."},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "lsl": 1e400, "usl": 10})",
       "lsl: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "lsl": 9, "usl": 1e400})",
       "usl: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 1.5, "limit_sigma": 2.7, "sample_number": 1})",
       "EWMA chart control limits: smoothing must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0, "limit_sigma": 2.7, "sample_number": 1})",
       "EWMA chart control limits: smoothing must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": -0.2, "limit_sigma": 2.7, "sample_number": 1})",
       "EWMA chart control limits: smoothing must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 2.7, "sample_number": 100001})",
       "EWMA chart control limits: sample_number must be at most 100000."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 2.7, "sample_number": 0})",
       "EWMA chart control limits: sample_number must be at least 1."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 0, "smoothing": 0.1, "limit_sigma": 0, "sample_number": 1})",
       "EWMA chart control limits: sigma must be positive."},
      {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 0, "sample_number": 1})",
       "EWMA chart control limits: limit_sigma must be positive."},
      {"ie_tabular_cusum", R"({"data": [9.45, 7.99], "target": 10, "k": 0.5, "h": 0})",
       "Tabular CUSUM chart: h must be positive."},
      {"ie_tabular_cusum", R"({"data": [], "target": 10, "k": 0.5, "h": 5})",
       "Tabular CUSUM chart: data needs at least 1 value."},
      {"ie_tabular_cusum", R"({"data": [9.45, 7.99], "target": 10, "k": -0.5, "h": 5})",
       "Tabular CUSUM chart: k must not be negative."},
      {"ie_tabular_cusum", R"({"data": [9.45, 7.99], "target": 1e400, "k": -0.5, "h": 5})",
       "target: 1e400 is beyond the largest number this program computes with (about 1.8e308)."},
      {"ie_arl_shewhart", R"({"shift": -1, "subgroup_size": 5})",
       "Average run length of a Shewhart X-bar chart: shift must not be negative."},
      {"ie_arl_shewhart", R"({"shift": 1, "limit_sigma": 6.5})",
       "Average run length of a Shewhart X-bar chart: limit_sigma must be at most 6."},
      {"ie_arl_shewhart", R"({"shift": 1, "limit_sigma": 0})",
       "Average run length of a Shewhart X-bar chart: limit_sigma must be positive."},
      {"ie_arl_shewhart", R"({"shift": 1, "limit_sigma": -2})",
       "Average run length of a Shewhart X-bar chart: limit_sigma must be positive."},
      {"ie_arl_shewhart", R"({"shift": 1, "subgroup_size": 1001})",
       "Average run length of a Shewhart X-bar chart: subgroup_size must be at most 1000."},
      {"ie_arl_shewhart", R"({"shift": 1, "subgroup_size": 0})",
       "Average run length of a Shewhart X-bar chart: subgroup_size must be at least 1."},
      {"ie_dpmo_sigma_level", R"({"defects": 21, "units": 0, "opportunities": 8})",
       "DPMO and sigma level: units must be positive."},
      {"ie_dpmo_sigma_level", R"({"defects": -1, "units": 500, "opportunities": 8})",
       "DPMO and sigma level: defects must not be negative."},
      {"ie_dpmo_sigma_level", R"({"defects": 0, "units": 500, "opportunities": 8})",
       "DPMO and sigma level: defects per opportunity must lie strictly between 0 and 1."},
      {"ie_dpmo_sigma_level", R"({"defects": 8, "units": 1, "opportunities": 8})",
       "DPMO and sigma level: defects per opportunity must lie strictly between 0 and 1."},
      {"ie_dpmo_sigma_level", R"({"defects": 21, "units": 500, "opportunities": 0})",
       "DPMO and sigma level: opportunities must be positive."},
      {"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1e-200, "opportunities": 1e-200})",
       "DPMO and sigma level: defects per opportunity must lie strictly between 0 and 1."},
      {"ie_dpmo_sigma_level", R"({"defects": 0, "units": 1e-200, "opportunities": 1e-200})",
       "DPMO and sigma level: defects per opportunity must lie strictly between 0 and 1."},
      {"ie_rolled_throughput_yield", R"({"yields": [0.95, 1.2]})",
       "Rolled throughput yield: every yield must lie in (0, 1]."},
      {"ie_rolled_throughput_yield", R"({"yields": [0.95, 0]})",
       "Rolled throughput yield: every yield must lie in (0, 1]."},
      {"ie_rolled_throughput_yield", R"({"yields": [-0.5, 0.9]})",
       "Rolled throughput yield: every yield must lie in (0, 1]."},
      {"ie_rolled_throughput_yield", R"({"yields": []})",
       "Rolled throughput yield: yields needs at least 1 value."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 60, "fraction_defective": 0.02, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: the acceptance number must be below the sample size."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 50, "fraction_defective": 0.02, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: the acceptance number must be below the sample size."},
      {"ie_acceptance_sampling", R"({"sample_size": 2001, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 5000})",
       "Single sampling plan: OC, AOQ and ATI: sample_size must be at most 2000."},
      {"ie_acceptance_sampling", R"({"sample_size": 0, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 5000})",
       "Single sampling plan: OC, AOQ and ATI: sample_size must be at least 1."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": -1, "fraction_defective": 0.02, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: acceptance_number must be at least 0."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: fraction_defective must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 1, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: fraction_defective must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 1.5, "lot_size": 2000})",
       "Single sampling plan: OC, AOQ and ATI: fraction_defective must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 0})",
       "Single sampling plan: OC, AOQ and ATI: lot_size must be at least 1."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 10})",
       "Single sampling plan: OC, AOQ and ATI: the lot must be at least as large as the sample."},
      {"ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 60, "fraction_defective": 0.02, "lot_size": 10})",
       "Single sampling plan: OC, AOQ and ATI: the acceptance number must be below the sample size."},
  };
  return cases;
}

// Gathers the keys of the quality table into a set, which sorts them and merges repeats. Comparing
// it with another set therefore tests which keys are present, not the order or number of the
// table's entries. The keys are copied into strings that the set owns.
std::set<std::string> quality_keys() {
  std::set<std::string> keys;
  for (const Procedure* p : quality_procedures()) keys.insert(std::string(p->key));
  return keys;
}

// The outcome of solving a key's inputs, then its residual through the dispatcher.
void expect_solved_with_residual_0(std::string_view key, const std::string& inputs) {
  // This goes straight to the dispatcher instead of through solve_with, because the residual is
  // read from the NativeOutcome that the dispatcher returns.
  qz::NativeOutcome o = dispatch_native(key, arg_map_of(inputs));
  // ASSERT leaves only this helper, so a caller that loops over cases still goes on to its next
  // one. It also keeps the residual from being read when nothing was solved. ASSERT macros need a
  // function that returns void, which this one must stay.
  ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved) << key << " " << inputs;
  // The comparison is exact, with no tolerance: the self-check has to reproduce the outputs to the
  // last bit of the residual, and an infinite or NaN residual fails as well.
  EXPECT_EQ(o.residual, 0.0) << key << " " << inputs;
}

}  // namespace

// A capability has to be known in three places: the quality table, the model's records and the
// dispatcher's lookup. Adding one means adding its key to the list here, and the count of
// documented questions in DocumentedQuestions moves too if the new capability brings solved
// questions of its own.
TEST(QualitySolve, TableServesTheEighteenCapabilitiesOfTheModel) {
  const std::set<std::string> expected = {
      "ie_acceptance_sampling", "ie_arl_shewhart", "ie_c_chart_limits", "ie_cpm_taguchi",
      "ie_dpmo_sigma_level", "ie_ewma_limits", "ie_fraction_nonconforming", "ie_np_chart_limits",
      "ie_p_chart_from_samples", "ie_p_chart_limits", "ie_process_capability", "ie_process_performance",
      "ie_rolled_throughput_yield", "ie_sigma_from_range", "ie_tabular_cusum", "ie_u_chart_limits",
      "ie_xbar_r_limits", "ie_xbar_s_limits"};
  // Equality of the sets works in both directions: a key dropped from the table fails, and so does
  // a key added to it without being listed above.
  EXPECT_EQ(quality_keys(), expected);
  // The loop goes over the expected list rather than the table, so a key that the table has lost
  // is still looked up in the model and the dispatcher, and the failure shows how far it is gone.
  for (const std::string& key : expected) {
    EXPECT_TRUE(has_record(key)) << key;
    EXPECT_NE(find_native_procedure(key), nullptr) << key;
  }
}

// In the sampling rows the average outgoing quality is Pa * p * (N - n) / N and the average total
// inspection is n + (1 - Pa) * (N - n). With n 10, p 0.5, N 100 and Pa 0.9990234375 that gives
// 0.9990234375 * 0.5 * 0.9 = 0.449560546875 and 10 + 0.0009765625 * 90 = 10.087890625. A lot equal
// to the sample leaves nothing uninspected, hence aoq 0.0 and ati equal to n in those rows.
TEST(QualitySolve, PublishedValues) {
  // The EWMA rows cover both ends of the time-dependent limits. At sample 1 the deviation is
  // smoothing * sigma = 0.1 * 1, so the limits are 10 plus and minus 2.7 * 0.1, or 10.27 and 9.73.
  // At sample 100000 the starting effect has died out, and the limits equal the steady ones, with
  // deviation sqrt(0.1 / 1.9) = 0.2294. With smoothing 1 there is no memory, and both pairs are
  // 13.0 and 7.0 from the start.
  for (const SolvedCase& c : solved_cases()) {
    expect_solved(c);
  }
}

// Runs each refusal row through the shared helper. A new rule in a capability is covered by adding
// a row to the table, with no change here; when the rule can collide with an older one, a row that
// breaks both settles which message wins.
TEST(QualitySolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) {
    expect_refused(c);
  }
}

// Every SOLVED documented question of a quality capability is solved from the inputs it reads
// (their values and residuals are among the published values above).
TEST(QualitySolve, DocumentedQuestions) {
  // The set serves twice: as the filter that picks the quality questions out of the whole model's
  // forms, and at the end as the list of capabilities that must each have turned up.
  const std::set<std::string> quality = quality_keys();
  std::set<std::string> seen;
  // Counts the forms that pass the filter, whether or not solving them succeeds, so that a filter
  // which silently matches nothing cannot leave the test green.
  int solved = 0;
  for (const qz::json::Value& form : ie_model().forms) {
    const qz::json::Value* outcome = form.find("outcome");
    const qz::json::Value* key = form.find("key");
    const qz::json::Value* inputs = form.find("inputs");
    // The order of these tests matters: each pointer from find is tested for null before its text
    // is read, and the || stops at the first that holds. Forms with another outcome, without a key
    // or inputs, or of another family are skipped without a failure; the two totals after the loop
    // make up for that silence.
    if (!outcome || outcome->text() != "SOLVED" || !key || !quality.count(key->text()) || !inputs) continue;
    // The inputs are already parsed in the model but solve_with takes JSON text, so they are
    // written out again. The same text then serves in the failure message.
    std::string text = qz::json::write(*inputs);
    qz::Answer a = solve_with(key->text(), text);
    // EXPECT rather than ASSERT lets the remaining questions run after a failure, and the engine's
    // own message is printed to say why this one was not solved.
    EXPECT_EQ(a.outcome, "SOLVED") << key->text() << " " << text << ": " << a.message;
    seen.insert(key->text());
    ++solved;
  }
  // Eighteen capabilities with two solved questions each make 36. This changes whenever a solved
  // question is added to the model or taken away.
  EXPECT_EQ(solved, 36);  // two per capability
  // The total alone would also be met by four questions of one capability and none of another, so
  // the set of keys seen is compared as well.
  EXPECT_EQ(seen, quality);
}

// An output beyond the double range is no answer: the self-check counts an infinite output as a
// mismatch, and the engine reports an internal error.
TEST(QualitySolve, InfiniteOutputsAreInternalErrors) {
  // All inputs here are finite doubles, and the overflow happens in the formulas. For the X-bar
  // chart 1e308 + 0.577 * 1e308 still fits, but the upper range limit 2.114 * 1e308 passes the
  // largest double, about 1.8e308. For the u chart 1e308 / 1e-308 overflows. For the capability
  // index usl - lsl is already 2e308.
  struct Case {
    const char* key;
    const char* inputs;
  } cases[] = {
      {"ie_xbar_r_limits", R"({"grand_mean": 1e308, "mean_range": 1e308, "subgroup_size": 5})"},
      {"ie_u_chart_limits", R"({"u_bar": 1e308, "units": 1e-308})"},
      {"ie_process_capability", R"({"usl": 1e308, "lsl": -1e308, "mean": 0, "sd": 1e-300})"},
  };
  for (const Case& c : cases) {
    // The same inputs are run at two levels. The engine has to turn the case into an internal
    // error, while the dispatcher below it still reports the outcome as solved and leaves the
    // overflow visible in the residual.
    qz::Answer a = solve_with(c.key, c.inputs);
    EXPECT_EQ(a.outcome, "INTERNAL_ERROR") << c.key << " " << c.inputs;
    qz::NativeOutcome o = dispatch_native(c.key, arg_map_of(c.inputs));
    // Stops the test if the dispatcher refused the inputs, since the residual checked next is
    // meaningful only for a solved outcome.
    ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved);
    // An infinity of either sign passes, but a NaN does not. A self-check that subtracted two
    // infinite outputs would produce a NaN, so this pins that the mismatch is reported as
    // infinite.
    EXPECT_TRUE(std::isinf(o.residual)) << o.residual;
  }
}

// The rows sit where the tables change character. D3 is 0.0 at size 6 and 0.076 at 7, and B3 is
// 0.0 at 5 and 0.03 at 6; from there on the lower limits leave zero, as in the published rows
// 0.076 * 2 = 0.152 and 0.03 * 0.9 = 0.027. D4 and B4 are both 3.267 at size 2, so only the rows
// for size 3, 2.574 against 2.568, would show that the two had been swapped.
TEST(QualityFactorTables, ValuesKindsAndOrder) {
  struct Case {
    // Holds the function and not its table, so each row asks for the table again when its turn
    // comes.
    qz::PyResult (*table)();
    int64_t n;
    // Compared as text so that the kind of number counts too: the zero entries must be the float
    // 0.0, which an integer 0 would not match.
    const char* shown;
  } cases[] = {
      {d2_factors, 2, "1.128"}, {d2_factors, 10, "3.078"}, {d3_factors, 6, "0.0"}, {d3_factors, 7, "0.076"},
      {b3_factors, 5, "0.0"},   {b3_factors, 6, "0.03"},   {d4_factors, 2, "3.267"}, {b4_factors, 2, "3.267"},
      {d4_factors, 3, "2.574"}, {b4_factors, 3, "2.568"},  {a2_factors, 2, "1.88"},  {a3_factors, 10, "0.975"},
  };
  for (const Case& c : cases) {
    PyValue table = c.table().value();
    EXPECT_EQ(show(qz::py_getitem(table, I(c.n))), c.shown) << c.n;
  }
  // A dict subscript finds a key by equality: the float 5.0 finds the int 5.
  EXPECT_EQ(show(qz::py_getitem(a2_factors().value(), F(5.0))), "0.577");
  // All seven tables must cover the same subgroup sizes, 2 to 10. The capabilities refuse sizes
  // outside that range with a message of their own, so a table that is extended or shortened has
  // to move together with those bounds.
  for (auto table : {d2_factors, a2_factors, d3_factors, d4_factors, a3_factors, b3_factors, b4_factors}) {
    PyValue t = table().value();
    // Iterating over a dict yields its keys in the order they were put in, so this fixes the order
    // of the entries as well as which sizes exist.
    EXPECT_EQ(show(qz::py_list_new(qz::py_iter(t).value())), "[2, 3, 4, 5, 6, 7, 8, 9, 10]");
    // One step past either end gives a key error rather than a neighbouring factor. In these
    // tests, text that begins with "!" stands for an error: its kind, then its message in
    // brackets.
    EXPECT_EQ(show(qz::py_getitem(t, I(1))), "!Key(\"1\")");
    EXPECT_EQ(show(qz::py_getitem(t, I(11))), "!Key(\"11\")");
  }
}

// Within one thread repeated calls must hand back the same object, which box() shows by its
// address; another thread must get its own object with equal contents. Code that altered the dict
// it received would therefore change what later callers on that thread see.
TEST(QualityFactorTables, OneDictPerThread) {
  PyValue first = d2_factors().value();
  PyValue second = d2_factors().value();
  EXPECT_EQ(first.box(), second.box());
  // Kept as a plain address to be compared after the thread has ended. It must not be followed
  // then, because the value it came from may already be gone.
  const void* other = nullptr;
  std::string other_repr;
  // The lambda writes to locals of the test by reference. Joining in the same statement makes this
  // sound: the thread has finished before the locals are read below, and they outlive it.
  std::thread([&] {
    PyValue t = d2_factors().value();
    other = t.box();
    other_repr = qz::py_repr(t);
  }).join();
  EXPECT_NE(other, static_cast<const void*>(first.box()));
  // The text form was taken inside the thread while its value was still alive, so the contents can
  // be compared here without touching the other thread's object.
  EXPECT_EQ(other_repr, qz::py_repr(first));
}

// The compute functions called with runtime values, as a caller other than the dispatcher might.
TEST(QualityCompute, WholeNumbersAndBools) {
  // A subgroup size given as the float 5.0 counts as whole and gives the same outputs as the
  // integer 5 in the first published row. The expected text is the full dict, so the order of the
  // outputs is fixed here along with their values.
  EXPECT_EQ(show(ie_xbar_r_limits(F(50), F(2), F(5.0))),
            "{'xbar_ucl': 51.154, 'xbar_lcl': 48.846, 'center': 50.0, 'r_ucl': 4.228, 'r_lcl': 0.0, "
            "'A2': 0.577, 'D3': 0.0, 'D4': 2.114}");
  // At this level the error is the bare text. The capability's name in front and the full stop at
  // the end, seen in the refusal rows, are not part of what the compute function returns.
  EXPECT_EQ(show(ie_xbar_r_limits(F(50), F(2), F(4.5))), "!Value(\"subgroup_size must be a whole number\")");
  // In Python a bool is an int, and True would pass as 1. The message shows that it is turned away
  // for its kind, before the lower bound of 2 is considered: the complaint is about a whole
  // number, not about being too small.
  EXPECT_EQ(show(ie_xbar_r_limits(F(50), F(2), B(true))), "!Value(\"subgroup_size must be a whole number\")");
  // A bool is refused for a measured value as well, here with the text about a finite number,
  // although the other two arguments are acceptable.
  EXPECT_EQ(show(ie_xbar_s_limits(B(true), F(2), I(5))), "!Value(\"grand_mean must be a finite number\")");
  // Integers are accepted where the value is a measurement: sigma is 2 / 2.326 = 0.8598, and the
  // natural tolerance is six times that, 5.159.
  EXPECT_EQ(show(ie_sigma_from_range(I(2), I(5))),
            "{'sigma': 0.859845227859, 'd2': 2.326, 'natural_tolerance': 5.15907136715}");
  // An absent limit is None: it adds exactly 0.0 on its side.
  EXPECT_EQ(show(ie_fraction_nonconforming(F(205), F(8), N(), F(230))),
            "{'fraction_out': 0.000889025299108, 'below_lsl': 0.0, 'above_usl': 0.000889025299108, "
            "'ppm': 889.025299108, 'yield': 0.999110974701}");
  // These three values give the same outputs as the published row that states only a shift of 1,
  // so a subgroup size of 1 and limits at 3 sigma are what the capability assumes when they are
  // left out.
  EXPECT_EQ(show(ie_arl_shewhart(F(1), I(1), F(3.0))),
            "{'arl': 43.8946817185, 'beta': 0.97721819681, 'detection_probability': 0.02278180319, "
            "'arl_in_control': 370.398347345}");
}

// From n = 1030 on a binomial coefficient can pass the largest double while its term is small;
// such a term is taken in logarithms. The sums below are checked against the exact rational
// P(X <= c) (Python's fractions), to 12 significant digits.
TEST(QualityCompute, BinomialCoefficientsBeyondTheDoubleRange) {
  // The 1030 row shows how near the edge lies. The largest coefficient, C(1030, 515), is about
  // 2.9e308 and no longer fits in a double, whose limit is about 1.8e308, yet its term after
  // multiplying by 0.5^1030 is only about 0.025. Dropping such terms or letting them become
  // infinite would ruin a sum that is itself an ordinary 0.634.
  struct Case {
    // The acceptance number comes before the sample size, in the same order as the arguments of
    // binomial_accept. Swapping the two would ask for more acceptances than there are trials.
    int64_t c, n;
    double p;
    // Given to 12 significant digits, so its own rounding limits how closely the sum can be
    // compared. For 1999 of 2000 the exact value is 1 - 2^-2000, which no double can tell from
    // 1.0.
    double exact;
  } cases[] = {
      {230, 2000, 0.1, 0.987283033805},  // the first coefficient beyond the range at n = 2000
      {260, 2000, 0.1, 0.999992857478},
      {520, 1030, 0.5, 0.634096500405},
      {1999, 2000, 0.5, 1.0},
      {1500, 1800, 0.8, 0.999863854158},
  };
  for (const Case& c : cases) {
    qz::PyResult r = binomial_accept(I(c.c), I(c.n), F(c.p));
    // Must come before value() is read, since a failed result holds no probability; show(r) prints
    // the error instead.
    ASSERT_TRUE(r.is_ok()) << show(r);
    double pa = r.value().as_float();
    // The tolerance is relative, 1e-12 of the expected value. For 0.634096500405 that is about
    // 6.3e-13, just above the 5e-13 by which the rounded constant itself may be off, so a tighter
    // bound could fail on a correct sum.
    EXPECT_NEAR(pa, c.exact, 1e-12 * c.exact) << c.c << " of " << c.n;
  }
  // One run through the whole engine, self-check included, with coefficients of this size: 2000
  // items at 0.7 average 1400 defectives, and the plan accepts up to 1500. Only the outcome is
  // tested; the numbers themselves are covered by the direct calls above.
  qz::Answer a = solve_with("ie_acceptance_sampling",
                            R"({"sample_size": 2000, "acceptance_number": 1500, "fraction_defective": 0.7, "lot_size": 3000})");
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
}

// The lengths of the lists: the largest accepted and one more.
TEST(QualitySolve, ListLengthLimits) {
  // count items, all `item` but the last, which is `last` (the data must vary).
  auto list_of = [](size_t count, const char* item, const char* last = nullptr) {
    // Builds the text of a JSON list, so list_of(3, "1", "2") gives "[1, 1, 2]", and a count of 0
    // gives "[]".
    std::string s = "[";
    // The separator goes before each item but the first, which leaves no trailing comma for the
    // JSON reader to stumble on. The item is wrapped in std::string because two plain character
    // pointers cannot be joined with +.
    for (size_t i = 0; i < count; ++i) s += (i ? ", " : "") + std::string(i + 1 == count && last ? last : item);
    return s + "]";
  };
  // The rows come in pairs, the largest length accepted and one more. The item values are chosen
  // so that nothing but the length can cause a refusal: counts of 1 in samples of 10 average 0.1,
  // strictly between 0 and 1; the capability data end in a 2 because constant data are refused;
  // and the CUSUM values of 1.5 add 1.5 - 1 - 0.5 = 0 at each step.
  struct Case {
    const char* key;
    // An owning string, because the list is put together at run time; a pointer into the temporary
    // text would dangle once the row had been built.
    std::string inputs;
    const char* message;  // null: solved
  } cases[] = {
      {"ie_p_chart_from_samples", R"({"sample_size": 10, "defectives": )" + list_of(500, "1") + "}", nullptr},
      {"ie_p_chart_from_samples", R"({"sample_size": 10, "defectives": )" + list_of(501, "1") + "}",
       "p chart from sample counts: defectives takes at most 500 values."},
      {"ie_rolled_throughput_yield", R"({"yields": )" + list_of(200, "0.999") + "}", nullptr},
      {"ie_rolled_throughput_yield", R"({"yields": )" + list_of(201, "0.999") + "}",
       "Rolled throughput yield: yields takes at most 200 values."},
      {"ie_process_performance", R"({"usl": 3, "lsl": 0, "data": )" + list_of(10000, "1", "2") + "}", nullptr},
      {"ie_process_performance", R"({"usl": 3, "lsl": 0, "data": )" + list_of(10001, "1", "2") + "}",
       "Process performance Pp and Ppk from data: data takes at most 10000 values."},
      {"ie_tabular_cusum", R"({"target": 1, "k": 0.5, "h": 4, "data": )" + list_of(10000, "1.5") + "}", nullptr},
      {"ie_tabular_cusum", R"({"target": 1, "k": 0.5, "h": 4, "data": )" + list_of(10001, "1.5") + "}",
       "Tabular CUSUM chart: data takes at most 10000 values."},
  };
  for (const Case& c : cases) {
    qz::Answer a = solve_with(c.key, c.inputs);
    if (c.message == nullptr) {
      EXPECT_EQ(a.outcome, "SOLVED") << c.key << ": " << a.message;
      // The longest lists add up the most terms, so they are the hardest test of a residual that
      // must be exactly 0. This solves the inputs a second time, through the dispatcher.
      expect_solved_with_residual_0(c.key, c.inputs);
    } else {
      EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.key;
      // The whole message is compared, including the limit it names, so changing a maximum means
      // changing both the list length and the text in its pair of rows.
      EXPECT_EQ(a.message, c.message);
    }
  }
}

// Each value is tested for finiteness before any is tested for its sign, and the whole-number
// pass comes after both.
TEST(QualityCompute, OrderOfTheListChecks) {
  // The compute functions are called directly because JSON has no way to write an infinity; only a
  // caller in C++ can pass one.
  const double inf = std::numeric_limits<double>::infinity();
  // The negative value stands before the infinity, yet the message is about finiteness. A single
  // pass that made both tests on each value in turn would stop at -1 and give the other text.
  EXPECT_EQ(show(ie_p_chart_from_samples(FL({3, -1, inf}), I(100))),
            "!Value(\"defectives must be a finite number\")");
  // Here the negative value comes before the fractional one, and the sign is reported. The two
  // checks have separate messages, so the text tells which pass stopped the list.
  EXPECT_EQ(show(ie_p_chart_from_samples(FL({3, -1, 2.5}), I(100))),
            "!Value(\"no value of defectives may be negative\")");
  // A fractional count and a count above the sample size share one message, so this row does not
  // tell which of 2.5 and 400 was met first.
  EXPECT_EQ(show(ie_p_chart_from_samples(FL({3, 2.5, 400}), I(100))),
            "!Value(\"each count of defectives must be a whole number no larger than the sample size\")");
  // An empty list is refused for its length, before any sum or recursion is started on it.
  EXPECT_EQ(show(ie_tabular_cusum(FL({}), F(10), F(0.5), F(5))), "!Value(\"data needs at least 1 value\")");
  // A bare number where a list belongs gets the same message as an empty list: it counts as no
  // values at all, not as a list of one.
  EXPECT_EQ(show(ie_rolled_throughput_yield(F(0.9))), "!Value(\"yields needs at least 1 value\")");
}

// Sums of decimals that land on a limit: a CUSUM that reaches h exactly (0.3 + 0.3 = 0.6) does
// not signal, and a fraction defective on a control limit (8/100 on 0.08) is inside. The rejection
// probability of a plan that accepts all but the last outcome is that outcome's probability, and
// a yield that 1 - x would lose is taken from the tails or the counts.
TEST(QualitySolve, LimitsReachedExactlyAreNotExceeded) {
  // Decimals that meet on paper often miss each other in binary. 10.8 is stored slightly high, so
  // 10.8 - 10.5 added twice comes to about 0.6000000000000014, above the stored 0.6, yet the first
  // row expects no signal. The next row shows that a real excess still counts: 0.3 + 0.4 = 0.7
  // signals at sample 2. In the p chart row 200 defectives in 1000 give 0.2, and the lower limit
  // is 0.2 - 3 * 0.04 = 0.08, so the two samples with 8 are inside while 4, 6 and 7 are out.
  const TieCase cases[] = {
      {"ie_tabular_cusum", R"({"data": [10.8, 10.8], "target": 10, "k": 0.5, "h": 0.6})",
       {"first_signal=0", "final_c_plus=0.6"}},
      {"ie_tabular_cusum", R"({"data": [10.8, 10.9], "target": 10, "k": 0.5, "h": 0.6})",
       {"first_signal=2"}},
      {"ie_tabular_cusum", R"({"data": [10.0, 10.0, 9.1], "target": 10, "k": 0.5, "h": 0.4})",
       {"first_signal=0", "final_c_minus=0.4"}},
      {"ie_tabular_cusum", R"({"data": [9.2, 9.3, 10.9, 10.8, 9.5, 9.5], "target": 10, "k": 0.5, "h": 0.7})",
       {"first_signal=0"}},
      {"ie_p_chart_from_samples", R"({"defectives": [85, 31, 4, 9, 8, 6, 13, 8, 7, 29], "sample_size": 100})",
       {"lcl=0.08", "out_of_control=[1,3,6,9]", "count_out=4"}},
      {"ie_acceptance_sampling", R"({"sample_size": 2000, "acceptance_number": 1999, "fraction_defective": 0.9, "lot_size": 2000})",
       {"probability_accept=1.0", "probability_reject=3.0550539126e-92"}},
      {"ie_acceptance_sampling", R"({"sample_size": 20, "acceptance_number": 18, "fraction_defective": 0.1, "lot_size": 1000})",
       {"probability_reject=1.81e-18", "ati=20.0"}},
      // Yields that 1 - x would show as 0.0 (or as 1e-13 plus noise); expected values from
      // Python's NormalDist and erfc.
      {"ie_dpmo_sigma_level", R"({"defects": 9999999999999, "units": 10000000000000, "opportunities": 1})",
       {"yield=1e-13", "sigma_level=-5.8487961028"}},
      {"ie_fraction_nonconforming", R"({"mean": 171.8, "sd": 3.0, "usl": 112.0})",
       {"fraction_out=1.0", "yield=1.04578341153e-88"}},
      {"ie_fraction_nonconforming", R"({"mean": 100, "sd": 1, "lsl": 120, "usl": 130})",
       {"fraction_out=1.0", "yield=2.75362411861e-89"}},
  };
  // The rejection rows can be worked by hand. Accepting up to 18 of 20 at 0.1 leaves 19 or 20
  // defectives: 20 * 0.9 * 1e-19 + 1e-20 = 1.81e-18, far below the step of about 1e-16 between
  // doubles next to 1, so 1 - Pa could never show it. The yield row has (1e13 - 9999999999999) /
  // 1e13 = 1e-13, exact only when the whole counts are subtracted before dividing.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// Complements where the subtraction would cut digits: the rejection probability as the upper
// tail, the yield of a mean far outside the limits from the tails, the sigma level of a small DPO
// as -Phi^-1(DPO) + 1.5 (of a DPO near 1 from the exact (U O - D) / (U O)). Expected values from
// exact fractions of the float inputs (the binomial sums) and from 80-digit decimal arithmetic
// (the normal tails and quantiles: erf by its series, the quantile by bisection), to 12 digits.
TEST(QualitySolve, ComplementsKeepEveryDigitShown) {
  // Small complements also feed other outputs. In the first row the rejection probability
  // 1.789e-11 times the 9900 items outside the sample gives the 0.000000177 in ati. In the row
  // with limits 13 and 14 around a mean of 10, the yield is the difference of two upper tails,
  // 0.00134990 - 0.00003167 = 0.00131823. In the two run-length rows beta looks the same for shift
  // 0 and shift 0.001, and only the detection probability, taken from the tails, tells them apart.
  const TieCase cases[] = {
      {"ie_acceptance_sampling", R"({"sample_size": 100, "acceptance_number": 5, "fraction_defective": 0.0005, "lot_size": 10000})",
       {"probability_accept=0.999999999982", "ati=100.000000177", "probability_reject=1.78905234161e-11"}},
      {"ie_acceptance_sampling", R"({"sample_size": 17, "acceptance_number": 7, "fraction_defective": 0.03, "lot_size": 306})",
       {"probability_accept=0.99999998749", "aoq=0.0283333329789", "ati=17.0000036154",
        "probability_reject=1.25100070103e-8"}},
      {"ie_acceptance_sampling", R"({"sample_size": 129, "acceptance_number": 108, "fraction_defective": 0.2, "lot_size": 1161})",
       {"probability_accept=1.0", "ati=129.0", "probability_reject=1.10998112827e-55"}},
      {"ie_dpmo_sigma_level", R"({"defects": 3, "units": 1e12, "opportunities": 1})",
       {"yield=0.999999999997", "sigma_level=8.37964950327"}},
      {"ie_dpmo_sigma_level", R"({"defects": 5.7716e-05, "units": 376000, "opportunities": 5})",
       {"yield=0.999999999969", "sigma_level=8.04028916373"}},
      {"ie_dpmo_sigma_level", R"({"defects": 21, "units": 500, "opportunities": 8})",
       {"yield=0.99475", "sigma_level=4.05891305037"}},
      {"ie_dpmo_sigma_level", R"({"defects": 999, "units": 1000, "opportunities": 1})",
       {"yield=0.001", "sigma_level=-1.59023230617"}},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "lsl": 13, "usl": 14})", {"yield=0.0013182267898"}},
      {"ie_fraction_nonconforming", R"({"mean": 1.78, "sd": 2.1, "lsl": 14.6032226779, "usl": 17.53})",
       {"yield=5.09815562059e-10"}},
      {"ie_fraction_nonconforming", R"({"mean": 8.91, "sd": 1.1, "lsl": 16.3823800588})", {"yield=5.48849829455e-12"}},
      {"ie_fraction_nonconforming", R"({"mean": 10, "sd": 1, "usl": 3})", {"yield=1.27981254389e-12"}},
      {"ie_arl_shewhart", R"({"shift": 0.001, "subgroup_size": 1, "limit_sigma": 6})",
       {"arl=506787982.736", "beta=0.999999998027", "detection_probability=1.97321174547e-9"}},
      {"ie_arl_shewhart", R"({"shift": 0, "subgroup_size": 1, "limit_sigma": 6})",
       {"arl=506797345.897", "detection_probability=1.97317529008e-9", "arl_in_control=506797345.897"}},
  };
  // Each row names just the outputs it is about; the sigma level rows, for example, list only the
  // yield and the level. With 999 defects in 1000 the yield is (1000 - 999) / 1000 = 0.001, whose
  // quantile -3.0902 plus the 1.5 shift gives -1.5902.
  for (const TieCase& c : cases) expect_tie_decided(c);
  // A DPO so small that 1 - DPO is 1.0 keeps its quantile, taken from the DPO itself.
  expect_tie_decided({"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1e20, "opportunities": 1})",
                      {"yield=1.0", "sigma_level=10.7623400898"}});
  // Here the small ratio comes from a large product: 1 / (1e9 * 1e9) = 1e-18. Doubles just below 1
  // are about 1.1e-16 apart, so 1 - 1e-18 is exactly 1.0, and the quantile of that would be
  // infinite. Taken from 1e-18 itself, the quantile is 8.7573, and adding 1.5 gives the expected
  // 10.2573.
  expect_tie_decided({"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1e9, "opportunities": 1e9})",
                      {"yield=1.0", "sigma_level=10.2572903488"}});
}

}  // namespace quality_solve_test
