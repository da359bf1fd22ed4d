#ifndef TMZSECURETOKENPAYLOAD_H
#define TMZSECURETOKENPAYLOAD_H

#include "SecureTokenObjects.h"
#include "TmzSecureTokenPayloadKnob.h"

/** Payload object of a Tamzel debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT TmzSecureTokenPayload : public SecureTokenPayloadData<TmzSecureTokenPayloadKnob>
{
};

#endif // TMZSECURETOKENPAYLOAD_H
