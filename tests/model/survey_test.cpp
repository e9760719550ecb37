// The refraction survey: arrivals at the geophones, the traces, the picker
// and the fit of the gradient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/survey.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176, kV0 = 14.5;

// The law written out here on its own, from its textbook form.
std::optional<double> law(double k, double x) {
    // Straight-line distance from the source to a geophone at the surface, y = 0.
    const double d = std::sqrt((x - kXs) * (x - kXs) + kYs * kYs);
    // Speed at the source's depth. With kYs negative and k > 0 it is the faster end, e.g. k = 0.25
    // gives 14.5 + 12.5 ≈ 27.0.
    const double vs = kV0 - k * kYs;
    // A uniform medium has a straight ray at the surface speed. The exact comparison works because
    // kGradients holds a literal 0.0.
    if (k == 0) return d / kV0;
    if (k < 0) {
        // The ray that grazes the surface reaches sqrt(ys (2 yc - ys))
        // from the source, yc = v0/k the height of its circle's centre.
        const double yc = kV0 / k;
        // For k = -0.1: yc = -145 and ys(2yc - ys) = -50.1 × -239.9 ≈ 12019, whose root is ≈ 110.
        // Geophones farther than that along the surface get no arrival.
        if (std::fabs(x - kXs) > std::sqrt(kYs * (2 * yc - kYs))) return std::nullopt;
    }
    // fabs(k) keeps falling speeds positive. For k = 0.25 straight above the source: 1 +
    // 0.0625·2510/(2·27.0·14.5) ≈ 1.200, acosh ≈ 0.623, so T ≈ 2.49, which is 4·ln(27.0/14.5) as a
    // vertical ray gives.
    return std::acosh(1 + k * k * d * d / (2 * vs * kV0)) / std::fabs(k);
}

SimulationState state_with(double k) {
    SimulationState s;
    s.gradient = static_cast<float>(k);
    s.source_x = kXs;
    s.source_y = kYs;
    return s;
}

// Rising, zero and falling gradients. Only -0.1 reaches far enough down in speed to shadow
// geophones within these views.
const double kGradients[] = {0.3, 0.25, 0.1, 0.01, 0.0, -0.03, -0.1};

TEST(Survey, ArrivalsFollowTheLawAndLeaveTheShadowEmpty) {
    const std::vector<double> geophones = evenly_spaced_geophones(40, -400, 300);
    for (const double k : kGradients) {
        SCOPED_TRACE(k);
        const auto arrivals = geophone_arrivals(k, kXs, kYs, geophones);
        ASSERT_EQ(arrivals.size(), geophones.size());
        int shadowed = 0;
        for (std::size_t i = 0; i < geophones.size(); ++i) {
            const auto expected = law(k, geophones[i]);
            // Presence is compared before value, because a shadowed geophone has no time to
            // compare.
            ASSERT_EQ(arrivals[i].has_value(), expected.has_value()) << geophones[i];
            if (expected)
                EXPECT_NEAR(*arrivals[i], *expected, 1e-10 * *expected);
            else
                ++shadowed;
        }
        // At -0.1 the grazing ray reaches about 110 from the source: the
        // far geophones on both sides lie in its shadow.
        if (k == -0.1) {
            // Only geophones between about -160 and 60 are lit, i.e. -146.25 to 56.25, which is 12
            // of them. That leaves 28 in the shadow.
            EXPECT_GT(shadowed, 20);
        }
        if (k >= 0) {
            // Without a falling speed, every ray reaches the surface.
            EXPECT_EQ(shadowed, 0);
        }
    }
}

