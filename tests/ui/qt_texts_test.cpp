// Qt's own dialogs and menus speak the interface's language: the save
// dialog, its overwrite question, the text field's and the scroll bars'
// context menus. Greek comes from the program's own translation of Qt's
// texts; English is Qt's own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "surface/qt/plot_widget.h"
#include "surface/qt/qt_dialogs.h"
#include "ui/app.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::when_open;

// What the save dialog shows, read while it is open.
struct SaveDialogTexts {
    // Set only by read_save_dialog, which runs inside the when_open callback, so a false value
    // means no QFileDialog ever opened; the tests assert it before reading anything else.
    bool seen = false;
    // True when the dialog was opened with DontUseNativeDialog, that is, Qt's widget dialog; only
    // that dialog has the named child widgets the reader looks up.
    bool widget_based = false;
    QString title, look_in, file_name, file_type, accept, cancel;
    QString back, forward, parent, new_folder, list_view, detail_view;
    // Types come from the file type combo, headers from the tree view's columns, actions from
    // every child action with a text, and sidebar from the rows of the places list.
    QStringList types, headers, actions, sidebar;
    // Every text of the dialog's own: captions, tips, accessible names,
    // actions, file types, column headers.
    QStringList all;
};

// A missing label yields "<missing name>" instead of dereferencing null, so the later comparison
// fails and names the label that could not be found.
QString text_of_label(QFileDialog& d, const char* name) {
    auto* label = d.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Same fallback as text_of_label, for the tool buttons whose tooltips name the navigation actions.
QString tip_of(QFileDialog& d, const char* name) {
    auto* button = d.findChild<QToolButton*>(QLatin1String(name));
    return button ? button->toolTip() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

SaveDialogTexts read_save_dialog(QFileDialog& d) {
    SaveDialogTexts t;
    t.seen = true;
    t.widget_based = d.testOption(QFileDialog::DontUseNativeDialog);
    t.title = d.windowTitle();
    t.look_in = text_of_label(d, "lookInLabel");
    t.file_name = text_of_label(d, "fileNameLabel");
    t.file_type = text_of_label(d, "fileTypeLabel");
    // The save and cancel texts are picked by button role, not by position; if two buttons shared
    // a role, the last one would win.
    if (auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        for (QAbstractButton* b : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(b);
            if (role == QDialogButtonBox::AcceptRole) t.accept = b->text();
            if (role == QDialogButtonBox::RejectRole) t.cancel = b->text();
        }
    }
    t.back = tip_of(d, "backButton");
    t.forward = tip_of(d, "forwardButton");
    t.parent = tip_of(d, "toParentButton");
    t.new_folder = tip_of(d, "newFolderButton");
    t.list_view = tip_of(d, "listModeButton");
    t.detail_view = tip_of(d, "detailModeButton");
    if (auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < combo->count(); ++i) t.types << combo->itemText(i);
    if (auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int c = 0; c < tree->model()->columnCount(); ++c)
            t.headers << tree->model()->headerData(c, Qt::Horizontal).toString();
    // findChildren searches recursively, so actions of the dialog's context menus count too;
    // actions with an empty text, such as separators, are skipped.
    for (QAction* a : d.findChildren<QAction*>())
        if (!a->text().isEmpty()) t.actions << a->text();
    if (auto* sidebar = d.findChild<QListView*>(QStringLiteral("sidebar")))
        for (int r = 0; r < sidebar->model()->rowCount(); ++r)
            t.sidebar << sidebar->model()->index(r, 0).data().toString();

    // The file types are the program's own texts, read in full above.
    t.all << t.title << t.headers << t.actions;
    // The dialog itself goes first so that its own tooltip and accessible texts are checked along
    // with those of its children.
    QList<QWidget*> widgets = d.findChildren<QWidget*>();
    widgets.prepend(&d);
    for (QWidget* w : widgets) {
        if (qobject_cast<QComboBox*>(w) && w->objectName() == QLatin1String("fileTypeCombo")) continue;
        t.all << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName() << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w)) t.all << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) t.all << button->text();
    }
    // A null QString compares equal to an empty one, so this drops both and leaves only real texts
    // for the count and language checks.
    t.all.removeAll(QString());
    return t;
}

// Opens the plot's save dialog as its menu does, reads it and cancels it.
SaveDialogTexts open_save_dialog() {
    // The reader is registered before save_picture because the dialog is read and rejected while
    // that call is under way; if no QFileDialog opens, texts stays with seen false.
    PlotWidget plot;
    SaveDialogTexts texts;
    when_open<QFileDialog>([&texts](QFileDialog& d) {
        texts = read_save_dialog(d);
        d.reject();
    });
    plot.save_picture();
    return texts;
}

// The texts of the actions of a menu, without separators and shortcut keys.
QStringList menu_texts(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator()) out << a->text().section(QLatin1Char('\t'), 0, 0);
    return out;
}

