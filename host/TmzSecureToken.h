#ifndef TMZSECURETOKEN_H
#define TMZSECURETOKEN_H

#include "SecureTokenObjects.h"
#include "TmzSecureTokenManifestExtension.h"
#include "TmzSecureTokenPayload.h"

/** Token object of a Tamzel debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT TmzSecureToken : public SecureTokenData<TmzSecureTokenManifestExtension, TmzSecureTokenPayload>
{
};

#endif // TMZSECURETOKEN_H
