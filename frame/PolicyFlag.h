#ifndef POLICYFLAG_H
#define POLICYFLAG_H

#include "tavrin_export.h"

#include <QString>

/**
 * One entry of a policy-flags catalogue: the flag's number and name, its
 * description (shown as a tool tip) and the optional message shown when the
 * flag is chosen.
 */
class TAVRIN_AUTOTEST_EXPORT PolicyFlag
{
public:
    int bit = 0;
    QString name;
    QString description;
    QString messageType;
    QString messageText;
};

#endif // POLICYFLAG_H