TEST(Survey, GeophonesStandEvenlyInsideTheView) {
    const auto g = evenly_spaced_geophones(12, -150, 90);
    ASSERT_EQ(g.size(), 12u);
    // 240 / 12 = 20 apart, with the first 10 in from -150.
    EXPECT_DOUBLE_EQ(g.front(), -140);
    EXPECT_DOUBLE_EQ(g.back(), 80);
    for (std::size_t i = 1; i < g.size(); ++i) EXPECT_NEAR(g[i] - g[i - 1], 20, 1e-12);
    // Asking for more than the cap yields exactly kMaxGeophones.
    EXPECT_EQ(evenly_spaced_geophones(kMaxGeophones + 5, 0, 1).size(), static_cast<std::size_t>(kMaxGeophones));
    EXPECT_TRUE(evenly_spaced_geophones(0, 0, 1).empty());
}

TEST(Survey, PathLengthIsTheArcOfTheRaysCircle) {
    // Straight at k = 0 and straight up above the source.
    EXPECT_DOUBLE_EQ(ray_path_length(0, kXs, kYs, 30), std::hypot(80, kYs));
    // Straight up, the path is just the depth, 50.1.
    EXPECT_DOUBLE_EQ(ray_path_length(0.25, kXs, kYs, kXs), -kYs);
    for (const double k : {0.25, 0.1, -0.05}) {
        // The arc's length by summing short chords of the ray traced from
        // its circle: the centre at (xc, v0/k), through the source and (x, 0).
        const double x = 40, yc = kV0 / k;
        // The centre lies at the height where the speed law reaches zero. xc is chosen so the
        // source and (x, 0) are equally far from it.
        const double xc = (x + kXs) / 2 + (yc * yc - (kYs - yc) * (kYs - yc)) / (2 * (x - kXs));
        const double r = std::hypot(kXs - xc, kYs - yc);
        const double a0 = std::atan2(kYs - yc, kXs - xc), a1 = std::atan2(-yc, x - xc);
        double da = a1 - a0;
        // Wraps the swept angle into (-π, π] so the sum follows the shorter arc between the two
        // points.
        if (da > M_PI) da -= 2 * M_PI;
        if (da < -M_PI) da += 2 * M_PI;
        double sum = 0;
        constexpr int kPieces = 20000;
        for (int i = 0; i < kPieces; ++i) {
            const double b0 = a0 + da * i / kPieces, b1 = a0 + da * (i + 1) / kPieces;
            sum += std::hypot(r * (std::cos(b1) - std::cos(b0)), r * (std::sin(b1) - std::sin(b0)));
        }
        EXPECT_NEAR(ray_path_length(k, kXs, kYs, x), sum, 1e-6 * sum) << k;
        // Any bent ray is longer than the straight chord.
        EXPECT_GT(ray_path_length(k, kXs, kYs, x), std::hypot(x - kXs, kYs));
    }
}

TEST(Survey, TracesAreWaveletsAtTheArrivalsWeakerFartherOn) {
    const std::vector<double> geophones{-50, 0, 60, 150};
    const auto arrivals = geophone_arrivals(0.25, kXs, kYs, geophones);
    const RecordSection r = record_section(0.25, kXs, kYs, geophones, arrivals, {});
    ASSERT_EQ(r.traces.size(), geophones.size());
    // The record must run at least until the last arrival.
    EXPECT_GE(r.duration(), *arrivals.back());
    double previous_peak = HUGE_VAL;
    for (std::size_t g = 0; g < geophones.size(); ++g) {
        const auto& trace = r.traces[g];
        double peak = 0;
        std::size_t peak_at = 0;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            // Silence before the arrival.
            if (i * r.dt < *arrivals[g]) {
                EXPECT_EQ(trace[i], 0.0);
            }
            if (trace[i] > peak) {
                peak = trace[i];
                peak_at = i;
            }
        }
        // The wavelet peaks a period after its arrival.
        EXPECT_NEAR(peak_at * r.dt, *arrivals[g] + 1 / r.frequency, r.dt);
        // These geophones are listed in order of distance from the source, so each peak must be
        // lower than the one before.
        EXPECT_LT(peak, previous_peak);
        previous_peak = peak;
    }
    // Straight up from the source the amplitude is 1.
    EXPECT_NEAR(*std::max_element(r.traces[0].begin(), r.traces[0].end()), 1, 1e-3);
}

