#pragma once
// A plot widget on its own with a model drawing on it, for the tests that
// hold what the widget shows against what render_picture draws.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

class PlotRig : public ::testing::Test {
protected:
    void SetUp() override {
        plot = std::make_unique<PlotWidget>();
        plot->resize(420, 300);
        model.attach(&plot->surface(), &dialogs);
    }
    void TearDown() override { model.attach(nullptr, nullptr); }

    // A ray launched as the new-angle prompt would, with this reply.
    void new_ray(const char* degrees) {
        dialogs.reply(degrees);
        model.ask_launch_angle(settings);
    }
    // What the widget shows on the screen.
    QImage shown() const { return plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What render_picture draws for `picture` at the widget's size, in the same format.
    QImage image_of(const Picture& picture, const RenderStyle& style) const {
        return render_picture_image(picture, plot->size(), plot->devicePixelRatioF(), style)
            .convertToFormat(QImage::Format_RGB32);
    }

    Settings settings;
    ScriptedDialogs dialogs;
    WaveModel model;
    std::unique_ptr<PlotWidget> plot;
};

}  // namespace diathlasi
