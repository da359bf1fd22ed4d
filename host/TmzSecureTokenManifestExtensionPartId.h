#ifndef TMZSECURETOKENMANIFESTEXTENSIONPARTID_H
#define TMZSECURETOKENMANIFESTEXTENSIONPARTID_H

#include "SecureTokenObjects.h"

/** Part ID object of a Tamzel debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT TmzSecureTokenManifestExtensionPartId : public SecureTokenPartIdData
{
};

#endif // TMZSECURETOKENMANIFESTEXTENSIONPARTID_H
