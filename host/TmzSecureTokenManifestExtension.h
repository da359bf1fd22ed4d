#ifndef TMZSECURETOKENMANIFESTEXTENSION_H
#define TMZSECURETOKENMANIFESTEXTENSION_H

#include "SecureTokenObjects.h"
#include "TmzSecureTokenManifestExtensionPartId.h"

/** Manifest extension object of a Tamzel debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT TmzSecureTokenManifestExtension : public SecureTokenManifestExtensionData<TmzSecureTokenManifestExtensionPartId>
{
};

#endif // TMZSECURETOKENMANIFESTEXTENSION_H