// The context menu a right click on `widget` opens, closed again unused.
QStringList context_menu_of(QWidget* widget) {
    QStringList texts;
    // The zero-delay timer fires from the event loop the menu runs while it is open, so the menu
    // can be read and closed from there; sendEvent returns only after that when the widget opens
    // its menu with exec, as QScrollBar does.
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed assertion returns only from the lambda and leaves texts empty, so the caller's
        // comparison fails as well.
        ASSERT_NE(menu, nullptr);
        texts = menu_texts(*menu);
        menu->close();
    });
    // The event carries the centre both in widget coordinates and in global coordinates, where the
    // menu would appear.
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return texts;
}

// The text field of the angle prompt, its context menu read while it is open.
QStringList prompt_field_menu() {
    QWidget parent;
    QtDialogs dialogs(&parent);
    QStringList texts;
    when_open<QInputDialog>([&texts](QInputDialog& d) {
        auto* field = d.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // createStandardContextMenu hands the new menu to the caller, and the unique_ptr deletes
        // it; the menu is never shown, only read.
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        texts = menu_texts(*menu);
        d.reject();
    });
    // Opens the input dialog with the prompt "?" and the preset text "-30"; the callback above
    // rejects it, so the call returns.
    dialogs.ask_text("?", "-30");
    return texts;
}

// Covers the Greek and Coptic block and the Greek Extended block (polytonic letters) and returns
// on the first match.
bool has_greek(const QString& s) {
    for (const QChar c : s)
        if ((c.unicode() >= 0x0370 && c.unicode() <= 0x03FF) || (c.unicode() >= 0x1F00 && c.unicode() <= 0x1FFF))
            return true;
    return false;
}

// Matches ASCII letters only, so digits, punctuation and file patterns such as "(*.png)" without
// letters pass.
bool has_latin_letters(const QString& s) { return s.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))); }

// One row per interface language, with the texts every test of that language expects; name labels
// the parameter in test names and in failure output.
struct Expected {
    const char* name;
    Language language;
    QString title, look_in, file_name, file_type, accept, cancel;
    QString back, forward, parent, new_folder, list_view, detail_view;
    QStringList types, headers, file_actions, computer;
    QStringList field_menu, across_menu, down_menu;
    QString replace_question, yes, no;
};

// Makes googletest print only the row's name for a parameter instead of dumping its bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// The rows are initialised by position, so each value must stay in the same order as the members
// of Expected.
std::vector<Expected> cases() {
    return {
        {"Greek",
         Language::Greek,
         "Αποθήκευση εικόνας",
         "Αναζήτηση σε:",
         "Όνομα &αρχείου:",
         "Αρχεία τύπου:",
         "Απο&θήκευση",
         "Άκυρο",
         "Πίσω",
         "Εμπρός",
         "Γονικός φάκελος",
         "Δημιουργία νέου φακέλου",
         "Προβολή λίστας",
         "Προβολή λεπτομερειών",
         {"Εικόνα PNG (*.png)", "Διανυσματική εικόνα SVG (*.svg)", "Έγγραφο PDF (*.pdf)",
          "Δεδομένα της εικόνας JSON (*.json)"},
         {"Όνομα", "Μέγεθος", "Τύπος", "Ημερομηνία τροποποίησης"},
         {"&Μετονομασία", "&Διαγραφή", "Εμφάνιση &κρυφών αρχείων", "&Νέος φάκελος"},
         {"Υπολογιστής"},
         {"&Αναίρεση", "&Επανάληψη", "Απο&κοπή", "Αντι&γραφή", "Επικό&λληση", "Διαγραφή", "Επιλογή όλων"},
         {"Κύλιση εδώ", "Αριστερό άκρο", "Δεξιό άκρο", "Μία σελίδα αριστερά", "Μία σελίδα δεξιά", "Κύλιση αριστερά",
          "Κύλιση δεξιά"},
         {"Κύλιση εδώ", "Επάνω άκρο", "Κάτω άκρο", "Μία σελίδα επάνω", "Μία σελίδα κάτω", "Κύλιση επάνω",
          "Κύλιση κάτω"},
         "Το «taken.png» υπάρχει ήδη.\nΘέλετε να αντικατασταθεί;",
         "&Ναι",
         "&Όχι"},
        {"English",
         Language::English,
         "Save picture",
         "Look in:",
         "File &name:",
         "Files of type:",
         "&Save",
         "Cancel",
         "Back",
         "Forward",
         "Parent Directory",
         "Create New Folder",
         "List View",
         "Detail View",
         {"PNG image (*.png)", "SVG vector image (*.svg)", "PDF document (*.pdf)", "JSON picture data (*.json)"},
         {"Name", "Size", "Type", "Date Modified"},
         {"&Rename", "&Delete", "Show &hidden files", "&New Folder"},
         {"Computer"},
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"},
         {"Scroll here", "Left edge", "Right edge", "Page left", "Page right", "Scroll left", "Scroll right"},
         {"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"},
         "taken.png already exists.\nDo you want to replace it?",
         "&Yes",
         "&No"},
    };
}

