#ifndef SVKSECURETOKENMANIFESTEXTENSIONPARTID_H
#define SVKSECURETOKENMANIFESTEXTENSIONPARTID_H

#include "SecureTokenObjects.h"

/** Part ID object of a Sorvik debug token (see SecureTokenObjects.h). */
class TAVRINHOST_EXPORT SvkSecureTokenManifestExtensionPartId : public SecureTokenPartIdData
{
};

#endif // SVKSECURETOKENMANIFESTEXTENSIONPARTID_H
