#ifndef SVKSECURETOKENPAYLOAD_H
#define SVKSECURETOKENPAYLOAD_H

#include "SecureTokenObjects.h"
#include "SvkSecureTokenPayloadKnob.h"

/** Payload object of a Sorvik debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT SvkSecureTokenPayload : public SecureTokenPayloadData<SvkSecureTokenPayloadKnob>
{
};

#endif // SVKSECURETOKENPAYLOAD_H
