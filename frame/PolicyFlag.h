#ifndef POLICYFLAG_H
#define POLICYFLAG_H

#include "tavrin_export.h"

#include <QString>

/**
 * One entry of a policy-flags catalogue: the flag's number and name, its
 * descriptive texts and the optional message shown when the flag is chosen.
 */
class TAVRIN_AUTOTEST_EXPORT PolicyFlag
{
public:
    /** Assigns the seven descriptive texts, in this order. */
    void Init(const QString& p_sName, const QString& p_sDescription, const QString& p_sConsumer,
              const QString& p_sDependencies, const QString& p_sExcludes, const QString& p_sLimitations,
              const QString& p_sNotes);

    int bit = 0;
    QString name;
    QString description;
    QString consumer;
    QString dependencies;
    QString excludes;
    QString limitations;
    QString notes;
    QString messageType;
    QString messageText;
};

#endif // POLICYFLAG_H