TEST(Survey, NoiseIsRepeatedByItsSeed) {
    const std::vector<double> geophones{-100, 0, 100};
    const auto arrivals = geophone_arrivals(0.1, kXs, kYs, geophones);
    // {level, seed}. The same seed repeats the traces; seed 8 must change them.
    const auto a = record_section(0.1, kXs, kYs, geophones, arrivals, {0.05, 7});
    const auto b = record_section(0.1, kXs, kYs, geophones, arrivals, {0.05, 7});
    const auto c = record_section(0.1, kXs, kYs, geophones, arrivals, {0.05, 8});
    EXPECT_EQ(a.traces, b.traces);
    EXPECT_NE(a.traces, c.traces);
    // About the level asked for, far from the arrival.
    double sum = 0;
    for (int i = 0; i < 100; ++i)
        sum += a.traces[0][static_cast<std::size_t>(i)] * a.traces[0][static_cast<std::size_t>(i)];
    // RMS of the first 100 samples of the trace above the source, held to the asked level 0.05
    // within 0.015.
    EXPECT_NEAR(std::sqrt(sum / 100), 0.05, 0.015);
}

TEST(Survey, PickerFindsNoiselessArrivalsWithinOneSample) {
    for (const double k : kGradients) {
        SCOPED_TRACE(k);
        const std::vector<double> geophones = evenly_spaced_geophones(25, -300, 200);
        const auto arrivals = geophone_arrivals(k, kXs, kYs, geophones);
        const RecordSection r = record_section(k, kXs, kYs, geophones, arrivals, {});
        const auto picks = pick_arrivals(r);
        ASSERT_EQ(picks.size(), geophones.size());
        for (std::size_t g = 0; g < geophones.size(); ++g) {
            ASSERT_EQ(picks[g].has_value(), arrivals[g].has_value()) << geophones[g];
            if (arrivals[g]) {
                // Noiseless picks may miss by at most one sample interval.
                EXPECT_LE(std::fabs(*picks[g] - *arrivals[g]), r.dt) << geophones[g];
            }
        }
    }
}

TEST(Survey, PickerFindsNothingInNoiseAlone) {
    // Geophones far in the shadow of a falling speed record only noise.
    const std::vector<double> geophones{300, 400, 500, 600, 700, 800};
    // These geophones are 350 to 850 from the source, far past the ≈110 reach at k = -0.1.
    const auto arrivals = geophone_arrivals(-0.1, kXs, kYs, geophones);
    for (const auto& a : arrivals) ASSERT_FALSE(a);
    // At noise 0.2 and eight seeds, the picker must report nothing rather than a false arrival.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        const auto r = record_section(-0.1, kXs, kYs, geophones, arrivals, {0.2, seed});
        for (const auto& p : pick_arrivals(r)) EXPECT_FALSE(p) << seed;
    }
}

TEST(Survey, FitRecoversTheGradientFromExactArrivals) {
    for (const double k : kGradients) {
        SCOPED_TRACE(k);
        const std::vector<double> geophones = evenly_spaced_geophones(12, -150, 50);
        const auto arrivals = geophone_arrivals(k, kXs, kYs, geophones);
        const SurveyFit fit = fit_gradient(kXs, kYs, geophones, arrivals);
        ASSERT_TRUE(fit.ok());
        EXPECT_NEAR(fit.k, k, 1e-6);
        // With fit_v0 left false, v0 is held at the surface speed, not estimated.
        EXPECT_EQ(fit.v0, kV0);
        EXPECT_LT(fit.rms, 1e-9);
        EXPECT_EQ(fit.picks_used, 12);
        // With the surface speed as well.
        const SurveyFit both = fit_gradient(kXs, kYs, geophones, arrivals, true);
        ASSERT_TRUE(both.ok());
        EXPECT_NEAR(both.k, k, 1e-6);
        EXPECT_NEAR(both.v0, kV0, 1e-6);
    }
}

