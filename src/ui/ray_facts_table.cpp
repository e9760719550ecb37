#include "ui/ray_facts_table.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "model/lesson_overlays.h"
#include "model/lesson_ray_facts.h"
#include "model/ray_labels.h"
#include "model/wave_model.h"
#include "surface/core/format.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

namespace {

// One more while the thin layers are shown: their exit.
constexpr int kColumns = 6;
// Rows the table has room for at least, and those shown before it scrolls
// on its own.
constexpr int kLeastRows = 5;
constexpr int kVisibleRows = 8;

QString number(double value, const char* pattern) { return QString::fromStdString(format_number(value, pattern)); }

// The angle as it was given, as the ray's label on the plot writes it.
QString given_angle(double degrees) { return QString::fromStdString(given_angle_text(degrees)); }

QString dash() { return QStringLiteral("—"); }

QStringList header_tips() {
    return {
        RayFactsTable::tr("Γωνία εκτόξευσης σε μοίρες, όπως δόθηκε"),
        RayFactsTable::tr("Πού ξαναβγαίνει η ακτίνα στην επιφάνεια (x)"),
        RayFactsTable::tr("Απόσταση πάνω στην επιφάνεια από το σημείο πάνω από την πηγή ως την έξοδο "
                          "(αρνητική προς τα αριστερά)"),
        RayFactsTable::tr("Το μεγαλύτερο βάθος που φτάνει η ακτίνα"),
        RayFactsTable::tr("Χρόνος διαδρομής από την πηγή ως την επιφάνεια"),
        RayFactsTable::tr("Παράμετρος της ακτίνας p = συν(γωνία) / v: ο νόμος του Snell την κρατά ίδια σε όλο "
                          "το μήκος της ακτίνας"),
        RayFactsTable::tr("Πού ξαναβγαίνει η ίδια ακτίνα όταν διασχίζει τα λεπτά στρώματα (x): όσο λεπταίνουν, "
                          "τόσο πλησιάζει την έξοδο της ομαλής ακτίνας"),
    };
}

// " (εκτός εικόνας)", as the exit's cell ends when the exit is beyond the
// picture's edges.
QString outside_suffix() { return RayFactsTable::tr("%1 (εκτός εικόνας)").arg(QString()); }

// The table shows an exit beyond the picture as its number and a star, which
// the note under the table explains: the words in every such cell would
// widen the column past the room beside the plot. The cell keeps its text,
// for a copy of the table and for a screen reader.
class ExitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString suffix = outside_suffix();
        if (!suffix.isEmpty() && option->text.endsWith(suffix))
            option->text = option->text.chopped(suffix.size()) + '*';
    }
};

}  // namespace

QStringList ray_facts_headers(bool layered) {
    QStringList headers{
        RayFactsTable::tr("γωνία (°)"),
        RayFactsTable::tr("έξοδος\nx"),
        RayFactsTable::tr("απόσταση"),
        RayFactsTable::tr("μέγιστο\nβάθος"),
        RayFactsTable::tr("χρόνος"),
        //: The ray parameter; usually left as it is.
        RayFactsTable::tr("p"),
    };
    if (layered) headers << RayFactsTable::tr("έξοδος από\nστρώματα");
    return headers;
}

namespace {

bool exit_outside(const physics::RayFacts& f, const Scale& view) {
    return f.exit_x && (*f.exit_x < std::min(view.left, view.right()) || *f.exit_x > std::max(view.left, view.right()));
}

}  // namespace

QString ray_facts_cell(const physics::RayFacts& f, const Scale& view, int column) {
    switch (column) {
        case 0: return given_angle(f.angle);
        case 1:
            if (!f.exit_x) return RayFactsTable::tr("δεν επιστρέφει");
            if (exit_outside(f, view)) return RayFactsTable::tr("%1 (εκτός εικόνας)").arg(number(*f.exit_x, "0.0"));
            return number(*f.exit_x, "0.0");
        case 2: return f.exit_x ? number(*f.exit_distance, "0.0") : dash();
        case 3:
            // Depth counts down from the surface, where y is 0.
            return f.deepest_y ? number(0.0 - *f.deepest_y, "0.0") : dash();
        case 4: return f.travel_time ? number(*f.travel_time, "0.00") : dash();
        default: return number(f.p, "0.00000");
    }
}

