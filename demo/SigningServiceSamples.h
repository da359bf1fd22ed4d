#ifndef SIGNINGSERVICESAMPLES_H
#define SIGNINGSERVICESAMPLES_H

#include <QString>

#include <memory>

class AppSettings;
class ZQT_API;

/**
 * What the demo host hands the editors for the signing service: an API
 * object scripted with the user's permissions and public keys #14 to #17,
 * and settings that send key requests to it.
 */
namespace SigningServiceSamples {

/**
 * An API object whose permissions offer three hardwares, one named after
 * @p p_sPlatformName, one granted every content and one not granted key
 * retrieval, with an RSA public key for each key ID 14 to 17 (made once per
 * run).
 */
std::unique_ptr<ZQT_API> createApi(const QString& p_sPlatformName);

/** The user's settings with the key location that asks the service for keys. */
std::unique_ptr<AppSettings> createSettings();

} // namespace SigningServiceSamples

#endif // SIGNINGSERVICESAMPLES_H
