#ifndef SVKSECURETOKENPAYLOADKNOB_H
#define SVKSECURETOKENPAYLOADKNOB_H

#include "SecureTokenObjects.h"

/** Knob object of a Sorvik debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT SvkSecureTokenPayloadKnob : public SecureTokenKnobData
{
};

#endif // SVKSECURETOKENPAYLOADKNOB_H