TEST(Survey, FitFromNoisyPicksLiesWithinItsUncertainty) {
    struct Case {
        double k, noise;
        std::uint64_t seed;
        bool fit_v0;
    };
    // Each case gives the gradient, noise level, seed, and whether v0 is fitted too.
    const Case cases[] = {
        {0.25, 0.05, 1, false}, {0.25, 0.1, 2, false},  {0.1, 0.05, 3, false},   {0.1, 0.1, 4, false},
        {0.0, 0.05, 5, false},  {0.3, 0.1, 6, false},   {-0.05, 0.05, 7, false}, {0.25, 0.05, 8, true},
        {0.1, 0.05, 9, true},   {0.2, 0.02, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        SimulationState s = state_with(c.k);
        SurveySettings settings;
        settings.count = 24;
        settings.noise = c.noise;
        settings.seed = c.seed;
        settings.fit_v0 = c.fit_v0;
        // Geophones are spread over the view from -160 to 60.
        const Survey survey = run_survey(s, settings, -160, 60);
        ASSERT_TRUE(survey.fit.ok());
        EXPECT_GT(survey.fit.sd_k, 0);
        // Not so loose that any gradient of the lesson would pass.
        EXPECT_LT(survey.fit.sd_k, 0.05);
        // The fitted k must lie within three of its standard deviations of the true,
        // float-narrowed gradient.
        EXPECT_LE(std::fabs(survey.fit.k - s.gradient), 3 * survey.fit.sd_k)
            << survey.fit.k << " ± " << survey.fit.sd_k;
        EXPECT_GT(survey.fit.rms, 0);
    }
}

TEST(Survey, TooFewOrUnexplainablePicksGetWordsNotNumbers) {
    const std::vector<double> x{-100, 0, 100, 200};
    const SurveyTexts texts;
    // Two picks are too few for a fit.
    const SurveyFit two = fit_gradient(kXs, kYs, x, {3.0, std::nullopt, 4.0, std::nullopt});
    EXPECT_EQ(two.problem, SurveyFit::Problem::TooFewPicks);
    EXPECT_EQ(fit_text(two, texts), texts.too_few_picks);
    // Later arrivals nearer the source than farther from it.
    const SurveyFit backwards = fit_gradient(kXs, kYs, x, {9.0, 1.0, 0.5, 0.2});
    EXPECT_EQ(backwards.problem, SurveyFit::Problem::Unexplained);
    EXPECT_EQ(fit_text(backwards, texts), texts.unexplained);
    const SurveyFit negative = fit_gradient(kXs, kYs, x, {-3.0, -3.0, -3.0, -3.0});
    EXPECT_EQ(negative.problem, SurveyFit::Problem::Unexplained);
}

TEST(Survey, CsvAndJsonSayWhatArrivedAndWhatWasPicked) {
    SimulationState s = state_with(-0.1);
    SurveySettings settings;
    // At k = -0.1 the geophone at 400 is 450 from the source, deep in the shadow.
    settings.positions = std::vector<double>{-50, 0, 400};
    std::vector<std::optional<double>> picks{3.5, std::nullopt, std::nullopt};
    // Passing picks makes the survey use these hand picks instead of the automatic ones.
    const Survey survey = run_survey(s, settings, -100, 100, &picks);
    const std::string csv = survey_csv(survey);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "x,T_exact,T_pick");
    EXPECT_NE(csv.find("\n-50,"), std::string::npos);
    EXPECT_NE(csv.find(",3.5\n"), std::string::npos);
    // The shadowed geophone has neither an exact time nor a pick, so both fields are empty.
    EXPECT_NE(csv.find("\n400,,\n"), std::string::npos);
    const std::string json = survey_json_member(survey, SurveyTexts{});
    EXPECT_EQ(json.rfind("\"survey\": {", 0), 0u);
    EXPECT_NE(json.find("\"geophones\": [-50, 0, 400]"), std::string::npos);
    EXPECT_NE(json.find("\"picks\": [3.5, null, null]"), std::string::npos);
    // A single pick is too few, so the fit member holds the error text instead of numbers.
    EXPECT_NE(json.find("\"fit\": {\"error\": \"" + SurveyTexts{}.too_few_picks + "\"}"), std::string::npos);
    // The exact arrivals end with null for the shadowed geophone at 400.
    EXPECT_NE(json.find(", null]"), std::string::npos);  // nothing arrives at 400

    // Default settings at k = 0.25 give 12 picks, and the fitted k prints with the prefix 0.2.
    const Survey automatic = run_survey(state_with(0.25), SurveySettings{}, -150, 50);
    const std::string fitted = survey_json_member(automatic, SurveyTexts{});
    EXPECT_NE(fitted.find("\"fit\": {\"k\": 0.2"), std::string::npos) << fitted;
    EXPECT_NE(fitted.find("\"v0\": 14.5, \"sd_k\": "), std::string::npos);
    EXPECT_NE(fitted.find("\"picks_used\": 12}"), std::string::npos);
}

