#ifndef KNOWNKNOBS_H
#define KNOWNKNOBS_H

#include <QMap>
#include <QString>

/*
 * Display names of the debug knobs each family knows, by knob identifier
 * (eight hexadecimal digits: the vendor number 6E2D, then the knob's four).
 * The same identifier can name different knobs in the two families.
 */

/** Knobs of the Sorvik family. */
static const QMap<QString, QString> kKnobIdNameMap = {
    {QStringLiteral("6E2D0001"), QStringLiteral("Orvex Unlock")},
    {QStringLiteral("6E2D0020"), QStringLiteral("QMU GDB Debug")},
    {QStringLiteral("6E2D0030"), QStringLiteral("Disable BIOS Secure Boot")},
    {QStringLiteral("6E2D0002"), QStringLiteral("OEM Unlock")},
    {QStringLiteral("6E2D0010"), QStringLiteral("Allow ZOKA Override")},
    {QStringLiteral("6E2D0051"), QStringLiteral("QEL Elements")},
    {QStringLiteral("6E2D0003"), QStringLiteral("MVTR Unlock")},
    {QStringLiteral("6E2D0101"), QStringLiteral("Change Device Lifecycle")},
    {QStringLiteral("6E2D0201"), QStringLiteral("Disable Co-signing")},
};

/** Knobs of the Tamzel family. */
static const QMap<QString, QString> kKnobIdNameMapTmz = {
    {QStringLiteral("6E2D0001"), QStringLiteral("Orvex Unlock")},
    {QStringLiteral("6E2D0002"), QStringLiteral("OEM Unlock")},
    {QStringLiteral("6E2D0030"), QStringLiteral("Ravelock")},
    {QStringLiteral("6E2D0020"), QStringLiteral("QMU GDB Debug")},
    {QStringLiteral("6E2D0051"), QStringLiteral("OEM Bios debug")},
    {QStringLiteral("6E2D0052"), QStringLiteral("Orvex Bios debug")},
};

#endif // KNOWNKNOBS_H
