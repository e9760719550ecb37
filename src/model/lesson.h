#pragma once
// What a lesson is, whichever face shows it: its settings, the rays given
// since its start, the overlays that are on and the layers' thickness, the
// faint picture of the gradient before (a drag of the gradient bar being one
// change), and the view composed of the lesson, its overlays, the scales and
// the key, with the facts of its rays and the settings line. The window, the
// command line's export and the page each drive one of these; none of them
// keeps a lesson's rules of its own. Plain C++.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/legend.h"
#include "model/lesson_overlays.h"
#include "model/limits.h"
#include "model/model_texts.h"
#include "model/ray_labels.h"
#include "model/settings.h"
#include "model/survey.h"
#include "model/survey_picture.h"
#include "model/travel_times.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/core/plot_surface.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi {

// The words of the settings line, each with %1 where its figure goes.
struct SettingsLineTexts {
    std::string gradient = "συντελεστής ταχύτητας %1";
    std::string zoom = "κλίμακα Χ %1";
    std::string one_angle = "γωνία: %1";
    std::string angles = "γωνίες: %1";
    // After the first angles of a long list: how many more there are.
    std::string more_angles = " … και %1 ακόμη";
};

// The words of everything a lesson draws and says, in one language.
struct LessonTexts {
    ModelTexts model;
    LegendTexts legend;
    AxesTexts axes;
    TravelTimeTexts travel_times;
    SettingsLineTexts settings_line;
    SurveyTexts survey;
    static LessonTexts greek();
};

// Each of a lesson's texts with its name, the struct it belongs to and its
// field ("ModelTexts.angle_label", "LegendTexts.source", ...), in a fixed
// order: how a face that holds its words as a table (the page, from the
// catalogue) hands them over, and how a test reads them all.
void for_each_lesson_text(LessonTexts& texts, const std::function<void(std::string_view, std::string&)>& visit);
// Sets the text called `name`; false for a name no text has.
bool set_lesson_text(LessonTexts& texts, std::string_view name, std::string text);

// A step of a lesson after its start: a reply to the new-angle prompt, or
// the zoom bar moved.
struct LessonStep {
    std::optional<std::string> reply;
    std::int16_t zoom = 0;
    friend bool operator==(const LessonStep&, const LessonStep&) = default;
};

// "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, 45°": the
// gradient and the zoom of `settings` and the launch angles as they were given.
std::string settings_line(const Settings& settings, const std::vector<double>& rays_degrees,
                          const SettingsLineTexts& texts = {});

class Lesson {
public:
    // A lesson with a model, a picture and dialogs of its own; a prompt with
    // no reply waiting ends as Cancel does.
    Lesson();
    // A lesson that runs `model` on `surface`, asking through `dialogs`;
    // all three outlive it (the window's plot and dialogs).
    Lesson(WaveModel& model, PlotSurface& surface, Dialogs& dialogs);
    ~Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    void set_texts(const LessonTexts& texts);
    const LessonTexts& texts() const { return texts_; }

    const Settings& settings() const { return settings_; }
    // Where the lesson started, and what was done in it since: each ray as
    // its angle in the shortest text that reads back to it, each zoom
    // change (one step for zoom changes in a row). Started again from the
    // one through the other, a lesson draws the same picture again.
    const Settings& start_settings() const { return start_settings_; }
    const std::vector<LessonStep>& steps() const { return steps_; }
    // Runs `start` and then `steps`, as the user gave them; replies that
    // are not angles, rays beyond the limit and zooms out of range are
    // passed over.
    void replay(Settings start, const std::vector<LessonStep>& steps);
    const WaveModel& model() const { return *model_; }
    const SimulationState& state() const { return model_->state(); }
    // The lesson's own picture, as the model drew it.
    const Picture& picture() const { return surface_->picture(); }
    // The dialogs of a lesson that has its own (null otherwise): to pass
    // its notices on.
    ScriptedDialogs* own_dialogs() { return own_dialogs_.get(); }

    // A whole run at `settings`: what Continue does, on a fresh picture
    // unless `fresh_picture` is false (the window's first run draws over
    // whatever its plot had).
    void start(Settings settings, bool fresh_picture = true);
    // Gradient changes by keys or the wheel that follow one another this
    // closely (in seconds) are one change, as a drag is: stepping through
    // 0.25, 0.24, 0.23 leaves the picture of 0.25 faint under 0.23, not the
    // one of 0.24, which could not be told from it.
    static constexpr double kGradientSeriesSeconds = 1.0;