QStringList ray_facts_row(const physics::RayFacts& f, const Scale& view) {
    QStringList row;
    for (int column = 0; column < kColumns; ++column) row << ray_facts_cell(f, view, column);
    return row;
}

QString ray_facts_layered_cell(std::optional<double> exit) {
    return exit ? number(*exit, "0.0") : RayFactsTable::tr("δεν επιστρέφει");
}

// The rows as the figures they show, a few numbers a ray, written out as
// text only for the cells the table asks for: a lesson of 1,000 rays keeps
// no thousands of cell objects beside its picture.
class RayFactsRows : public QAbstractTableModel {
public:
    struct Row {
        physics::RayFacts facts;
        std::optional<double> layered_exit;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(headers_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
        if (role == Qt::DisplayRole) return cell(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole) return headers_[section];
        if (role == Qt::ToolTipRole) return tips_[section];
        return {};
    }

    QString cell(int row, int column) const {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
        const Row& r = rows_[static_cast<std::size_t>(row)];
        return column == kColumns ? ray_facts_layered_cell(r.layered_exit) : ray_facts_cell(r.facts, view_, column);
    }
    bool any_outside() const { return outside_ > 0; }

    // No rows, the columns with the layered exit or without, exits shown
    // against `view`.
    void restart(bool layered, const Scale& view) {
        beginResetModel();
        rows_.clear();
        outside_ = 0;
        view_ = view;
        headers_ = ray_facts_headers(layered);
        // A word a line: the columns are as narrow as their figures allow.
        for (QString& title : headers_) title.replace(QLatin1Char(' '), QLatin1Char('\n'));
        tips_ = header_tips().mid(0, headers_.size());
        endResetModel();
    }
    void add(const Row& row) {
        const int at = rowCount();
        beginInsertRows({}, at, at);
        rows_.push_back(row);
        if (exit_outside(row.facts, view_)) ++outside_;
        endInsertRows();
    }

private:
    std::vector<Row> rows_;
    Scale view_;
    std::size_t outside_ = 0;
    QStringList headers_ = ray_facts_headers(false), tips_;
};

RayFactsTable::RayFactsTable(const WaveModel& model, PlotWidget& plot, QWidget* parent)
    : QWidget(parent), model_(model), plot_(plot) {
    setObjectName(QStringLiteral("ray_facts_panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 2);
    auto* title = new QLabel(tr("Στοιχεία των ακτίνων"), this);
    title->setObjectName(QStringLiteral("ray_facts_title"));
    QFont title_font = title->font();
    title_font.setBold(true);
    title->setFont(title_font);
    column->addWidget(title);

    rows_ = new RayFactsRows(this);
    rows_->restart(false, Scale{});
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ray_facts"));
    table_->setModel(rows_);
    table_->verticalHeader()->hide();

    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One ray picked out at a time.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setAccessibleName(title->text());
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(table_, 1);
    table_->setItemDelegateForColumn(1, new ExitDelegate(table_));
    fit_fonts(1);
    outside_note_ = new QLabel(tr("* εκτός εικόνας"), this);
    outside_note_->setObjectName(QStringLiteral("ray_facts_note"));
    outside_note_->hide();
    column->addWidget(outside_note_);
    // How a ray is picked out, as the page says it under its table.
    auto* hint = new QLabel(tr("Διάλεξε μια γραμμή ή κάνε κλικ πάνω σε μια ακτίνα για να τονιστεί· με τα βελάκια "
                               "περνάς στην επόμενη."),
                            this);
    hint->setObjectName(QStringLiteral("ray_facts_hint"));
    hint->setWordWrap(true);
    column->addWidget(hint);

    copy_action_ = new QAction(tr("Αντιγραφή πίνακα ως κείμενο"), this);
    copy_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Anywhere in the window, as the plot's own copy.
    copy_action_->setShortcutContext(Qt::WindowShortcut);
    copy_action_->setShortcutVisibleInContextMenu(true);
    table_->addAction(copy_action_);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy_action_, &QAction::triggered, this, &RayFactsTable::copy_as_text);

    connect(&plot_, &PlotWidget::picture_drawn, this, &RayFactsTable::refresh);
    // A row picked, by the pointer or the arrow keys: its ray is shown.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (rebuilding_) return;
        picked_ = selected_ray();
        emit ray_picked(picked_);
    });
    // A wider plot shows more of the surface on either side.
    plot_.installEventFilter(this);
    refresh();
}

