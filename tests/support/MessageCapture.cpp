#include "MessageCapture.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdio>
#include <iostream>
#include <sstream>

#ifdef Q_OS_WIN
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

MessageCapture* g_capture = nullptr;

} // namespace

MessageCapture::MessageCapture(QtMsgType minimum)
    : m_minimum(minimum)
{
    g_capture = this;
    m_previous = qInstallMessageHandler(record);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

QStringList MessageCapture::warnings() const
{
    QStringList result;
    for (int i = 0; i < m_messages.size(); ++i)
        if (m_types.at(i) == QtWarningMsg)
            result << m_messages.at(i);
    return result;
}

void MessageCapture::record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    MessageCapture* capture = g_capture;
    if (capture == nullptr)
        return;
    // QtInfoMsg sorts after QtFatalMsg in the enumeration; treat it as between debug and warning.
    auto rank = [](QtMsgType t) { return t == QtInfoMsg ? 1 : (t == QtDebugMsg ? 0 : static_cast<int>(t) + 1); };
    if (rank(type) >= rank(capture->m_minimum)) {
        capture->m_messages << text;
        capture->m_types << type;
    } else if (capture->m_previous != nullptr) {
        capture->m_previous(type, context, text);
    }
}

StdoutCapture::StdoutCapture(Scope scope)
{
    if (scope == StandardStreamOnly) {
        m_stream.reset(new std::ostringstream);
        m_previousBuffer = std::cout.rdbuf(m_stream->rdbuf());
        return;
    }
    m_path = QDir::temp().filePath(QStringLiteral("tavrin-stdout-%1.txt").arg(QUuid::createUuid().toString(QUuid::Id128)));
    std::fflush(stdout);
    m_savedFd = dup(fileno(stdout));
    if (std::freopen(QFile::encodeName(m_path).constData(), "w", stdout) == nullptr) {
        m_finished = true;
        return;
    }
}

StdoutCapture::~StdoutCapture()
{
    finish();
}

QByteArray StdoutCapture::text()
{
    finish();
    return m_text;
}

QStringList StdoutCapture::lines()
{
    QStringList result = QString::fromUtf8(text()).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

void StdoutCapture::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_stream) {
        std::cout.rdbuf(m_previousBuffer);
        m_text = QByteArray::fromStdString(m_stream->str());
        return;
    }
    std::fflush(stdout);
    if (m_savedFd >= 0) {
        dup2(m_savedFd, fileno(stdout));
        close(m_savedFd);
        m_savedFd = -1;
    }
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_text = file.readAll();
    file.close();
    QFile::remove(m_path);
}
