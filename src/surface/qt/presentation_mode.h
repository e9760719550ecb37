#pragma once
// Presentation mode, switched from the plot's context menu or with F6: the
// plot paints the lesson's marks larger (PlotWidget::set_presentation), for
// a class that watches a projector. The choice is remembered between runs in
// the user's settings of the program.

#include <QObject>
#include <QSettings>
#include <memory>

class QAction;

namespace diathlasi {

class PlotWidget;

class PresentationMode : public QObject {
    Q_OBJECT
public:
    // Puts the action on `plot` and shows the plot as it was left last time.
    explicit PresentationMode(PlotWidget* plot);

    // "Λειτουργία παρουσίασης" (F6), checkable, in the plot's context menu.
    QAction* action() const { return action_; }

    // Where the choice is kept: the user's settings file (settings_file.h),
    // opened as it is, for tests.
    static std::unique_ptr<QSettings> settings();
    static constexpr const char* kSettingsKey = "plot/presentation";
    // The choice kept, or off when the file cannot be used.
    static bool remembered();

private:
    // Keeps the choice for the next run; the first time that fails, says so
    // in a box that does not stop the lesson.
    void remember(bool on);

    QAction* action_;
    bool told_not_saved_ = false;
};

}  // namespace diathlasi