void RayFactsTable::fit_fonts(double factor) {
    const QFont base = font();
    const auto scaled = [&base](double f) {
        QFont font = base;
        if (base.pointSizeF() > 0) font.setPointSizeF(base.pointSizeF() * f);
        return font;
    };
    table_->setFont(scaled(factor));
    // The titles a little smaller than the figures, a word a line: the
    // columns are as wide as their figures.
    table_->horizontalHeader()->setFont(scaled(0.85 * factor));
    // Rows as close as their figures read well: more of them in the room there is.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 6);
    table_->resizeColumnsToContents();
}

void RayFactsTable::fit_width() {
    // Every column in view: on a narrow column beside the plot (a small
    // laptop) the figures are set a little smaller rather than cut.
    // Never below four fifths of the program's normal letters (in
    // presentation mode the panel's own are larger).
    const double normal = QApplication::font().pointSizeF(), own = font().pointSizeF();
    const double smallest = normal > 0 && own > 0 ? std::min(1.0, 0.8 * normal / own) : 0.8;
    fitted_width_ = width();
    fit_fonts(1);
    // Beyond the rows it always has room for, it may scroll: room for its bar.
    const int bar = rows_->rowCount() > kLeastRows ? table_->verticalScrollBar()->sizeHint().width() : 0;
    const int room = width() - 2 * table_->frameWidth() - bar;
    const int need = table_->horizontalHeader()->length();
    if (room > 0 && need > room) {
        // Letters do not scale quite evenly: a step or two more where needed.
        double factor = 0.98 * room / need;
        for (int tries = 0; tries < 5; ++tries) {
            fit_fonts(std::max(smallest, factor));
            if (factor <= smallest || table_->horizontalHeader()->length() <= room) break;
            factor *= 0.97;
        }
    }
    fit_height();
}

void RayFactsTable::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fit_width();
}

void RayFactsTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Narrower: fitted again. Wider by no more than a scroll bar (the side
    // panel's, which comes and goes with the table's height): left as it
    // is, or the two would take turns for ever.
    constexpr int kScrollBarRoom = 24;
    if (width() < fitted_width_ || width() > fitted_width_ + kScrollBarRoom) fit_width();
}

bool RayFactsTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &plot_ && event->type() == QEvent::Resize) refresh();
    return QWidget::eventFilter(watched, event);
}

void RayFactsTable::pick_at(QPointF at) {
    const Picture& picture = plot_.surface().picture();
    // Not while a mystery hides the table with the rays.
    if (picture.empty() || isHidden()) return;
    const ViewMapping view = ViewMapping::of(picture, plot_.width(), plot_.height());
    select_ray(ray_near(model_.state(), picture, plot_.width(), plot_.height(), view.x_at(at.x()), view.y_at(at.y()),
                        kPickPixels));
}

