#ifndef DEBUGSAMPLES_H
#define DEBUGSAMPLES_H

#include <memory>

class SvkSecureToken;
class TmzSecureToken;

/** Debug token objects with some content, as the host would read them from a file. */
namespace DebugSamples {
std::unique_ptr<SvkSecureToken> sorvikToken();
std::unique_ptr<TmzSecureToken> tamzelToken();
} // namespace DebugSamples

#endif // DEBUGSAMPLES_H
