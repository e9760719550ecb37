#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

#include "ui/command_line.h"
#include "ui/headless.h"

namespace diathlasi {

// Runs a command line's export as the program would, into a folder of its own,
// and keeps what it said.
class CommandLineExport : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.filePath(QLatin1String(name)).toStdString(); }
    static std::string read(const std::string& file) {
        QFile in(QString::fromStdString(file));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
        return in.readAll().toStdString();
    }
    int run(const std::vector<std::string>& args) {
        const CommandLine cl = parse_command_line(args);
        EXPECT_FALSE(cl.error) << usage_message(cl);
        std::ostringstream err;
        const int status = run_export(cl, err);
        messages = err.str();
        return status;
    }
    QTemporaryDir dir;
    std::string messages;
};

}  // namespace diathlasi
