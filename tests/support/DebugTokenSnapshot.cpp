#include "DebugTokenSnapshot.h"

#include <QSet>

QString DebugTokenSnapshot::objectKey(const char* p_pKind, const void* p_pObject)
{
    return QString::fromLatin1(p_pKind) + QLatin1Char(' ')
        + QString::number(reinterpret_cast<quintptr>(p_pObject), 16) + QLatin1Char('.');
}

void DebugTokenSnapshot::addBytes(const QString& p_sKey, const void* p_pBytes, std::size_t p_nCount)
{
    m_members.insert(p_sKey, QByteArray(static_cast<const char*>(p_pBytes), static_cast<int>(p_nCount)));
}

void DebugTokenSnapshot::addPointer(const QString& p_sKey, const void* p_pObject)
{
    const quintptr address = reinterpret_cast<quintptr>(p_pObject);
    addBytes(p_sKey, &address, sizeof address);
}

QStringList DebugTokenSnapshot::diff(const DebugTokenSnapshot& p_kAfter) const
{
    QStringList lines;
    for (const QString& key : changedMembers(p_kAfter)) {
        const auto before = m_members.constFind(key);
        const auto after = p_kAfter.m_members.constFind(key);
        const QString old = before == m_members.constEnd() ? QStringLiteral("(none)")
                                                           : QString::fromLatin1(before->toHex());
        const QString now = after == p_kAfter.m_members.constEnd() ? QStringLiteral("(none)")
                                                                   : QString::fromLatin1(after->toHex());
        lines << key + QStringLiteral(": ") + old + QStringLiteral(" -> ") + now;
    }
    return lines;
}

QStringList DebugTokenSnapshot::changedMembers(const DebugTokenSnapshot& p_kAfter) const
{
    QSet<QString> keys;
    for (auto it = m_members.constBegin(); it != m_members.constEnd(); ++it)
        keys.insert(it.key());
    for (auto it = p_kAfter.m_members.constBegin(); it != p_kAfter.m_members.constEnd(); ++it)
        keys.insert(it.key());
    QStringList changed;
    for (const QString& key : keys) {
        if (m_members.value(key, QByteArray("(none)")) != p_kAfter.m_members.value(key, QByteArray("(none)")))
            changed << key;
    }
    changed.sort();
    return changed;
}
