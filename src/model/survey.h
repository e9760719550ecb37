#pragma once
// A refraction survey of the lesson's medium, the other way round from the
// rest of the lesson: a row of geophones on the surface records the waves
// from the source, the arrivals are read off the traces, and the gradient is
// worked out from them. The first arrival at each geophone is the exact one
// (physics::first_arrival); the traces are wavelets at those times, weaker
// the longer the ray's path, with noise of a chosen level that a seed
// repeats; the picker reads them as a seismologist's simple picker would,
// from the traces alone; the fit is a least-squares one of the law
// T(x) = (1/|k|) arcosh(1 + k²d²/(2 v_s v_0)), by Levenberg-Marquardt.
// Plain C++.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/simulation_state.h"
#include "model/travel_times.h"

namespace diathlasi {

// How many geophones a survey starts with, and the most it takes.
inline constexpr int kDefaultGeophones = 12;
inline constexpr int kMaxGeophones = 200;
// The noise level is in units of the largest amplitude a trace can have
// (a ray straight up from the source); beyond this the traces are noise.
inline constexpr double kMaxNoise = 10;

// `count` geophones evenly across x_from..x_to, each in the middle of its
// share of the width (none on the edge of the view).
std::vector<double> evenly_spaced_geophones(int count, double x_from, double x_to);

// The first arrival at each geophone from the source at (xs, ys), or
// nothing where no ray comes up (a shadow).
std::vector<std::optional<double>> geophone_arrivals(double k, double xs, double ys,
                                                     const std::vector<double>& geophones);

// The length of the ray's path from the source at (xs, ys) to the surface
// point x: the arc of its circle, the straight line at k = 0.
double ray_path_length(double k, double xs, double ys, double x);

// The recorded traces: one a geophone, `samples` samples `dt` apart from
// time 0. Each wavelet begins at its arrival (nothing before it) and peaks
// one period of its frequency later.
struct RecordSection {
    double dt = 0;
    int samples = 0;
    double frequency = 0;  // of the wavelet
    std::vector<std::vector<double>> traces;
    double duration() const { return dt * (samples - 1); }
};

// The traces' sampling for arrivals up to `latest`: a round step (1, 2 or 5
// times a power of ten) that gives 500 to 1250 samples to a little beyond
// the latest arrival and its wavelet.
double record_step(double latest);

struct TraceOptions {
    double noise = 0;  // standard deviation, see kMaxNoise
    std::uint64_t seed = 1;
};

// The record of the geophones at `arrivals` (geophone_arrivals): each trace
// a Ricker wavelet at its arrival, of amplitude |ys| / (its path's length),
// plus Gaussian noise of the chosen level, the same for the same seed on
// every machine.
RecordSection record_section(double k, double xs, double ys, const std::vector<double>& geophones,
                             const std::vector<std::optional<double>>& arrivals, const TraceOptions& options);

// The first arrival read off one trace by the energy ratio: the sample
// where the energy of the window that follows, over that of the window
// before, is largest. Nothing when no sample stands out of the noise.
std::optional<double> pick_arrival(const std::vector<double>& trace, double dt);
// The same for every trace.
std::vector<std::optional<double>> pick_arrivals(const RecordSection& record);

// The law the fit uses: the time along the ray from the source at (xs, ys)
// to the surface point x, at gradient k and surface speed v0 (the speed at
// the source v0 - k ys); d/v at k = 0. Nothing where the law gives no speed
// at the source.
std::optional<double> survey_time(double k, double v0, double xs, double ys, double x);

// The gradient (and, when asked, the surface speed) found from the picks.
struct SurveyFit {
    enum class Problem {
        None,
        TooFewPicks,  // fewer than three picks
        Unexplained,  // no gradient brings the law close to the picks
    };
    Problem problem = Problem::TooFewPicks;
    double k = 0, v0 = 0;
    double sd_k = 0, sd_v0 = 0;  // standard errors, from the residuals
    double rms = 0;              // root mean square of the residuals
    int picks_used = 0;
    bool fitted_v0 = false;
    bool ok() const { return problem == Problem::None; }
};

// Fits the law to the picks (x[i], picks[i]) that are there. With `fit_v0`
// the surface speed is fitted too, otherwise it is the lesson's 14.5.
SurveyFit fit_gradient(double xs, double ys, const std::vector<double>& x,
                       const std::vector<std::optional<double>>& picks, bool fit_v0 = false);

// The words of the survey, in one language.
struct SurveyTexts {
    std::string too_few_picks = "χρειάζονται τουλάχιστον τρεις πρώτες αφίξεις για να βρεθεί ο συντελεστής";
    std::string unexplained = "καμία τιμή του συντελεστή δεν εξηγεί αυτές τις αφίξεις: ελέγξτε τις αναγνώσεις";
    std::string record_title = "σεισμογράμματα";
    std::string distance = "x";
    std::string time = "T";
    // The estimate: %1 the gradient, %2 its uncertainty, %3 the RMS misfit.
    std::string estimate = "εκτίμηση: συντελεστής %1 ± %2 · RMS %3";
    // With the surface speed: %4 the speed, %5 its uncertainty.
    std::string estimate_v0 = "εκτίμηση: συντελεστής %1 ± %2 · v₀ %4 ± %5 · RMS %3";
    std::string truth = "αληθινός συντελεστής %1";
};

// The words for a fit that did not give a number.
std::string fit_problem_text(const SurveyFit& fit, const SurveyTexts& texts);
// The estimate in one line (or the problem).
std::string fit_text(const SurveyFit& fit, const SurveyTexts& texts);

// What a survey is set to: its geophones (a count evenly across the view, or
// the positions given), the noise and its seed, whether the surface speed is
// fitted, and the picks a student made (nothing: read automatically).
struct SurveySettings {
    int count = kDefaultGeophones;
    std::optional<std::vector<double>> positions;
    double noise = 0;
    std::uint64_t seed = 1;
    bool fit_v0 = false;
    friend bool operator==(const SurveySettings&, const SurveySettings&) = default;
};

// A survey of one medium as it stands.
struct Survey {
    std::vector<double> geophones;
    std::vector<std::optional<double>> arrivals;  // exact
    RecordSection record;
    std::vector<std::optional<double>> picks;
    SurveyFit fit;
};

// The geophones of `settings` for a view of the distances x_from..x_to.
std::vector<double> survey_geophones(const SurveySettings& settings, double x_from, double x_to);

// The survey of the medium the lesson's `state` ran: the picks are
// `picks` where given (one entry a geophone), otherwise the automatic ones.
Survey run_survey(const SimulationState& state, const SurveySettings& settings, double x_from, double x_to,
                  const std::vector<std::optional<double>>* picks = nullptr);

// The table for a spreadsheet: a header line "x,T_exact,T_pick", then one
// line a geophone, '.' as the decimal mark, an empty field where nothing
// arrives or nothing was picked.
std::string survey_csv(const Survey& survey);

// The survey as a member of the export's top-level JSON object:
//   "survey": {"geophones": [...], "arrivals": [...], "picks": [...],
//              "fit": {"k", "v0", "sd_k", "rms", "picks_used"}}
// or "fit": {"error": "..."}; null where nothing arrives or nothing was picked.
std::string survey_json_member(const Survey& survey, const SurveyTexts& texts);

// A mystery medium, to hand out: the gradient setting hidden in a code a
// student does not read at a glance (not a secret: anyone who runs the
// program learns it at «Αποκάλυψη»), and the survey to run on it.
struct MysteryLesson {
    int gradient_setting = 25;
    SurveySettings survey;
    friend bool operator==(const MysteryLesson&, const MysteryLesson&) = default;
};

// The code of a gradient setting (kGradientSettingMin..Max): twelve hex
// digits, the first four a `nonce` that makes two codes of the same
// gradient differ, the rest a hash of both.
std::string mystery_code(int gradient_setting, std::uint16_t nonce);
// The gradient setting of a code; nothing for any other text.
std::optional<int> read_mystery_code(std::string_view code);

// The mystery as a small text file: a first line that names it, then
// "code=", "geophones=", "noise=" and "seed=" lines.
std::string mystery_file_text(const MysteryLesson& mystery, std::uint16_t nonce);
// What mystery_file_text writes (the survey's lines may be missing: its
// defaults); nothing for any other text.
std::optional<MysteryLesson> read_mystery_file(std::string_view text);

}  // namespace diathlasi
