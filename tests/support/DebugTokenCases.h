#ifndef DEBUGTOKENCASES_H
#define DEBUGTOKENCASES_H

#include <QString>
#include <QStringList>

/*
 * A full debug token of either family, spoilt in one way as a host or a
 * damaged file could hand it over, opened through the factory and saved with
 * getToken(true) as the host does, then the editor deleted before the token.
 */
namespace DebugTokenCases {

enum class Spoil {
    None,
    NullManifestExtension,
    NullPayload,
    NullPartId,      // a null entry in the part-ID list
    DuplicatePartId, // one part ID twice in the list
    NoPartIds,
    NullKnob,        // a null entry in the knob list, counted
    DuplicateKnob,   // one knob twice in the list, counted
    NoKnobs,
    KnobCountAbove,  // the knob count says more knobs than the list holds
    KnobCountBelow,
};

struct Outcome
{
    bool tokenReturned = false; // getToken(true) gave back the host's token
    QStringList changed;        // members the save changed (DebugTokenSnapshot keys)
    QStringList changes;        // the same with their bytes, for a failure message
    QStringList changedByDelete; // members that deleting the editor changed
    QStringList unexpectedModals;
    int partIdTabs = -1;
    int knobTabs = -1;
    bool knobsHandedOnce = false; // updateKnob got no knob twice, and only knobs of the list
    quint32 knobCount = 0;        // after the save
};

/** Runs the host's open, save and close on a full token of @p p_sFamily ("Svk" or "Tmz") spoilt by @p p_eSpoil. */
Outcome openAndSave(const QString& p_sFamily, Spoil p_eSpoil);

} // namespace DebugTokenCases

#endif // DEBUGTOKENCASES_H
