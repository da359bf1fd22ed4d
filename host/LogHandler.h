#ifndef LOGHANDLER_H
#define LOGHANDLER_H

#include "tavrinhost_export.h"

#include <QString>
#include <QStringList>

#include <functional>

/** Log levels of the host's log sink. */
class TAVRINHOST_EXPORT Logger
{
public:
    enum LogLevel : int {
        LogTrace = 0,
        LogDebug = 1,
        LogWarning = 2,
        LogInfo = 3,
        LogError = 4,
    };
};

/**
 * The host's log sink for one source.
 *
 * Every line is handed, with its level and the handler's source name, to the
 * sink that the host program installed with setSink; without a sink nothing
 * is written. The most recent lines of all handlers are also kept, as
 * "source: message", for inspection. The context text is kept with the
 * handler and only returned by context().
 */
class TAVRINHOST_EXPORT LogHandler
{
public:
    using Sink = std::function<void(Logger::LogLevel, const QString& source, const QString& message)>;

    LogHandler(const QString& source, const QString& context);
    ~LogHandler();

    void logMessage(Logger::LogLevel level, const char* message) const;
    void logMessage(Logger::LogLevel level, const QString& message) const;

    QString source() const;
    QString context() const;

    /** Installs the sink that receives every line (an empty function removes it). */
    static void setSink(Sink sink);
    /** Returns the kept lines, as "source: message", and forgets them. */
    static QStringList takeRecentLines();

private:
    QString m_source;
    QString m_context;
};

#endif // LOGHANDLER_H
