#ifndef SVKSECURETOKENMANIFESTEXTENSION_H
#define SVKSECURETOKENMANIFESTEXTENSION_H

#include "SecureTokenObjects.h"
#include "SvkSecureTokenManifestExtensionPartId.h"

/** Manifest extension object of a Sorvik debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT SvkSecureTokenManifestExtension : public SecureTokenManifestExtensionData<SvkSecureTokenManifestExtensionPartId>
{
};

#endif // SVKSECURETOKENMANIFESTEXTENSION_H
