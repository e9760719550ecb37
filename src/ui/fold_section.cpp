/*
 * Builds a section whose checkable title button shows or hides a body widget, and keeps the folded
 * state in the settings file under "folded/" and the object name. The constructor reads the kept
 * state and draws it through show_state. A click goes through set_folded, which redraws, stores
 * the state and emits folded_changed.
 */
#include "ui/fold_section.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "surface/qt/settings_file.h"

namespace diathlasi {

namespace {

QString key_of(const QString& name) { return QStringLiteral("folded/") + name; }

}  // namespace

FoldSection::FoldSection(const QString& title, const QString& name, QWidget* body, QWidget* parent)
    : QWidget(parent), body_(body) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    title_ = new QToolButton(this);
    title_->setObjectName(name + QStringLiteral("_title"));
    title_->setText(title);
    title_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title_->setAutoRaise(true);
    title_->setCheckable(true);
    title_->setFocusPolicy(Qt::StrongFocus);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    column->addWidget(title_);
    column->addWidget(body_);
    // Read once both widgets are in the layout, so that show_state can hide the body at once; a
    // name never stored reads as false, unfolded.
    folded_ = settings_file::value(key_of(name), false).toBool();
    show_state();
    connect(title_, &QToolButton::clicked, this, [this] { set_folded(!folded_); });
}

void FoldSection::set_folded(bool folded) {
    // Setting the state it already has writes nothing and emits nothing.
    if (folded == folded_) return;
    folded_ = folded;
    show_state();
    // Not kept, the part is only unfolded at the next start: nothing to say.
    settings_file::set_value(key_of(objectName()), folded_);
    emit folded_changed(folded_);
}

void FoldSection::show_state() {
    title_->setArrowType(folded_ ? Qt::RightArrow : Qt::DownArrow);
    title_->setChecked(!folded_);
    body_->setVisible(!folded_);
}

}  // namespace diathlasi
