#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <iosfwd>
#include <memory>

/**
 * Collects what the code under test writes to the Qt message log while the
 * capture lives (messages of @p minimum type and above; lower ones go on to
 * the handler installed before). Captures do not nest.
 */
class MessageCapture
{
public:
    explicit MessageCapture(QtMsgType minimum = QtDebugMsg);
    ~MessageCapture();

    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QStringList& messages() const { return m_messages; }
    /** The messages of type QtWarningMsg. */
    QStringList warnings() const;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMsgType m_minimum;
    QtMessageHandler m_previous;
    QStringList m_messages;
    QList<QtMsgType> m_types;
};

/**
 * Collects what is written to the process's standard output (file
 * descriptor 1) while the capture lives; text() ends the capture and
 * returns it. Call fflush(stdout) or flush a QTextStream before reading.
 * With StandardStreamOnly only what goes through std::cout is collected,
 * and the test framework's own output on file descriptor 1 is left alone.
 */
class StdoutCapture
{
public:
    enum Scope { FileDescriptor, StandardStreamOnly };

    explicit StdoutCapture(Scope scope = FileDescriptor);
    ~StdoutCapture();

    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    /** Stops capturing (once) and returns everything written meanwhile. */
    QByteArray text();
    /** text() split into lines, without line ends. */
    QStringList lines();

private:
    void finish();

    std::unique_ptr<std::ostringstream> m_stream;
    std::streambuf* m_previousBuffer = nullptr;
    int m_savedFd = -1;
    QString m_path;
    QByteArray m_text;
    bool m_finished = false;
};

#endif // MESSAGECAPTURE_H
