#include "DebugSamples.h"

#include "SvkSecureToken.h"
#include "TmzSecureToken.h"

namespace {

template <typename Token, typename PartId, typename Knob>
std::unique_ptr<Token> makeToken(quint32 tokenType, const char* knobName)
{
    auto token = std::make_unique<Token>();
    token->manifestExtension->tokenType = tokenType;
    token->manifestExtension->extensionFlags = 0x3;
    token->manifestExtension->expiration = 720;
    token->manifestExtension->manufacturingLot = 4711;
    for (unsigned char n = 1; n <= 2; ++n) {
        auto* partId = new PartId;
        unsigned char id[SecureTokenPartIdData::PartIdSize];
        for (unsigned char i = 0; i < sizeof id; ++i)
            id[i] = static_cast<unsigned char>(n * 16 + i);
        partId->setPartId(id, sizeof id);
        SecureTokenBytes::fromNumber(n, partId->nonce);
        SecureTokenBytes::fromNumber(1700000000u, partId->timeBase);
        token->manifestExtension->addPartId(partId);
    }
    for (quint32 n = 0; n < 3; ++n) {
        auto* knob = new Knob;
        knob->knobName = QStringLiteral("%1 %2").arg(QString::fromLatin1(knobName)).arg(n);
        SecureTokenBytes::fromNumber(0x100 + n, knob->knobId);
        SecureTokenBytes::fromNumber(n * 7, knob->knobData);
        knob->activated = n != 1;
        token->payload->addKnob(knob);
    }
    return token;
}

} // namespace

namespace DebugSamples {

std::unique_ptr<SvkSecureToken> sorvikToken()
{
    return makeToken<SvkSecureToken, SvkSecureTokenManifestExtensionPartId, SvkSecureTokenPayloadKnob>(
        1, "Sorvik debug knob");
}

std::unique_ptr<TmzSecureToken> tamzelToken()
{
    return makeToken<TmzSecureToken, TmzSecureTokenManifestExtensionPartId, TmzSecureTokenPayloadKnob>(
        2, "Tamzel debug knob");
}

} // namespace DebugSamples
