#ifndef DEBUGTOKENSNAPSHOT_H
#define DEBUGTOKENSNAPSHOT_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstddef>


/**
 * Every member of a debug token of either family, byte for byte, with the
 * order and identity of its lists: the token's two pointers, the manifest
 * extension's numbers and part-ID list, each part ID's bytes, the payload's
 * knob count and knob list, each knob's name, id, activation and value.
 * Keys name the member ("manifestExtension.partIds", "payload.knobCount");
 * a part ID's or knob's own members are keyed by the object's address
 * ("partId 5581c2a0.nonce", "knob 5581c3f0.knobName"), so that taking an
 * entry out of a list shows as a change of the list alone. A test can thus
 * say exactly what a save changed.
 * Taking a snapshot reads every object the token reaches.
 */
class DebugTokenSnapshot
{
public:
    DebugTokenSnapshot() = default;

    template <typename Token>
    explicit DebugTokenSnapshot(const Token* p_pkToken)
    {
        if (p_pkToken == nullptr) {
            m_members.insert(QStringLiteral("token"), QByteArray("null"));
            return;
        }
        const auto* extension = p_pkToken->manifestExtension;
        const auto* payload = p_pkToken->payload;
        addPointer(QStringLiteral("token.manifestExtension"), extension);
        addPointer(QStringLiteral("token.payload"), payload);
        if (extension != nullptr) {
            addValue(QStringLiteral("manifestExtension.tokenType"), extension->tokenType);
            addValue(QStringLiteral("manifestExtension.extensionFlags"), extension->extensionFlags);
            addValue(QStringLiteral("manifestExtension.expiration"), extension->expiration);
            addValue(QStringLiteral("manifestExtension.manufacturingLot"), extension->manufacturingLot);
            addPointers(QStringLiteral("manifestExtension.partIds"), extension->partIds);
            for (const auto* partId : extension->partIds) {
                if (partId == nullptr)
                    continue;
                const QString key = objectKey("partId", partId);
                addBytes(key + QStringLiteral("partId"), partId->partId, sizeof partId->partId);
                addBytes(key + QStringLiteral("nonce"), partId->nonce, sizeof partId->nonce);
                addBytes(key + QStringLiteral("timeBase"), partId->timeBase, sizeof partId->timeBase);
            }
        }
        if (payload != nullptr) {
            addValue(QStringLiteral("payload.knobCount"), payload->knobCount);
            addPointers(QStringLiteral("payload.knobList"), payload->knobList);
            for (const auto* knob : payload->knobList) {
                if (knob == nullptr)
                    continue;
                const QString key = objectKey("knob", knob);
                addBytes(key + QStringLiteral("knobName"), knob->knobName.utf16(),
                         sizeof(ushort) * static_cast<std::size_t>(knob->knobName.size()));
                addBytes(key + QStringLiteral("knobId"), knob->knobId, sizeof knob->knobId);
                addValue(key + QStringLiteral("activated"), knob->activated);
                addBytes(key + QStringLiteral("knobData"), knob->knobData, sizeof knob->knobData);
            }
        }
    }

    /** One line per difference: "<member>: <old hex> -> <new hex>", or a member added or gone. */
    QStringList diff(const DebugTokenSnapshot& p_kAfter) const;
    /** The members that differ, in key order. */
    QStringList changedMembers(const DebugTokenSnapshot& p_kAfter) const;

private:
    static QString objectKey(const char* p_pKind, const void* p_pObject);
    void addBytes(const QString& p_sKey, const void* p_pBytes, std::size_t p_nCount);
    void addPointer(const QString& p_sKey, const void* p_pObject);

    template <typename T>
    void addValue(const QString& p_sKey, const T& p_kValue)
    {
        addBytes(p_sKey, &p_kValue, sizeof p_kValue);
    }

    template <typename List>
    void addPointers(const QString& p_sKey, const List& p_kList)
    {
        QByteArray pointers;
        for (const auto* object : p_kList) {
            const quintptr address = reinterpret_cast<quintptr>(object);
            pointers.append(reinterpret_cast<const char*>(&address), sizeof address);
        }
        m_members.insert(p_sKey, pointers);
    }

    QMap<QString, QByteArray> m_members;
};

#endif // DEBUGTOKENSNAPSHOT_H
