// The main window laid out on the screens a class meets, from a small laptop
// to 4K, in the normal look and in presentation mode, in Greek and in
// English: every part in view without scrolling, none cut, none over
// another, none over the medium below the surface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "surface/core/view_mapping.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/fold_section.h"
#include "ui/legend_view.h"
#include "ui/presentation_look.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

QString name_of(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where `w` stands in the window, cut to what each scrolling area around it shows.
QRect shown_rect(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p))
            r &= QRect(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
    return r;
}

struct Screen {
    int width, height;
};

struct Look {
    bool presentation;
    Language language;
};

std::string describe(const Screen& s, const Look& look) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (look.presentation ? " presentation" : "") +
           (look.language == Language::English ? " English" : "");
}

class LayoutTest : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        if (GetParam().language == Language::English) translation = install_translation(Language::English);
        app = std::make_unique<App>(&dialogs);
        app->intro().Command1->click();
        window = app->main_window();
        ASSERT_NE(window, nullptr);
        ui = MainWindowParts(*window);
        ui.plot->set_presentation(GetParam().presentation);
        // Every part beside the plot on, and rays enough for the table to fill.
        for (const char* name : {"travel_times_shown", "layers", "exact_fronts"})
            window->findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
        for (const char* angle : {"45", "-60", "10", "-80", "170.25"}) {
            dialogs.reply(angle);
            ui.new_angle_button->click();
        }
        settle();
    }
    void TearDown() override {
        app.reset();
        translation.reset();
    }

    // The window laid out for a client area of the screen's size.
    void lay_out(const Screen& s) {
        window->lay_out_for(QSize(s.width, s.height));
        settle();
    }

    // The parts a class reads or a teacher uses, each with what it shows.
    QList<QWidget*> parts() const {
        QList<QWidget*> list{ui.plot,       ui.gradient_bar,   ui.zoom_bar,   ui.new_angle_button,
                             ui.end_button, ui.gradient_label, ui.zoom_label, ui.cursor_readout};
        for (const char* name : {"legend", "layers", "layer_thickness", "layer_thickness_label", "exact_fronts",
                                 "previous", "travel_times_shown", "travel_times", "ray_facts", "ray_facts_title"}) {
            QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
            EXPECT_NE(w, nullptr) << name;
            if (w && w->isVisible()) list << w;
        }
        for (FoldSection* section : window->findChildren<FoldSection*>()) list << section->title();
        return list;
    }

    void expect_all_in_view(const Screen& s) {
        const std::string where = describe(s, GetParam());
        const QRect client = window->rect();
        const QList<QWidget*> all = parts();
        // The plot's medium starts at the surface line.
        const ViewMapping view = ViewMapping::of(ui.picture(), ui.plot->width(), ui.plot->height());
        const int surface_row = ui.plot->y() + static_cast<int>(view.y_px(0));
        for (QWidget* w : all) {
            const QString name = name_of(w);
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            // Whole in the window and in the column: nothing needs scrolling
            // (in presentation mode on a laptop a part may have to be
            // scrolled to, and is then whole in the column's width).
            if (!GetParam().presentation || s.width >= 1920) {
                EXPECT_TRUE(client.contains(r)) << where << ": " << name.toStdString() << " runs off the window";
                EXPECT_EQ(shown_rect(w, window), r) << where << ": " << name.toStdString() << " needs scrolling";
            } else {
                const QRect shown = shown_rect(w, window);
                EXPECT_TRUE(shown.isEmpty() || (shown.left() == r.left() && shown.right() == r.right()))
                    << where << ": " << name.toStdString() << " is cut at the side";
            }
            // Over the plot only in the band above the surface.
            if (w != ui.plot && r.intersects(ui.plot->geometry())) {
                EXPECT_LT(r.bottom(), surface_row) << where << ": " << name.toStdString() << " lies over the medium";
            }
            // Its text whole.
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                const QSize need = label->sizeHint();
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << where << ": " << name.toStdString() << " is cut";
                } else {
                    EXPECT_LE(need.width(), label->width()) << where << ": " << name.toStdString() << " is cut";
                }
            }
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                EXPECT_LE(box->sizeHint().width(), box->width()) << where << ": " << name.toStdString() << " is cut";
                EXPECT_LE(box->sizeHint().height(), box->height()) << where << ": " << name.toStdString();
            }
        }
        // None over another (the plot lies under the controls of its top band).
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j) {
                if (all[i] == ui.plot || all[j] == ui.plot) continue;
                // The design places of the top band's three controls touch by
                // a pixel, as the form has them.
                const QList<QWidget*> band{ui.zoom_bar, ui.new_angle_button, ui.end_button};
                if (band.contains(all[i]) && band.contains(all[j])) continue;
                const QRect a(all[i]->mapTo(window, QPoint(0, 0)), all[i]->size());
                const QRect b(all[j]->mapTo(window, QPoint(0, 0)), all[j]->size());
                EXPECT_FALSE(a.intersects(b))
                    << where << ": " << name_of(all[i]).toStdString() << " over " << name_of(all[j]).toStdString();
            }
        // The setting labels break their words as in the normal look: the
        // zoom's on one line.
        EXPECT_LE(ui.zoom_label->heightForWidth(ui.zoom_label->width()),
                  ui.zoom_label->fontMetrics().lineSpacing() + 2 * ui.zoom_label->margin() + 2)
            << where << ": the zoom label wraps";
        // The table: every column, and five rows at least, without scrolling.
        auto* table = window->findChild<QTableView*>(QStringLiteral("ray_facts"));
        ASSERT_NE(table, nullptr);
        if (table->isVisible() && (!GetParam().presentation || s.width >= 1920)) {
            ASSERT_GE(table->model()->rowCount(), 6);
            EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width()) << where << ": columns cut";
            EXPECT_GE(table->viewport()->height(), 5 * table->verticalHeader()->defaultSectionSize())
                << where << ": fewer than five rows";
        }
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<QTranslator> translation;
    std::unique_ptr<App> app;
    MainWindow* window = nullptr;
    MainWindowParts ui;
};

