#include "PolicyFlag.h"

void PolicyFlag::Init(const QString& p_sName, const QString& p_sDescription, const QString& p_sConsumer,
                      const QString& p_sDependencies, const QString& p_sExcludes, const QString& p_sLimitations,
                      const QString& p_sNotes)
{
    name = p_sName;
    description = p_sDescription;
    consumer = p_sConsumer;
    dependencies = p_sDependencies;
    excludes = p_sExcludes;
    limitations = p_sLimitations;
    notes = p_sNotes;
}