    // The gradient bar moved: the picture so far becomes the faint one to
    // compare with (but within a drag or a series of changes that has
    // already changed it, see note_gradient_change), and the lesson starts
    // afresh.
    void change_gradient(Settings settings, std::optional<double> at_seconds = std::nullopt);
    // A change of the gradient to `gradient` at `at_seconds` on a clock that
    // only runs forward (none: a change of its own, whenever it comes):
    // keeps the picture so far as the faint one when this change begins a
    // new one, and says whether it did. change_gradient calls it; a face
    // that runs the lesson afresh by other means calls it first.
    bool note_gradient_change(std::int16_t gradient, std::optional<double> at_seconds = std::nullopt);
    // While `dragging`, the values the gradient bar passes are one change;
    // a drag is never part of a series of steps.
    void set_gradient_dragging(bool dragging);
    // The stored fronts redrawn at another zoom; the rays stay.
    void rezoom(std::int16_t zoom);

    // A reply to the new-angle prompt, for a lesson with dialogs of its own.
    // Accepted: the ray is traced and the answer is empty. Blank: nothing
    // happens, as with Cancel. Anything else, or a ray beyond the limit: the
    // message to show, and nothing changes.
    std::string new_angle(const std::string& reply);
    // The new-angle button: the prompt through the dialogs, or beyond the
    // limit a notice that says so.
    void ask_new_angle();
    // A ray aimed another way (dragged on the plot); false, with the notice,
    // beyond the limit.
    bool launch(double degrees);
    // The rays given since the start, the start's own not counted.
    std::size_t new_rays() const;
    bool at_ray_limit() const { return new_rays() >= kMaxNewRays; }
    // What the lesson says to a ray beyond the limit.
    std::string ray_limit_text() const;

    // The picture drawn so far becomes the faint one to compare with.
    void keep_as_previous();
    // The faint picture of the same lesson run on its own first, from
    // `settings` through `steps`.
    void keep_as_previous(Settings settings, const std::vector<LessonStep>& steps);
    // The faint picture, or null while there is none.
    const Picture* previous() const { return previous_gradient_ ? previous_.get() : nullptr; }
    std::optional<std::int16_t> previous_gradient() const { return previous_gradient_; }

    void set_overlays(const LessonOverlays& on) { overlays_ = on; }
    const LessonOverlays& overlays() const { return overlays_; }

    // The overlays that are on for a view of width x height pixels. Each
    // part is drawn again only when what it depends on has changed, and a
    // new ray adds its own layered polyline; `changed` tells whether they
    // differ from the last call's.
    const OverlayPictures& view_overlays(double width, double height, bool* changed = nullptr);
    // The same as views over the parts the lesson keeps, never copies of
    // them: valid until the lesson changes.
    struct OverlayViews {
        PictureView under, over;
    };
    // `grown`: whether the only change is operations added at the end of
    // `over` (a new ray's layered polyline).
    OverlayViews overlay_views(double width, double height, bool* changed = nullptr, bool* grown = nullptr);
    // The lesson with the overlays that are on, and the scales when `axes`,
    // for a view of width x height pixels (the scales over the ground and
    // under the lesson's marks): a view over the lesson's own pictures,
    // valid until the lesson changes.
    PictureView view_picture(bool axes, double width, double height);

    // The ray picked out (an index into the rays since the start, in the
    // order of the table of rays), drawn heavier over the view with its
    // angle; nothing: none. A view state of the face that shows the lesson:
    // a new start lets go of it, and the command line's export has none.
    void set_highlighted_ray(std::optional<std::size_t> ray);
    std::optional<std::size_t> highlighted_ray() const { return highlighted_; }
    // The ray that passes nearest the point (x, y) of the plot (plot units),
    // within `within_px` pixels on a view of width x height pixels: what a
    // click there picks out.
    std::optional<std::size_t> ray_at(double x, double y, double width, double height, double within_px) const;

    // The key to the marks with `rows` (see legend_rows_in), on a panel of
    // its own one unit a pixel, and its size.
    Picture legend_picture(LegendRows rows) const;
    LegendSize legend_size(LegendRows rows) const;
    // The travel-time curve of the present gradient for width x height
    // pixels, over the distances the plot shows on a view of view_width x
    // view_height pixels.
    Picture travel_time_picture(double width, double height, double view_width, double view_height) const;
    // The facts of each ray, with where it comes out through the layers
    // while they are on (or through layers of `layer_thickness`).
    std::string ray_facts_json() const { return ray_facts_json(overlays_.layer_thickness); }
    std::string ray_facts_json(std::optional<double> layer_thickness) const;
    // The same as a member of a JSON export's top-level object.
    std::string ray_facts_member() const { return ray_facts_member(overlays_.layer_thickness); }
    std::string ray_facts_member(std::optional<double> layer_thickness) const;
    // The settings line of the lesson as it stands.
    std::string settings_line() const;

