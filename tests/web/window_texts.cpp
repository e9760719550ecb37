// The window's texts for what the page shows beside its plot, so that the
// page's tests hold the page to the window's words, columns and decimals:
//   window_texts LANG ZOOM LEFT RIGHT < FACTS
// LANG el or en; ZOOM the zoom bar's setting; LEFT and RIGHT the plot's
// edges in model units; FACTS the ray facts as the export's JSON writes them
// (with "layered_exit_x" while the thin layers are shown). Writes a JSON
// object: "zoom_label", "headers" (a title's line break as a space), "rows"
// and "lesson_texts", every text the lesson draws or says by its name.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <optional>

#include "model/lesson.h"
#include "model/settings.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/ray_facts_table.h"
#include "ui/translated_texts.h"

namespace {

std::optional<double> optional_number(const QJsonValue& v) {
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

QJsonArray strings(const QStringList& list) {
    QJsonArray out;
    for (const QString& s : list) out.append(QString(s).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: window_texts LANG ZOOM LEFT RIGHT < FACTS\n", stderr);
        return 2;
    }
    std::unique_ptr<QTranslator> translation;
    if (args[1] == QStringLiteral("en")) translation = diathlasi::install_translation(diathlasi::Language::English);
    diathlasi::Settings settings;
    settings.zoom = static_cast<std::int16_t>(args[2].toInt());
    const float left = args[3].toFloat(), right = args[4].toFloat();
    const diathlasi::Scale view{left, 0, right - left, 1};

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 1;
    const QJsonArray facts = QJsonDocument::fromJson(in.readAll()).array();
    bool layered = false;
    QJsonArray rows;
    for (const QJsonValue& value : facts) {
        const QJsonObject f = value.toObject();
        diathlasi::physics::RayFacts fact;
        fact.angle = f[QStringLiteral("angle")].toDouble();
        fact.exit_x = optional_number(f[QStringLiteral("exit_x")]);
        fact.exit_distance = optional_number(f[QStringLiteral("exit_distance")]);
        fact.deepest_y = optional_number(f[QStringLiteral("deepest_y")]);
        fact.travel_time = optional_number(f[QStringLiteral("travel_time")]);
        fact.p = f[QStringLiteral("p")].toDouble();
        QStringList row = diathlasi::ray_facts_row(fact, view);
        if (f.contains(QStringLiteral("layered_exit_x"))) {
            layered = true;
            row << diathlasi::ray_facts_layered_cell(optional_number(f[QStringLiteral("layered_exit_x")]));
        }
        rows.append(strings(row));
    }
    QJsonObject out;
    out[QStringLiteral("zoom_label")] = QString::fromStdString(diathlasi::zoom_label_text(settings));
    out[QStringLiteral("headers")] = strings(diathlasi::ray_facts_headers(layered));
    out[QStringLiteral("rows")] = rows;
    diathlasi::LessonTexts texts = diathlasi::translated_lesson_texts();
    QJsonObject lesson_texts;
    diathlasi::for_each_lesson_text(texts, [&](std::string_view name, std::string& words) {
        lesson_texts[QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))] = QString::fromStdString(
            words);
    });
    out[QStringLiteral("lesson_texts")] = lesson_texts;
    QTextStream(stdout) << QJsonDocument(out).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
