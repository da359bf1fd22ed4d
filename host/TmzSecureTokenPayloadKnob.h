#ifndef TMZSECURETOKENPAYLOADKNOB_H
#define TMZSECURETOKENPAYLOADKNOB_H

#include "SecureTokenObjects.h"

/** Knob object of a Tamzel debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT TmzSecureTokenPayloadKnob : public SecureTokenKnobData
{
};

#endif // TMZSECURETOKENPAYLOADKNOB_H
