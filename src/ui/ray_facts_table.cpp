#include "ui/ray_facts_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/lesson_overlays.h"
#include "model/lesson_ray_facts.h"
#include "model/wave_model.h"
#include "surface/core/format.h"
#include "surface/core/number_text.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

namespace {

// One more while the thin layers are shown: their exit.
constexpr int kColumns = 6;
// Rows shown before the table scrolls on its own.
constexpr int kVisibleRows = 8;

QString number(double value, const char* pattern) { return QString::fromStdString(format_number(value, pattern)); }

// The angle as it was given: the shortest decimal that reads back to it.
QString given_angle(double degrees) { return QString::fromStdString(shortest_text(degrees)); }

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

QStringList ray_facts_row(const physics::RayFacts& f, const Scale& view) {
    QStringList row{given_angle(f.angle)};
    if (f.exit_x) {
        const double left = std::min(view.left, view.right());
        const double right = std::max(view.left, view.right());
        QString exit = number(*f.exit_x, "0.0");
        if (*f.exit_x < left || *f.exit_x > right) exit = RayFactsTable::tr("%1 (εκτός εικόνας)").arg(exit);
        row << exit << number(*f.exit_distance, "0.0");
    } else {
        row << RayFactsTable::tr("δεν επιστρέφει") << dash();
    }
    // Depth counts down from the surface, where y is 0.
    row << (f.deepest_y ? number(0.0 - *f.deepest_y, "0.0") : dash());
    row << (f.travel_time ? number(*f.travel_time, "0.00") : dash());
    row << number(f.p, "0.00000");
    return row;
}

QString ray_facts_layered_cell(std::optional<double> exit) {
    return exit ? number(*exit, "0.0") : RayFactsTable::tr("δεν επιστρέφει");
}

RayFactsTable::RayFactsTable(const WaveModel& model, PlotWidget& plot, QWidget* parent)
    : QWidget(parent), model_(model), plot_(plot) {
    setObjectName(QStringLiteral("ray_facts_panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    auto* title = new QLabel(tr("Στοιχεία των ακτίνων"), this);
    QFont title_font = title->font();
    title_font.setBold(true);
    title->setFont(title_font);
    column->addWidget(title);

    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("ray_facts"));
    set_columns(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setAccessibleName(title->text());
    column->addWidget(table_);

    copy_action_ = new QAction(tr("Αντιγραφή πίνακα ως κείμενο"), this);
    copy_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Anywhere in the window, as the plot's own copy.
    copy_action_->setShortcutContext(Qt::WindowShortcut);
    copy_action_->setShortcutVisibleInContextMenu(true);
    table_->addAction(copy_action_);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy_action_, &QAction::triggered, this, &RayFactsTable::copy_as_text);

    connect(&plot_, &PlotWidget::picture_drawn, this, &RayFactsTable::refresh);
    // A wider plot shows more of the surface on either side.
    plot_.installEventFilter(this);
    refresh();
}

bool RayFactsTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &plot_ && event->type() == QEvent::Resize) refresh();
    return QWidget::eventFilter(watched, event);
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
    // The same run, view and layers, with rays only added since: the rows stand.
    if (shown_ && shown_->k == now.k && shown_->xs == now.xs && shown_->ys == now.ys && shown_->view == now.view &&
        shown_->thickness == now.thickness && shown_->rays.size() <= st.rays_degrees.size() &&
        std::equal(shown_->rays.begin(), shown_->rays.end(), st.rays_degrees.begin())) {
        from = shown_->rays.size();
        if (from == st.rays_degrees.size()) return;
    } else {
        table_->setRowCount(0);
    }
    if (from == 0) set_columns(now.thickness.has_value());
    const double k = static_cast<double>(st.gradient);
    for (std::size_t i = from; i < st.rays_degrees.size(); ++i) {
        const double degrees = st.rays_degrees[i];
        QStringList cells = ray_facts_row(lesson_ray_fact(st, degrees), now.view);
        if (now.thickness) {
            cells << ray_facts_layered_cell(layered_exit_x(k, st.source_x, st.source_y, degrees, *now.thickness));
        }
        add_row(cells);
    }
    now.rays = st.rays_degrees;
    shown_ = std::move(now);
    fit_height();
    table_->scrollToBottom();
}

void RayFactsTable::set_columns(bool layered) {
    const QStringList headers = ray_facts_headers(layered);
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    const QStringList tips = header_tips();
    for (int c = 0; c < table_->columnCount(); ++c) table_->horizontalHeaderItem(c)->setToolTip(tips[c]);
}

void RayFactsTable::add_row(const QStringList& cells) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, c, item);
    }
}

void RayFactsTable::fit_height() {
    // As tall as its rows, up to a few; beyond, it scrolls, and the side
    // panel keeps room for what comes below it.
    const int rows = std::clamp(table_->rowCount(), 1, kVisibleRows);
    const int row_height = table_->verticalHeader()->defaultSectionSize();
    int height = table_->horizontalHeader()->sizeHint().height() + rows * row_height + 2 * table_->frameWidth();
    if (table_->horizontalScrollBar()->isVisible() ||
        table_->horizontalHeader()->length() > table_->viewport()->width())
        height += table_->horizontalScrollBar()->sizeHint().height();
    table_->setFixedHeight(height);
}

QString RayFactsTable::text() const {
    QStringList lines;
    QStringList titles;
    const bool layered = table_->columnCount() > kColumns;
    for (const QString& title : ray_facts_headers(layered))
        titles << QString(title).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << titles.join(QLatin1Char('\t'));
    for (int r = 0; r < table_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table_->columnCount(); ++c) cells << table_->item(r, c)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RayFactsTable::copy_as_text() const { QApplication::clipboard()->setText(text()); }

}  // namespace diathlasi
