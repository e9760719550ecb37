#include "model/survey.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <Eigen/Core>
#include <Eigen/LU>
#include <unsupported/Eigen/NonLinearOptimization>

#include "model/limits.h"
#include "model/physics.h"
#include "surface/core/format.h"
#include "surface/core/number_text.h"

namespace diathlasi {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The wavelet's period, in samples: short beside a record of 500 and more,
// long enough to be drawn as a wavelet and not a spike.
constexpr int kSamplesPerPeriod = 10;
// The record runs this much beyond the latest arrival (before its wavelet).
constexpr double kRecordMargin = 1.15;

// The Ricker wavelet of frequency f at time s from its peak.
double ricker(double f, double s) {
    const double a = kPi * kPi * f * f * s * s;
    return (1 - 2 * a) * std::exp(-a);
}

// A standard normal number from twelve uniform ones (their sum less 6):
// sums and products only, so that every machine and every library draws
// the same noise from the same seed.
double gaussian(std::mt19937_64& random) {
    double sum = 0;
    for (int i = 0; i < 12; ++i) sum += static_cast<double>(random() >> 11) * 0x1.0p-53;
    return sum - 6;
}

}  // namespace

std::vector<double> evenly_spaced_geophones(int count, double x_from, double x_to) {
    std::vector<double> out;
    count = std::clamp(count, 0, kMaxGeophones);
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(x_from + (x_to - x_from) * (i + 0.5) / count);
    return out;
}

std::vector<std::optional<double>> geophone_arrivals(double k, double xs, double ys,
                                                     const std::vector<double>& geophones) {
    std::vector<std::optional<double>> out;
    out.reserve(geophones.size());
    for (const double x : geophones) out.push_back(physics::first_arrival(k, xs, ys, x));
    return out;
}

double ray_path_length(double k, double xs, double ys, double x) {
    const double d = std::hypot(x - xs, ys);
    if (k == 0 || x == xs) return d;
    // The ray's circle is centred at the height where the speed law reaches
    // zero, on the perpendicular bisector of the source and the point; the
    // path is the arc between them that stays in the medium, the shorter one.
    const double yc = physics::kSurfaceSpeed / k;
    const double xc = (x + xs) / 2 + ys * (2 * yc - ys) / (2 * (x - xs));
    const double ax = xs - xc, ay = ys - yc, bx = x - xc, by = -yc;
    const double r = std::hypot(ax, ay);
    const double length = r * std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    return std::isfinite(length) && length >= d ? length : d;
}

double record_step(double latest) {
    const double span = (latest > 0 ? latest : 1) * kRecordMargin;
    const double target = span / 1000;
    double p = 1;
    while (p * 10 <= target) p *= 10;
    while (p > target) p /= 10;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= target) return m * p;
    return 10 * p;
}

RecordSection record_section(double k, double xs, double ys, const std::vector<double>& geophones,
                             const std::vector<std::optional<double>>& arrivals, const TraceOptions& options) {
    RecordSection r;
    double latest = 0;
    for (const auto& t : arrivals)
        if (t) latest = std::max(latest, *t);
    if (!(latest > 0)) {
        // Nothing arrives: a record as long as a straight ray at the surface
        // speed would take to the farthest geophone.
        for (const double x : geophones) latest = std::max(latest, std::hypot(x - xs, ys) / physics::kSurfaceSpeed);
    }
    r.dt = record_step(latest);
    r.frequency = 1 / (kSamplesPerPeriod * r.dt);
    const double wavelet = 2 / r.frequency;
    r.samples = static_cast<int>(std::ceil(latest * kRecordMargin / r.dt)) + 2 * kSamplesPerPeriod + 1;
    const double reference = ys != 0 ? std::fabs(ys) : 1.0;
    std::mt19937_64 random(options.seed);
    r.traces.assign(geophones.size(), std::vector<double>(static_cast<std::size_t>(r.samples), 0.0));
    for (std::size_t g = 0; g < geophones.size(); ++g) {
        std::vector<double>& trace = r.traces[g];
        if (g < arrivals.size() && arrivals[g]) {
            const double t0 = *arrivals[g];
            const double amplitude = std::min(1.0, reference / ray_path_length(k, xs, ys, geophones[g]));
            const int first = std::max(0, static_cast<int>(std::ceil(t0 / r.dt)));
            for (int i = first; i < r.samples; ++i) {
                const double tau = i * r.dt - t0;
                if (tau > wavelet) break;
                // The wavelet begins at the arrival and peaks a period later.
                if (tau >= 0)
                    trace[static_cast<std::size_t>(i)] = amplitude * ricker(r.frequency, tau - 1 / r.frequency);
            }
        }
        if (options.noise > 0)
            for (double& s : trace) s += options.noise * gaussian(random);
    }
    return r;
}

