#ifndef SVKSECURETOKEN_H
#define SVKSECURETOKEN_H

#include "SecureTokenObjects.h"
#include "SvkSecureTokenManifestExtension.h"
#include "SvkSecureTokenPayload.h"

/** Token object of a Sorvik debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT SvkSecureToken : public SecureTokenData<SvkSecureTokenManifestExtension, SvkSecureTokenPayload>
{
};

#endif // SVKSECURETOKEN_H
