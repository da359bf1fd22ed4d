#ifndef BENCHTIMER_H
#define BENCHTIMER_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/**
 * Plain-timer benchmarking: each figure is the median of several runs, and
 * is printed as a ratio against a baseline measured in the same process.
 * Output lines (tab-separated) are read by bench/run-benchmarks.sh:
 *   RESULT <name> <ours ms> <baseline ms> <ratio> <target>
 */
namespace BenchTimer {

/** Median wall time in milliseconds of @p runs calls of @p work. */
inline double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1.0e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/**
 * Median wall time in milliseconds of @p runs calls of @p work, each one
 * after an untimed @p prepare and followed by an untimed @p cleanup (an
 * editor built or torn down around the timed part).
 */
inline double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work,
                       const std::function<void()>& cleanup)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        times.push_back(medianMs(1, work));
        cleanup();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/** An untimed cleanup: deletes @p p_kObject and lets the events it posted run. */
template <typename T>
std::function<void()> deleteAndSettle(std::unique_ptr<T>& p_kObject)
{
    return [&p_kObject] {
        p_kObject.reset();
        QCoreApplication::processEvents();
    };
}

inline void report(const QString& name, double ours, double baseline, double target)
{
    const double ratio = baseline > 0.0 ? ours / baseline : 0.0;
    QTextStream out(stdout);
    out << "RESULT\t" << name << '\t' << QString::number(ours, 'f', 2) << '\t' << QString::number(baseline, 'f', 2)
        << '\t' << QString::number(ratio, 'f', 2) << '\t' << QString::number(target, 'f', 1) << '\n';
}

} // namespace BenchTimer

#endif // BENCHTIMER_H