std::optional<double> pick_arrival(const std::vector<double>& trace, double dt) {
    // The window that follows is two periods of the wavelet long: it takes
    // in all of a wavelet that begins there. The one before is longer where
    // the record allows, for a steadier measure of the noise.
    constexpr int kWindow = 2 * kSamplesPerPeriod;
    constexpr int kNoiseWindow = 3 * kWindow;
    // A ratio below this is noise beside noise.
    constexpr double kMinRatio = 5;
    const int n = static_cast<int>(trace.size());
    if (n < 2) return std::nullopt;
    // Cumulative energies: sums over any window in one subtraction.
    std::vector<double> cumulative(static_cast<std::size_t>(n) + 1, 0.0);
    double largest = 0;
    for (int i = 0; i < n; ++i) {
        const double e = trace[static_cast<std::size_t>(i)] * trace[static_cast<std::size_t>(i)];
        largest = std::max(largest, e);
        cumulative[static_cast<std::size_t>(i) + 1] = cumulative[static_cast<std::size_t>(i)] + e;
    }
    if (!(largest > 0)) return std::nullopt;
    // Keeps a silent window from dividing by zero, far below any sample
    // that carries a wave.
    const double floor = largest * 1e-24;
    const auto window = [&](int from, int to) {
        return (cumulative[static_cast<std::size_t>(to)] - cumulative[static_cast<std::size_t>(from)]) / (to - from);
    };
    double best = 0;
    int best_at = -1;
    // Only where both windows are whole: a short one says nothing of the
    // noise, and would make a spike of one sample.
    for (int i = kWindow; i + kWindow <= n; ++i) {
        const double after = window(i, i + kWindow);
        const double before = window(std::max(0, i - kNoiseWindow), i);
        const double ratio = (after + floor) / (before + floor);
        if (ratio > best) {
            best = ratio;
            best_at = i;
        }
    }
    if (best < kMinRatio) return std::nullopt;
    // A whole number of samples a unit (the round steps of record_step):
    // the time as the nearest double to the round figure, 3.26 and not
    // 3.2600000000000002.
    const double per_unit = std::round(1 / dt);
    if (per_unit >= 1 && std::fabs(per_unit * dt - 1) < 1e-12) return best_at / per_unit;
    return best_at * dt;
}

std::vector<std::optional<double>> pick_arrivals(const RecordSection& record) {
    std::vector<std::optional<double>> out;
    out.reserve(record.traces.size());
    for (const auto& trace : record.traces) out.push_back(pick_arrival(trace, record.dt));
    return out;
}

std::optional<double> survey_time(double k, double v0, double xs, double ys, double x) {
    const double vs = v0 - k * ys;
    if (!(vs > 0) || !(v0 > 0)) return std::nullopt;
    return physics::travel_time(k, std::hypot(x - xs, ys), vs, v0);
}

namespace {

// Whether the surface point x lies in the shadow of the law with k and v0:
// the circle through the source and the point, centred where the speed
// would be zero, has its top between them, outside the medium.
bool in_shadow(double k, double v0, double xs, double ys, double x) {
    if (!(k < 0) || x == xs) return false;
    const double yc = v0 / k;
    const double xc = (x + xs) / 2 + ys * (2 * yc - ys) / (2 * (x - xs));
    return (xc - xs) * (xc - x) < 0;
}

// The residuals of the law against the picks, for Eigen's solver: the
// parameters are k, or k and v0.
struct LawResiduals {
    const std::vector<double>& x;
    const std::vector<double>& t;
    double xs, ys;
    bool fit_v0;

    int inputs() const { return fit_v0 ? 2 : 1; }
    int values() const { return static_cast<int>(x.size()); }

    double v0_of(const Eigen::VectorXd& p) const { return fit_v0 ? p(1) : physics::kSurfaceSpeed; }

    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& r) const {
        for (int i = 0; i < values(); ++i) {
            const std::size_t n = static_cast<std::size_t>(i);
            const auto time = survey_time(p(0), v0_of(p), xs, ys, x[n]);
            // Where the law gives no speed at the source, a large misfit
            // turns the solver back.
            r(i) = time ? *time - t[n] : 1e6;
        }
        return 0;
    }

