#pragma once
// The main window in presentation mode: besides the plot's larger marks,
// larger texts on the labels and buttons, and wider scroll bars, so that the
// settings can be read and the controls hit from across a classroom. The
// mode is switched on the plot (PresentationMode); this follows it.

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <vector>

namespace diathlasi {

class PlotWidget;
class PresentationMode;

class PresentationLook : public QObject {
    Q_OBJECT
public:
    static constexpr double kTextFactor = 1.4;  // the texts of labels and buttons
    static constexpr double kBarFactor = 1.6;   // the thickness of a scroll bar

    // Which edges of a grown control stay where the window put it.
    enum class Anchor { TopLeft, TopRight, BottomLeft };

    // Gives `plot` its presentation mode (the action and the remembered
    // choice) and follows it. `relayout` places the window's parts again,
    // after their texts changed size; it ends by calling fit_sizes().
    PresentationLook(PlotWidget* plot, std::function<void()> relayout, QObject* parent);

    // A widget whose text grows (with its children that take its font).
    void add_text(QWidget* widget);
    // A control that grows by `factor` across and down, from `anchor`.
    void add_grown(QWidget* widget, QSizeF factor, Anchor anchor);

    // Once the window has placed its controls at their normal sizes: grows
    // them while the mode is on. A control the window has not moved since
    // keeps its size.
    void fit_sizes();

    bool on() const;
    PresentationMode& mode() const { return *mode_; }

private:
    void apply_fonts();

    struct Text {
        QPointer<QWidget> widget;
        QFont normal;
    };
    struct Grown {
        QPointer<QWidget> widget;
        QSizeF factor;
        Anchor anchor;
        QRect normal;  // where the window put it
        QRect grown;   // where it stands grown, while it does
    };

    PlotWidget* plot_;
    PresentationMode* mode_;
    std::function<void()> relayout_;
    std::vector<Text> texts_;
    std::vector<Grown> grown_;
};

// `font` with its size times `factor`, in points or pixels as it is given.
QFont scaled_font(const QFont& font, double factor);

}  // namespace diathlasi
