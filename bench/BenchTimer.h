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
 * Plain-timer benchmarking: each figure is printed as a ratio against a
 * baseline measured in the same process, either the median of several runs
 * or, for the scaling of an editor with its token, the minimum of runs of
 * the small and the large token interleaved.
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

/**
 * The work of one timed run. It is never inlined, so that a profiler can
 * count the timed part alone (valgrind --tool=callgrind --collect-atstart=no
 * --toggle-collect='BenchTimer::timedWork*').
 */
[[gnu::noinline]] inline void timedWork(const std::function<void()>& work)
{
    work();
}

/**
 * Wall time in milliseconds of one call of @p work, after an untimed
 * @p prepare and followed by an untimed @p cleanup.
 */
inline double onceMs(const std::function<void()>& prepare, const std::function<void()>& work,
                     const std::function<void()>& cleanup)
{
    prepare();
    QElapsedTimer timer;
    timer.start();
    timedWork(work);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
    cleanup();
    return ms;
}

/** The fastest run of a small and of a large case. */
struct MinPair
{
    double small;
    double large;
};

/**
 * The minimum wall times in milliseconds of @p rounds interleaved runs of
 * @p small and @p large (small, large, small, large, ...), each returning the
 * time of one run. Both cases meet the same load of a shared machine, and
 * the minimum is the run least disturbed by it, so their ratio stays put
 * where medians of separate series swing.
 */
inline MinPair interleavedMinMs(int rounds, const std::function<double()>& small, const std::function<double()>& large)
{
    MinPair best = {0.0, 0.0};
    for (int i = 0; i < rounds; ++i) {
        const double s = small();
        const double l = large();
        best.small = i == 0 ? s : std::min(best.small, s);
        best.large = i == 0 ? l : std::min(best.large, l);
    }
    return best;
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

/**
 * Runs of a benchmark program: "--case NAME" runs only the case of that name,
 * once and after its warm-up, for a profiler; "--rounds N" sets the number of
 * interleaved rounds (default @p p_nDefaultRounds).
 */
class Cases
{
public:
    Cases(int argc, char* argv[], int p_nDefaultRounds)
        : m_rounds(p_nDefaultRounds)
    {
        for (int i = 1; i + 1 < argc; ++i) {
            if (qstrcmp(argv[i], "--case") == 0)
                m_only = QString::fromLocal8Bit(argv[i + 1]);
            else if (qstrcmp(argv[i], "--rounds") == 0)
                m_rounds = std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt());
        }
    }

    /** True when the program runs one case for a profiler. */
    bool profiling() const { return !m_only.isEmpty(); }

    /**
     * Measures the scaling row @p name: the interleaved minimum of the cases
     * @p smallName and @p largeName, each a function that returns the time of
     * one run, reported as large against small with the target @p target.
     * When profiling, runs only the named case once.
     */
    void row(const QString& name, double target, const QString& smallName, const std::function<double()>& small,
             const QString& largeName, const std::function<double()>& large) const
    {
        if (profiling()) {
            if (m_only == smallName)
                small();
            else if (m_only == largeName)
                large();
            return;
        }
        const MinPair best = interleavedMinMs(m_rounds, small, large);
        report(name, best.large, best.small, target);
    }

private:
    int m_rounds;
    QString m_only;
};

} // namespace BenchTimer

#endif // BENCHTIMER_H
