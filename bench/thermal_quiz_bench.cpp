// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, clicks, memory and size of the program, side by side with a bare
// Qt Widgets window of the same size holding one label. Every window runs in
// a process of its own, started here (window_probe), in Qt's offscreen
// platform unless a display is named.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString probePath() { return QStringLiteral(WINDOW_PROBE); }

// Seconds from starting a process to its first painted frame.
double secondsToFirstFrame(const QString &which)
{
    QProcess probe;
    QElapsedTimer timer;
    timer.start();
    probe.start(probePath(), {QStringLiteral("startup"), which});
    while (!probe.canReadLine() && probe.state() != QProcess::NotRunning)
        probe.waitForReadyRead(5000);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    probe.kill();
    probe.waitForFinished();
    return seconds;
}

QList<QByteArray> runProbe(const QStringList &arguments)
{
    QProcess probe;
    probe.start(probePath(), arguments);
    probe.waitForFinished(120000);
    return probe.readAllStandardOutput().split('\n');
}

double peakMiB(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        if (line.startsWith("peak "))
            return line.mid(5).toDouble() / (1024.0 * 1024.0);
    }
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Start-ups of the bare window and the program alternate, so that whatever
// else the machine does falls on both alike; medians keep one slow start of
// either from deciding the ratio.
void startUp(benchmark::State &state)
{
    std::vector<double> program;
    std::vector<double> bare;
    for (auto _ : state) {
        bare.push_back(secondsToFirstFrame(QStringLiteral("bare")));
        program.push_back(secondsToFirstFrame(QStringLiteral("form1")));
    }
    state.counters["bare_ms"] = 1000 * median(bare);
    state.counters["program_ms"] = 1000 * median(program);
    state.counters["ratio"] = median(program) / median(bare);
}

// Every click of complete runs of all three levels: the handler and the
// repaint it causes, including the first decoding of each picture.
void clicks(benchmark::State &state)
{
    std::vector<double> millis;
    double peak = 0;
    for (auto _ : state) {
        const QList<QByteArray> lines = runProbe({QStringLiteral("play")});
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.value(0) == "click")
                millis.push_back(fields.value(2).toDouble() / 1000.0);
        }
        peak = std::max(peak, peakMiB(lines));
    }
    state.counters["clicks"] = double(millis.size());
    state.counters["median_ms"] = median(millis);
    state.counters["max_ms"] =
        millis.empty() ? -1 : *std::max_element(millis.begin(), millis.end());
}

// Peak resident memory after all three levels (every picture shown),
// against the bare window's.
void peakMemory(benchmark::State &state)
{
    double program = 0;
    double bare = 0;
    for (auto _ : state) {
        program = std::max(program, peakMiB(runProbe({QStringLiteral("play")})));
        bare =
            std::max(bare, peakMiB(runProbe({QStringLiteral("memory"), QStringLiteral("bare")})));
    }
    state.counters["bare_MiB"] = bare;
    state.counters["program_MiB"] = program;
    state.counters["extra_MiB"] = program - bare;
}

void executableSize(benchmark::State &state)
{
    for (auto _ : state) {
    }
    state.counters["MiB"] =
        double(QFileInfo(QStringLiteral(PROGRAM_PATH)).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(startUp)->Iterations(40);
BENCHMARK(clicks)->Iterations(3);
BENCHMARK(peakMemory)->Iterations(3);
BENCHMARK(executableSize)->Iterations(1);

// Prints each benchmark's counters and nothing else: the time a benchmark
// loop took is the harness's own (starting processes, playing runs), not a
// figure of the program, so the usual time columns would only mislead.
class CountersReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            std::printf("%-28s", run.benchmark_name().c_str());
            for (const auto &[name, counter] : run.counters)
                std::printf("  %s=%.3g", name.c_str(), counter.value);
            std::printf("\n");
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CountersReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
