#include "DebugSamples.h"

#include "SvkSecureToken.h"
#include "TmzSecureToken.h"

#include <cstddef>

namespace {

struct SampleKnob
{
    const char* name;
    quint32 id;
    quint32 value;
    bool activated;
};

// Knob names and identifiers as the family's knob values catalogue in the
// samples folder lists them, so that "Edit..." offers their values.
const SampleKnob kSorvikKnobs[] = {
    {"Orvex Unlock", 0x6E2D0001, 0x1, true},
    {"QEL Elements", 0x6E2D0051, 0x0000000A, true},
    {"Disable BIOS Secure Boot", 0x6E2D0030, 0x0, false},
};

const SampleKnob kTamzelKnobs[] = {
    {"Orvex Unlock", 0x6E2D0001, 0x1, true},
    {"Ravelock", 0x6E2D0030, 0x2, false},
    {"OEM Bios debug", 0x6E2D0051, 0x0, true},
};

template <typename Token, typename PartId, typename Knob, size_t KnobCount>
std::unique_ptr<Token> makeToken(quint32 tokenType, const SampleKnob (&knobs)[KnobCount])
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
    for (const SampleKnob& sample : knobs) {
        auto* knob = new Knob;
        knob->knobName = QString::fromLatin1(sample.name);
        SecureTokenBytes::fromNumber(sample.id, knob->knobId);
        SecureTokenBytes::fromNumber(sample.value, knob->knobData);
        knob->activated = sample.activated;
        token->payload->addKnob(knob);
    }
    return token;
}

} // namespace

namespace DebugSamples {

std::unique_ptr<SvkSecureToken> sorvikToken()
{
    return makeToken<SvkSecureToken, SvkSecureTokenManifestExtensionPartId, SvkSecureTokenPayloadKnob>(
        1, kSorvikKnobs);
}

std::unique_ptr<TmzSecureToken> tamzelToken()
{
    return makeToken<TmzSecureToken, TmzSecureTokenManifestExtensionPartId, TmzSecureTokenPayloadKnob>(
        2, kTamzelKnobs);
}

} // namespace DebugSamples
