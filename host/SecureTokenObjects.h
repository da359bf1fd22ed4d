#ifndef SECURETOKENOBJECTS_H
#define SECURETOKENOBJECTS_H

#include "tavrinhost_export.h"

#include <QList>
#include <QString>
#include <QtGlobal>

/*
 * The debug token objects of both debug platform families share one shape;
 * each family names its own classes after these (SvkSecureToken.h,
 * TmzSecureToken.h).
 *
 * Ownership: a token owns its manifest extension and its payload; a manifest
 * extension owns every part ID ever added to it or found in its list, also
 * those removed from its list again; a payload owns the knobs of its list.
 */

/** One part ID of a manifest extension. */
class TAVRINHOST_EXPORT SecureTokenPartIdData
{
public:
    static constexpr int PartIdSize = 12;
    static constexpr int NumberSize = 4;

    SecureTokenPartIdData();
    virtual ~SecureTokenPartIdData();

    unsigned char partId[PartIdSize];
    unsigned char nonce[NumberSize];    // 32-bit number, least significant byte first
    unsigned char timeBase[NumberSize]; // 32-bit number, least significant byte first

    // Each copies at most the member's size; bytes beyond the count are kept.
    void setPartId(unsigned char* bytes, int count);
    void setNonce(unsigned char* bytes, int count);
    void setTimeBase(unsigned char* bytes, int count);
};

/** One debug knob of a payload. */
class TAVRINHOST_EXPORT SecureTokenKnobData
{
public:
    static constexpr int NumberSize = 4;

    SecureTokenKnobData();
    virtual ~SecureTokenKnobData();

    QString knobName;
    unsigned char knobId[NumberSize]; // 32-bit number, least significant byte first
    bool activated = false;
    unsigned char knobData[NumberSize]; // 32-bit number, least significant byte first

    /** Copies at most four bytes into knobData. */
    void setData(unsigned char* bytes, int count);
};

/** Helpers for the 32-bit numbers stored least significant byte first. */
namespace SecureTokenBytes {
TAVRINHOST_EXPORT quint32 toNumber(const unsigned char* bytes);
TAVRINHOST_EXPORT void fromNumber(quint32 value, unsigned char* bytes);
} // namespace SecureTokenBytes

template <typename PartId>
class SecureTokenManifestExtensionData
{
public:
    SecureTokenManifestExtensionData() = default;
    virtual ~SecureTokenManifestExtensionData()
    {
        // Part IDs the host put into the list directly go as well, once each.
        for (PartId* partIdObject : partIds) {
            if (!m_owned.contains(partIdObject))
                m_owned.append(partIdObject);
        }
        qDeleteAll(m_owned);
    }

    SecureTokenManifestExtensionData(const SecureTokenManifestExtensionData&) = delete;
    SecureTokenManifestExtensionData& operator=(const SecureTokenManifestExtensionData&) = delete;

    quint32 tokenType = 0;
    quint32 extensionFlags = 0;
    qint32 expiration = 0;
    quint32 manufacturingLot = 0;
    QList<PartId*> partIds;

    /** Appends the part ID itself to the list (a null one is not taken). */
    void addPartId(PartId* partIdObject)
    {
        if (partIdObject == nullptr)
            return;
        partIds.append(partIdObject);
        if (!m_owned.contains(partIdObject))
            m_owned.append(partIdObject);
    }
    /** Empties the list; the part IDs stay alive. */
    void clearPartIds() { partIds.clear(); }
    /** Takes the part ID out of the list; it stays alive until the extension goes. */
    void removePartId(PartId* partIdObject) { partIds.removeAll(partIdObject); }

private:
    QList<PartId*> m_owned;
};

template <typename Knob>
class SecureTokenPayloadData
{
public:
    SecureTokenPayloadData() = default;
    virtual ~SecureTokenPayloadData() { qDeleteAll(knobList); }

    SecureTokenPayloadData(const SecureTokenPayloadData&) = delete;
    SecureTokenPayloadData& operator=(const SecureTokenPayloadData&) = delete;

    quint32 knobCount = 0;
    QList<Knob*> knobList;

    /** Records that @p knob was written; a knob not yet in the list is appended. */
    void updateKnob(Knob* knob)
    {
        updatedKnobs.append(knob);
        if (knob != nullptr && !knobList.contains(knob))
            knobList.append(knob);
    }

    /** Every knob handed to updateKnob, in call order (for the host's checks). */
    QList<Knob*> updatedKnobs;

    /** Appends a knob to the list and counts it. */
    void addKnob(Knob* knob)
    {
        if (knob == nullptr)
            return;
        knobList.append(knob);
        knobCount = static_cast<quint32>(knobList.size());
    }
};

template <typename ManifestExtension, typename Payload>
class SecureTokenData
{
public:
    SecureTokenData()
        : manifestExtension(new ManifestExtension)
        , payload(new Payload)
    {
    }
    virtual ~SecureTokenData()
    {
        delete manifestExtension;
        delete payload;
    }

    SecureTokenData(const SecureTokenData&) = delete;
    SecureTokenData& operator=(const SecureTokenData&) = delete;

    ManifestExtension* manifestExtension;
    Payload* payload;
};

#endif // SECURETOKENOBJECTS_H