TEST_P(LayoutTest, EverythingIsInViewOnLaptopsAndLarger) {
    for (const Screen s : {Screen{1366, 768}, Screen{1920, 1080}, Screen{1600, 900}, Screen{3840, 2160}}) {
        lay_out(s);
        expect_all_in_view(s);
    }
}

TEST_P(LayoutTest, InPresentationModeWhatAClassReadsGrowsWithTheRest) {
    lay_out(Screen{1920, 1080});
    const auto font_of = [this](const char* name) {
        return window->findChild<QWidget*>(QLatin1String(name))->font().pointSizeF();
    };
    const auto curve_texts = [this] {
        double largest = 0;
        const Picture& p = window->findChild<PlotWidget*>(QStringLiteral("travel_times_plot"))->surface().picture();
        for (const DrawOp& op : p.ops())
            if (op.kind == OpKind::Text) largest = std::max(largest, static_cast<double>(op.font_size));
        return largest;
    };
    const auto axes_texts = [this] {
        double largest = 0;
        for (const DrawOp& op : ui.plot->axes_picture().ops())
            if (op.kind == OpKind::Text) largest = std::max(largest, static_cast<double>(op.font_size));
        return largest;
    };
    auto* key = window->findChild<LegendView*>(QStringLiteral("legend"));
    ASSERT_NE(key, nullptr);
    ui.plot->set_presentation(false);
    settle();
    const double normal[] = {font_of("layers"), font_of("ray_facts_title"),    font_of("cursor_readout"), curve_texts(),
                             axes_texts(),      key->sizeHint().height() * 1.0};
    ui.plot->set_presentation(true);
    lay_out(Screen{1920, 1080});
    const double grown[] = {font_of("layers"), font_of("ray_facts_title"),    font_of("cursor_readout"), curve_texts(),
                            axes_texts(),      key->sizeHint().height() * 1.0};
    const char* what[] = {"the overlays' switches", "the table",           "the readout",
                          "the travel-time curve",  "the scales' numbers", "the key"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_GT(normal[i], 0) << what[i];
        EXPECT_NEAR(grown[i] / normal[i], PresentationLook::kTextFactor, 0.05) << what[i];
    }
}

TEST_P(LayoutTest, OnASmallLaptopTheKeyFoldsAwayAndStaysFolded) {
    const Screen s{1280, 720};
    auto* key = window->findChild<FoldSection*>(QStringLiteral("legend_section"));
    ASSERT_NE(key, nullptr);
    key->title()->click();
    EXPECT_TRUE(key->folded());
    lay_out(s);
    expect_all_in_view(s);
    // The next start finds it folded.
    app = std::make_unique<App>(&dialogs);
    app->intro().Command1->click();
    auto* again = app->main_window()->findChild<FoldSection*>(QStringLiteral("legend_section"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->folded());
    again->title()->click();
    EXPECT_FALSE(again->folded());
}

INSTANTIATE_TEST_SUITE_P(Looks, LayoutTest,
                         ::testing::Values(Look{false, Language::Greek}, Look{true, Language::Greek},
                                           Look{false, Language::English}, Look{true, Language::English}));

}  // namespace
}  // namespace diathlasi