std::optional<std::size_t> RayFactsTable::selected_ray() const {
    const QModelIndexList picked = table_->selectionModel()->selectedIndexes();
    if (picked.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(picked.front().row());
}

void RayFactsTable::select_ray(std::optional<std::size_t> ray) {
    if (ray && *ray < static_cast<std::size_t>(rows_->rowCount())) {
        const int row = static_cast<int>(*ray);
        table_->selectRow(row);
        table_->scrollTo(rows_->index(row, 0));
    } else {
        table_->clearSelection();
    }
}

Scale RayFactsTable::shown_view() const {
    // What the plot shows, which equal units make wider (or taller) than the
    // view the model asked for.
    const ViewMapping view = ViewMapping::of(plot_.surface().picture(), plot_.width(), plot_.height());
    return Scale{static_cast<float>(view.left()), static_cast<float>(view.top()), static_cast<float>(view.width()),
                 static_cast<float>(view.height())};
}

void RayFactsTable::follow_layers(std::function<std::optional<double>()> thickness) {
    thickness_ = std::move(thickness);
    refresh();
}

void RayFactsTable::refresh() {
    const SimulationState& st = model_.state();
    Shown now{st.gradient, st.source_x, st.source_y, shown_view(), thickness_ ? thickness_() : std::nullopt, {}};
    std::size_t from = 0;
    // The same run: its rays are those shown, and perhaps more.
    const bool same_run = shown_ && shown_->k == now.k && shown_->xs == now.xs && shown_->ys == now.ys &&
                          shown_->rays.size() <= st.rays_degrees.size() &&
                          std::equal(shown_->rays.begin(), shown_->rays.end(), st.rays_degrees.begin());
    // Rows built again are no new pick: the ray picked stays picked.
    rebuilding_ = true;
    // The same view and layers too: the rows stand.
    if (same_run && shown_->view == now.view && shown_->thickness == now.thickness) {
        from = shown_->rays.size();
        if (from == st.rays_degrees.size()) {
            rebuilding_ = false;
            return;
        }
    } else {
        rows_->restart(now.thickness.has_value(), now.view);
    }
    // Other rays (a new start, which lets go of the lesson's pick too): the
    // one picked is gone.
    if (!same_run) picked_.reset();
    const double k = static_cast<double>(st.gradient);
    for (std::size_t i = from; i < st.rays_degrees.size(); ++i) {
        const double degrees = st.rays_degrees[i];
        RayFactsRows::Row row{lesson_ray_fact(st, degrees), std::nullopt};
        if (now.thickness) row.layered_exit = layered_exit_x(k, st.source_x, st.source_y, degrees, *now.thickness);
        rows_->add(row);
    }
    now.rays = st.rays_degrees;
    shown_ = std::move(now);
    outside_note_->setVisible(rows_->any_outside());
    fit_width();
    if (from == 0 && picked_ && *picked_ < st.rays_degrees.size()) {
        const int row = static_cast<int>(*picked_);
        table_->selectRow(row);
        table_->scrollTo(rows_->index(row, 0));
    } else {
        table_->scrollToBottom();
    }
    rebuilding_ = false;
}

void RayFactsTable::fit_height() {
    // Room for a few rows at least, and for as many as it has up to a
    // few more where the column has room; beyond, it scrolls, and the side
    // panel keeps room for what comes below it.
    const int row_height = table_->verticalHeader()->defaultSectionSize();
    int chrome = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    if (table_->horizontalScrollBar()->isVisible() ||
        table_->horizontalHeader()->length() > table_->viewport()->width())
        chrome += table_->horizontalScrollBar()->sizeHint().height();
    const int rows = std::clamp(rows_->rowCount(), kLeastRows, kVisibleRows);
    table_->setMinimumHeight(chrome + kLeastRows * row_height);
    table_->setMaximumHeight(chrome + rows * row_height);
}

QString RayFactsTable::text() const {
    QStringList lines;
    QStringList titles;
    const bool layered = rows_->columnCount() > kColumns;
    for (const QString& title : ray_facts_headers(layered))
        titles << QString(title).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << titles.join(QLatin1Char('\t'));
    for (int r = 0; r < rows_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows_->columnCount(); ++c) cells << rows_->cell(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString RayFactsTable::cell(int row, int column) const { return rows_->cell(row, column); }

void RayFactsTable::copy_as_text() const { QApplication::clipboard()->setText(text()); }

}  // namespace diathlasi
