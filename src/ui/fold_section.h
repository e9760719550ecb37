#pragma once
// A part of the column beside the plot under a title that folds it away: on
// a small screen a part the teacher rarely needs gives its room to the
// others, and stays folded at the next start (in the settings file).

#include <QString>
#include <QWidget>

class QToolButton;

namespace diathlasi {

class FoldSection : public QWidget {
    Q_OBJECT
public:
    // `body` under a title that folds it; `name` is the object name, and
    // where its state is kept ("folded/<name>"). Unfolded unless kept folded.
    FoldSection(const QString& title, const QString& name, QWidget* body, QWidget* parent = nullptr);

    bool folded() const { return folded_; }
    // Folds or unfolds, and keeps the state for the next start.
    void set_folded(bool folded);

    QToolButton* title() const { return title_; }
    QWidget* body() const { return body_; }

signals:
    void folded_changed(bool folded);

private:
    void show_state();

    QToolButton* title_;
    QWidget* body_;
    bool folded_ = false;
};

}  // namespace diathlasi