// Each TEST_P below runs once per row of cases(), with that row's language installed first.
class QtTextsTest : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override {
        // The returned translator is kept for the whole test; a null one stops the test before any
        // text is compared.
        translation = install_translation(GetParam().language);
        ASSERT_NE(translation, nullptr);
    }
    std::unique_ptr<QTranslator> translation;
};

TEST_P(QtTextsTest, SaveDialog) {
    const Expected& e = GetParam();
    const SaveDialogTexts t = open_save_dialog();
    ASSERT_TRUE(t.seen);
    // Qt's own dialog, whose texts the program translates, not the desktop's.
    EXPECT_TRUE(t.widget_based);
    EXPECT_EQ(t.title, e.title);
    EXPECT_EQ(t.look_in, e.look_in);
    EXPECT_EQ(t.file_name, e.file_name);
    EXPECT_EQ(t.file_type, e.file_type);
    EXPECT_EQ(t.accept, e.accept);
    EXPECT_EQ(t.cancel, e.cancel);
    EXPECT_EQ(t.back, e.back);
    EXPECT_EQ(t.forward, e.forward);
    EXPECT_EQ(t.parent, e.parent);
    EXPECT_EQ(t.new_folder, e.new_folder);
    EXPECT_EQ(t.list_view, e.list_view);
    EXPECT_EQ(t.detail_view, e.detail_view);
    EXPECT_EQ(t.types, e.types);
    EXPECT_EQ(t.headers, e.headers);
    // Checked by containment, because the dialog holds more actions and sidebar places than the
    // listed ones.
    for (const QString& a : e.file_actions) EXPECT_TRUE(t.actions.contains(a)) << a.toStdString();
    for (const QString& place : e.computer) EXPECT_TRUE(t.sidebar.contains(place)) << place.toStdString();

    // Nothing of the other language is left.
    EXPECT_GT(t.all.size(), 30);
    // For Greek, any ASCII letter counts as leftover English; for English, any Greek character
    // counts as leftover Greek.
    for (const QString& s : t.all) {
        if (e.language == Language::Greek)
            EXPECT_FALSE(has_latin_letters(s)) << s.toStdString();
        else
            EXPECT_FALSE(has_greek(s)) << s.toStdString();
    }
}

TEST_P(QtTextsTest, SaveDialogAsksBeforeReplacingAFile) {
    const Expected& e = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty file under that name is enough to make the dialog ask before replacing it.
    QFile taken(dir.filePath(QStringLiteral("taken.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    QString question;
    QStringList answers;
    bool save_dialog_seen = false;
    when_open<QFileDialog>([&](QFileDialog& d) {
        save_dialog_seen = true;
        d.setDirectory(dir.path());
        d.selectFile(dir.filePath(QStringLiteral("taken.png")));
        // The question comes up over the dialog; "no" keeps the dialog open.
        when_open<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            for (QAbstractButton* b : box.buttons()) answers << b->text();
            // Answering No should leave the save dialog open, which the line after the click
            // checks; the reject then closes it so save_picture returns without writing.
            box.button(QMessageBox::No)->click();
        });
        auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    PlotWidget plot;
    plot.save_picture();
    ASSERT_TRUE(save_dialog_seen);
    EXPECT_EQ(question, e.replace_question);
    EXPECT_TRUE(answers.contains(e.yes)) << answers.join('|').toStdString();
    EXPECT_TRUE(answers.contains(e.no)) << answers.join('|').toStdString();
    // Exactly two buttons, so the question offers nothing besides yes and no.
    EXPECT_EQ(answers.size(), 2);
}

TEST_P(QtTextsTest, TextFieldMenu) { EXPECT_EQ(prompt_field_menu(), GetParam().field_menu); }

TEST_P(QtTextsTest, ScrollBarMenus) {
    const Expected& e = GetParam();
    ScriptedDialogs dialogs;
    App app(&dialogs);
    // Clicking the intro's Command1 makes the app create its main window, which is checked to be
    // non-null before its scroll bars are used.
    app.intro().Command1->click();
    MainWindow* window = app.main_window();
    ASSERT_NE(window, nullptr);
    // The zoom bar is expected to give the menu with left and right entries, and the gradient bar
    // the one with top and bottom entries.
    EXPECT_EQ(context_menu_of(ui_testing::MainWindowParts(*window).zoom_bar), e.across_menu);
    EXPECT_EQ(context_menu_of(ui_testing::MainWindowParts(*window).gradient_bar), e.down_menu);
}

// The name generator makes tests appear as, for example, Languages/QtTextsTest.SaveDialog/Greek.
INSTANTIATE_TEST_SUITE_P(Languages, QtTextsTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Expected>& info) { return info.param.name; });

}  // namespace
}  // namespace diathlasi