    // Central differences: the law is smooth through k = 0.
    int df(const Eigen::VectorXd& p, Eigen::MatrixXd& j) const {
        Eigen::VectorXd up(values()), down(values());
        for (int c = 0; c < inputs(); ++c) {
            const double h = 1e-6 * std::max(std::fabs(p(c)), c == 0 ? 0.01 : 1.0);
            Eigen::VectorXd a = p, b = p;
            a(c) += h;
            b(c) -= h;
            (*this)(a, up);
            (*this)(b, down);
            j.col(c) = (up - down) / (2 * h);
        }
        return 0;
    }
};

}  // namespace

SurveyFit fit_gradient(double xs, double ys, const std::vector<double>& x,
                       const std::vector<std::optional<double>>& picks, bool fit_v0) {
    SurveyFit fit;
    fit.fitted_v0 = fit_v0;
    std::vector<double> px, pt;
    for (std::size_t i = 0; i < x.size() && i < picks.size(); ++i) {
        if (picks[i] && std::isfinite(*picks[i]) && std::isfinite(x[i])) {
            px.push_back(x[i]);
            pt.push_back(*picks[i]);
        }
    }
    fit.picks_used = static_cast<int>(px.size());
    if (px.size() < 3) {
        fit.problem = SurveyFit::Problem::TooFewPicks;
        return fit;
    }
    fit.problem = SurveyFit::Problem::Unexplained;
    LawResiduals law{px, pt, xs, ys, fit_v0};
    const int n = law.values();

    // A start from a coarse look over the gradients the law allows (the
    // speed at the source above zero), at the lesson's surface speed.
    const double v_start = physics::kSurfaceSpeed;
    const double k_low = ys < 0 ? 0.97 * v_start / ys : -1.0;
    Eigen::VectorXd p(law.inputs());
    if (fit_v0) p(1) = v_start;
    Eigen::VectorXd r(n);
    double best = HUGE_VAL;
    double k_start = 0;
    for (int step = 0; step <= 60; ++step) {
        p(0) = k_low + (2.0 - k_low) * step / 60;
        law(p, r);
        if (r.squaredNorm() < best) {
            best = r.squaredNorm();
            k_start = p(0);
        }
    }
    p(0) = k_start;

    Eigen::LevenbergMarquardt<LawResiduals> solver(law);
    solver.parameters.ftol = 1e-14;
    solver.parameters.xtol = 1e-14;
    solver.parameters.maxfev = 2000;
    const auto status = solver.minimize(p);
    if (status == Eigen::LevenbergMarquardtSpace::ImproperInputParameters) return fit;

    fit.k = p(0);
    fit.v0 = law.v0_of(p);
    law(p, r);
    const double ssr = r.squaredNorm();
    fit.rms = std::sqrt(ssr / n);
    if (!std::isfinite(fit.k) || !std::isfinite(fit.v0) || !std::isfinite(fit.rms)) return fit;
    if (!survey_time(fit.k, fit.v0, xs, ys, xs)) return fit;
    for (const double xi : px)
        if (in_shadow(fit.k, fit.v0, xs, ys, xi)) return fit;
    // A law that misses the picks by a tenth of their times explains nothing.
    double mean = 0;
    for (const double t : pt) mean += t;
    mean /= n;
    if (!(fit.rms <= 0.1 * std::fabs(mean))) return fit;

    // The uncertainty from the residuals: s² (JᵀJ)⁻¹, s² the misfit per
    // degree of freedom.
    Eigen::MatrixXd j(n, law.inputs());
    law.df(p, j);
    const Eigen::MatrixXd normal = j.transpose() * j;
    const Eigen::MatrixXd covariance = normal.fullPivLu().inverse() * (ssr / static_cast<double>(n - law.inputs()));
    fit.sd_k = std::sqrt(std::fabs(covariance(0, 0)));
    if (fit_v0) fit.sd_v0 = std::sqrt(std::fabs(covariance(1, 1)));
    if (!std::isfinite(fit.sd_k)) return fit;
    fit.problem = SurveyFit::Problem::None;
    return fit;
}

std::string fit_problem_text(const SurveyFit& fit, const SurveyTexts& texts) {
    switch (fit.problem) {
        case SurveyFit::Problem::None: return {};
        case SurveyFit::Problem::TooFewPicks: return texts.too_few_picks;
        case SurveyFit::Problem::Unexplained: return texts.unexplained;
    }
    return {};
}

namespace {

std::string replaced(std::string pattern, const std::string& key, const std::string& value) {
    if (const auto at = pattern.find(key); at != std::string::npos) pattern.replace(at, key.size(), value);
    return pattern;
}

// A figure with as many decimals as its uncertainty asks for: two
// significant digits of the uncertainty, at most six decimals.
std::string with_uncertainty(double v, double sd) {
    int decimals = 2;
    if (sd > 0) decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(sd))), 2, 6);
    std::string pattern = "0.";
    pattern.append(static_cast<std::size_t>(decimals), '0');
    return format_number(v, pattern.c_str());
}

}  // namespace