TEST(Survey, MysteryCodesHideTheGradientAndReadBack) {
    // Every setting from -10 to 30, each with extreme and ordinary nonces.
    for (int g = -10; g <= 30; ++g) {
        for (const std::uint16_t nonce : {0, 1, 0xBEEF, 0xFFFF}) {
            const std::string code = mystery_code(g, nonce);
            ASSERT_EQ(code.size(), 12u);
            EXPECT_EQ(read_mystery_code(code), g) << code;
        }
        // Two codes of one gradient differ.
        EXPECT_NE(mystery_code(g, 1), mystery_code(g, 2));
    }
    // A code changed in one digit, or of another length, is no code.
    std::string code = mystery_code(25, 7);
    // Changes the character at index 8 to another digit.
    code[8] = code[8] == '0' ? '1' : '0';
    EXPECT_FALSE(read_mystery_code(code));
    EXPECT_FALSE(read_mystery_code("25"));
    EXPECT_FALSE(read_mystery_code(""));
    EXPECT_EQ(read_mystery_code(mystery_code(-7, 3).insert(0, "")), -7);
}

TEST(Survey, MysteryFileDoesNotWriteTheGradientPlainly) {
    for (const int g : {-10, -3, 0, 7, 25, 30}) {
        MysteryLesson m;
        m.gradient_setting = g;
        m.survey.count = 16;
        m.survey.noise = 0.05;
        m.survey.seed = 9;
        // Written with nonce 0x1234.
        const std::string text = mystery_file_text(m, 0x1234);
        // Neither the setting nor the coefficient as a value of any line,
        // nor a word that names it.
        EXPECT_EQ(text.find("gradient"), std::string::npos);
        // The setting must not appear as the whole value of any line.
        EXPECT_EQ(text.find("=" + std::to_string(g) + "\n"), std::string::npos) << text;
        // The first four characters of the coefficient, e.g. "0.25" for 25 or "-0.0" for -3, must
        // not appear anywhere.
        EXPECT_EQ(text.find(std::to_string(g / 100.0).substr(0, 4)), std::string::npos) << text;
        const auto back = read_mystery_file(text);
        ASSERT_TRUE(back);
        // Reading the file back must restore every field.
        EXPECT_EQ(*back, m);
    }
    MysteryLesson listed;
    listed.survey.positions = std::vector<double>{-40, 0, 25.5};
    listed.survey.count = 3;
    // A listed set of positions must also survive writing and reading.
    EXPECT_EQ(read_mystery_file(mystery_file_text(listed, 1)), listed);
    // A file with a header but no code line is rejected.
    EXPECT_FALSE(read_mystery_file("diathlasi mystery\ngeophones=12\n"));  // no code
    // A file giving the gradient plainly is not a mystery file.
    EXPECT_FALSE(read_mystery_file("gradient=25\n"));
    // A valid code with noise=99 is still rejected.
    EXPECT_FALSE(read_mystery_file("diathlasi mystery\ncode=" + mystery_code(5, 1) + "\nnoise=99\n"));
}

}  // namespace
}  // namespace diathlasi
