#include "LogHandler.h"

namespace {

constexpr int kKeptLines = 1000;

LogHandler::Sink& sink()
{
    static LogHandler::Sink instance;
    return instance;
}

QStringList& recentLines()
{
    static QStringList lines;
    return lines;
}

} // namespace

LogHandler::LogHandler(const QString& source, const QString& context)
    : m_source(source)
    , m_context(context)
{
}

LogHandler::~LogHandler() = default;

void LogHandler::logMessage(Logger::LogLevel level, const char* message) const
{
    logMessage(level, QString::fromUtf8(message != nullptr ? message : ""));
}

void LogHandler::logMessage(Logger::LogLevel level, const QString& message) const
{
    QStringList& lines = recentLines();
    lines.append(m_source + QStringLiteral(": ") + message);
    while (lines.size() > kKeptLines)
        lines.removeFirst();
    if (sink())
        sink()(level, m_source, message);
}

QString LogHandler::source() const
{
    return m_source;
}

QString LogHandler::context() const
{
    return m_context;
}

void LogHandler::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}

QStringList LogHandler::takeRecentLines()
{
    QStringList lines;
    lines.swap(recentLines());
    return lines;
}
