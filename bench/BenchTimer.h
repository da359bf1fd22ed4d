#ifndef BENCHTIMER_H
#define BENCHTIMER_H

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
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

inline void report(const QString& name, double ours, double baseline, double target)
{
    const double ratio = baseline > 0.0 ? ours / baseline : 0.0;
    QTextStream out(stdout);
    out << "RESULT\t" << name << '\t' << QString::number(ours, 'f', 2) << '\t' << QString::number(baseline, 'f', 2)
        << '\t' << QString::number(ratio, 'f', 2) << '\t' << QString::number(target, 'f', 1) << '\n';
}

} // namespace BenchTimer

#endif // BENCHTIMER_H