std::string fit_text(const SurveyFit& fit, const SurveyTexts& texts) {
    if (!fit.ok()) return fit_problem_text(fit, texts);
    std::string line = fit.fitted_v0 ? texts.estimate_v0 : texts.estimate;
    line = replaced(line, "%1", with_uncertainty(fit.k, fit.sd_k));
    line = replaced(line, "%2", with_uncertainty(fit.sd_k, fit.sd_k));
    line = replaced(line, "%3", format_number(fit.rms, "0.000"));
    line = replaced(line, "%4", with_uncertainty(fit.v0, fit.sd_v0));
    line = replaced(line, "%5", with_uncertainty(fit.sd_v0, fit.sd_v0));
    return line;
}

std::vector<double> survey_geophones(const SurveySettings& settings, double x_from, double x_to) {
    if (settings.positions) return *settings.positions;
    return evenly_spaced_geophones(settings.count, x_from, x_to);
}

Survey run_survey(const SimulationState& state, const SurveySettings& settings, double x_from, double x_to,
                  const std::vector<std::optional<double>>* picks) {
    Survey s;
    const double k = state.gradient;
    s.geophones = survey_geophones(settings, x_from, x_to);
    s.arrivals = geophone_arrivals(k, state.source_x, state.source_y, s.geophones);
    s.record = record_section(k, state.source_x, state.source_y, s.geophones, s.arrivals,
                              TraceOptions{settings.noise, settings.seed});
    if (picks) {
        s.picks = *picks;
        s.picks.resize(s.geophones.size());
    } else {
        s.picks = pick_arrivals(s.record);
    }
    s.fit = fit_gradient(state.source_x, state.source_y, s.geophones, s.picks, settings.fit_v0);
    return s;
}

namespace {

void put_number(std::string& out, const std::optional<double>& v) {
    if (v && std::isfinite(*v))
        append_shortest(out, *v);
    else
        out += "null";
}

// `v` to `digits` significant digits, by multiplications and divisions by
// ten alone: the figures the survey derives through the mathematical
// library (arcosh, the solver's steps) differ in their last bits from one
// library to another, and the desktop and the page must write the same.
// Far more digits than a measurement has are kept.
double to_significant(double v, int digits) {
    if (v == 0 || !std::isfinite(v)) return v;
    double scale = 1;
    const double a = std::fabs(v);
    int exponent = 0;
    for (double p = 1; a >= p * 10 && exponent < 300; p *= 10) ++exponent;
    for (double p = 1; a < p && exponent > -300; p /= 10) --exponent;
    const int shift = digits - 1 - exponent;
    for (int i = 0; i < shift; ++i) scale *= 10;
    for (int i = 0; i > shift; --i) scale /= 10;
    return std::round(v * scale) / scale;
}

std::optional<double> to_significant(const std::optional<double>& v, int digits) {
    return v ? std::optional<double>(to_significant(*v, digits)) : std::nullopt;
}

void put_list(std::string& out, const std::vector<std::optional<double>>& values, int digits = 0) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        put_number(out, digits > 0 ? to_significant(values[i], digits) : values[i]);
    }
    out += ']';
}

// A JSON string: the quote, the backslash and control characters escaped.
void put_string(std::string& out, const std::string& s) {
    out += '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::string survey_csv(const Survey& survey) {
    std::string out = "x,T_exact,T_pick\n";
    for (std::size_t i = 0; i < survey.geophones.size(); ++i) {
        append_shortest(out, survey.geophones[i]);
        out += ',';
        if (i < survey.arrivals.size() && survey.arrivals[i]) append_shortest(out, *survey.arrivals[i]);
        out += ',';
        if (i < survey.picks.size() && survey.picks[i]) append_shortest(out, *survey.picks[i]);
        out += '\n';
    }
    return out;
}