    // The refraction survey: off (nothing) until asked for. Its geophones
    // stand on the plot in the layer Geophones while it is on.
    void set_survey(std::optional<SurveySettings> survey);
    const std::optional<SurveySettings>& survey_settings() const { return survey_; }
    // The picks a student made, one entry a geophone; nothing: the
    // automatic ones. A new gradient or other geophones take them away.
    void set_survey_picks(std::optional<std::vector<std::optional<double>>> picks);
    const std::optional<std::vector<std::optional<double>>>& survey_picks() const { return survey_picks_; }
    // The class's pick on one geophone's trace put at t, or removed
    // (nothing), the other picks as they stand; for the survey of a view of
    // view_width x view_height pixels.
    void set_survey_pick(std::size_t geophone, std::optional<double> t, double view_width, double view_height);
    // A press on the record section drawn on width x height pixels, as
    // record_press reads it, made the survey's: a pick put or removed. A
    // drag of the pick put then moves it to the row `py` (drag_record_pick).
    RecordPress press_record_section(double px, double py, PressButton button, double width, double height,
                                     double view_width, double view_height);
    void drag_record_pick(std::size_t geophone, double py, double width, double height, double view_width,
                          double view_height);
    // «Αυτόματη ανάγνωση»: the picks read off the traces, kept as the
    // class's own; and every pick taken away.
    void read_survey_picks(double view_width, double view_height);
    void clear_survey_picks(double view_width, double view_height);
    // The survey of the medium as it stands, its geophones spread over the
    // distances the plot shows on a view of view_width x view_height pixels.
    // Nothing while it is off.
    std::optional<Survey> survey(double view_width, double view_height) const;
    // The same as a member of a JSON export's top-level object ("survey"),
    // or nothing while it is off.
    std::string survey_member(double view_width, double view_height) const;
    // The travel-time curve with the survey's picks and fitted curve over
    // it (travel_time_picture while the survey is off). `truth`: the gradient
    // to show beside the estimate.
    Picture survey_travel_time_picture(const std::optional<Survey>& survey, double width, double height,
                                       double view_width, double view_height,
                                       std::optional<double> truth = std::nullopt) const;

private:
    void attach();
    bool refuse_beyond_limit();
    // Notes a ray the model has just traced, or a zoom change, in steps_.
    void note_ray(std::size_t rays_before);
    void note_zoom(std::int16_t zoom);

    std::unique_ptr<WaveModel> own_model_;
    std::unique_ptr<PlotSurface> own_surface_;
    std::unique_ptr<ScriptedDialogs> own_dialogs_;
    WaveModel* model_;
    PlotSurface* surface_;
    Dialogs* dialogs_;
    LessonTexts texts_;
    Settings settings_;
    Settings start_settings_;
    std::vector<LessonStep> steps_;
    bool started_ = false;

    // The faint picture and the overlays' parts are shared with the views
    // handed out: a part drawn again is a new picture, and a view made
    // before keeps the one it shows until it is let go of. Only the layered
    // rays grow in place, at their end, as rays are added.
    std::shared_ptr<const Picture> previous_;
    std::optional<std::int16_t> previous_gradient_;
    bool dragging_ = false;
    bool changed_in_drag_ = false;          // the picture before the drag is already previous_
    std::optional<double> last_change_at_;  // when the gradient last changed, for a series
    std::uint64_t previous_serial_ = 0;

    LessonOverlays overlays_;
    // The overlays' parts, and what each was drawn from.
    struct PartsKey {
        float k = 0;
        double xs = 0, ys = 0, thickness = 0;
        int last_front = 0;
        OverlayFrame frame;
        bool operator==(const PartsKey&) const = default;
    };
    std::optional<PartsKey> layers_from_, exact_from_;
    std::shared_ptr<const Picture> layers_, exact_;
    std::shared_ptr<Picture> rays_;
    std::vector<double> rays_angles_;  // the rays drawn into rays_
    // rays_ holds each ray's label too, set by this labeller, which keeps
    // where each went; what it was set up for.
    struct LabelsKey {
        float k = 0;
        double xs = 0, ys = 0, width = 0, height = 0;
        std::uint64_t generation = 0;
        std::optional<double> thickness;
        bool exact_fronts = false;
        OverlayFrame frame;
        bool operator==(const LabelsKey&) const = default;
    };
    std::optional<LabelsKey> labels_from_;
    std::optional<RayLabeller> labeller_;
    std::optional<std::size_t> highlighted_;
    std::shared_ptr<const Picture> highlight_;
    std::optional<std::size_t> highlight_drawn_;  // the ray highlight_ shows
    OverlayPictures shown_;
    LessonOverlays shown_on_;
    std::optional<SurveySettings> survey_;
    std::optional<std::vector<std::optional<double>>> survey_picks_;
    // The geophones drawn into shown_.over, and for which view.
    std::vector<double> shown_geophones_;
    double shown_geophones_px_ = 0;
    std::shared_ptr<const Picture> geophones_;
    std::uint64_t shown_previous_ = 0;
    bool shown_valid_ = false;
};

}  // namespace diathlasi