// The figures worked out through the mathematical library are written to as
// many significant digits as any survey can use (arrivals 10, k and v0 8,
// sd_k 3, rms 6), so that every machine and the page write the same text.
std::string survey_json_member(const Survey& survey, const SurveyTexts& texts) {
    std::string out = "\"survey\": {\n  \"geophones\": [";
    for (std::size_t i = 0; i < survey.geophones.size(); ++i) {
        if (i > 0) out += ", ";
        put_number(out, survey.geophones[i]);
    }
    out += "],\n  \"arrivals\": ";
    put_list(out, survey.arrivals, 10);
    out += ",\n  \"picks\": ";
    put_list(out, survey.picks);
    out += ",\n  \"fit\": {";
    const SurveyFit& f = survey.fit;
    if (f.ok()) {
        out += "\"k\": ";
        put_number(out, to_significant(f.k, 8));
        out += ", \"v0\": ";
        put_number(out, to_significant(f.v0, 8));
        out += ", \"sd_k\": ";
        put_number(out, to_significant(f.sd_k, 3));
        out += ", \"rms\": ";
        put_number(out, to_significant(f.rms, 6));
        out += ", \"picks_used\": " + std::to_string(f.picks_used);
    } else {
        out += "\"error\": ";
        put_string(out, fit_problem_text(f, texts));
    }
    out += "}\n}";
    return out;
}

namespace {

// FNV-1a, 32 bits: the same on every machine.
std::uint32_t hash_of(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string hex(std::uint32_t v, int digits) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
    return out;
}

std::uint32_t code_hash(int gradient_setting, const std::string& nonce) {
    return hash_of("diathlasi:" + nonce + ":" + std::to_string(gradient_setting));
}

// The survey's settings in the file, one a line.
constexpr std::string_view kMysteryHeader = "diathlasi mystery\n";

}  // namespace

std::string mystery_code(int gradient_setting, std::uint16_t nonce) {
    const std::string n = hex(nonce, 4);
    return n + hex(code_hash(gradient_setting, n), 8);
}

std::optional<int> read_mystery_code(std::string_view code) {
    if (code.size() != 12 || code.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    std::string lower(code);
    for (char& c : lower)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    const std::string nonce = lower.substr(0, 4);
    for (int g = kGradientSettingMin; g <= kGradientSettingMax; ++g)
        if (hex(code_hash(g, nonce), 8) == lower.substr(4)) return g;
    return std::nullopt;
}

std::string mystery_file_text(const MysteryLesson& mystery, std::uint16_t nonce) {
    std::string out(kMysteryHeader);
    out += "code=" + mystery_code(mystery.gradient_setting, nonce) + "\n";
    const SurveySettings& s = mystery.survey;
    out += "geophones=";
    if (s.positions) {
        for (std::size_t i = 0; i < s.positions->size(); ++i) {
            if (i > 0) out += ',';
            append_shortest(out, (*s.positions)[i]);
        }
    } else {
        out += std::to_string(s.count);
    }
    out += "\nnoise=";
    append_shortest(out, s.noise);
    out += "\nseed=" + std::to_string(s.seed) + "\n";
    return out;
}

std::optional<MysteryLesson> read_mystery_file(std::string_view text) {
    if (text.substr(0, kMysteryHeader.size()) != kMysteryHeader) return std::nullopt;
    text.remove_prefix(kMysteryHeader.size());
    MysteryLesson m;
    bool have_code = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        const auto number = [](std::string_view v, double low, double high) -> std::optional<double> {
            double x = 0;
            const auto [p, ec] = read_double(v.data(), v.data() + v.size(), x);
            if (v.empty() || ec != std::errc() || p != v.data() + v.size() || !(x >= low && x <= high))
                return std::nullopt;
            return x;
        };
        if (key == "code") {
            const auto g = read_mystery_code(value);
            if (!g) return std::nullopt;
            m.gradient_setting = *g;
            have_code = true;
        } else if (key == "geophones") {
            std::vector<double> list;
            std::string_view rest = value;
            while (true) {
                const auto comma = rest.find(',');
                const auto x = number(rest.substr(0, comma), -1e6, 1e6);
                if (!x) return std::nullopt;
                list.push_back(*x);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
            if (list.size() > static_cast<std::size_t>(kMaxGeophones)) return std::nullopt;
            const bool count = list.size() == 1 && value.find_first_of(".eE") == std::string_view::npos &&
                               list[0] >= 1 && list[0] == std::floor(list[0]);
            if (count) {
                m.survey.count = static_cast<int>(list[0]);
            } else {
                m.survey.count = static_cast<int>(list.size());
                m.survey.positions = std::move(list);
            }
        } else if (key == "noise") {
            const auto x = number(value, 0, kMaxNoise);
            if (!x) return std::nullopt;
            m.survey.noise = *x;
        } else if (key == "seed") {
            const auto x = number(value, 0, 4294967295.0);
            if (!x || *x != std::floor(*x)) return std::nullopt;
            m.survey.seed = static_cast<std::uint64_t>(*x);
        } else {
            return std::nullopt;
        }
    }
    if (!have_code) return std::nullopt;
    return m;
}

}  // namespace diathlasi
