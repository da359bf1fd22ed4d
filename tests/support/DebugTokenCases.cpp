#include "DebugTokenCases.h"

#include "DebugFamilies.h"
#include "DebugTokenSnapshot.h"
#include "ModalDriver.h"

#include <QCoreApplication>
#include <QSet>
#include <QTabWidget>

#include <cstring>
#include <memory>

namespace DebugTokenCases {
namespace {

// Three part IDs and four knobs with bytes of every kind, names with quotes,
// both activations, and a knob count that agrees with the list.
template <typename Family>
std::unique_ptr<typename Family::Token> fullToken()
{
    auto token = std::make_unique<typename Family::Token>();
    auto* extension = token->manifestExtension;
    extension->tokenType = 0xFFFFFFFFu;
    extension->extensionFlags = 0x80000081u;
    extension->expiration = -5;
    extension->manufacturingLot = 4000000000u;
    const quint32 numbers[3] = {0u, 0xFFFFFFFFu, 0x80000001u};
    for (int n = 0; n < 3; ++n) {
        auto* partId = new typename Family::PartId;
        for (int i = 0; i < SecureTokenPartIdData::PartIdSize; ++i)
            partId->partId[i] = static_cast<unsigned char>(n == 0 ? 0 : n == 1 ? 0xFF : 0x11 * i + 3);
        SecureTokenBytes::fromNumber(numbers[n], partId->nonce);
        SecureTokenBytes::fromNumber(numbers[(n + 1) % 3], partId->timeBase);
        extension->addPartId(partId);
    }
    const char* const names[4] = {"Orvex \"Unlock\"", "QEL Elements", "it's 'quoted'", ""};
    const quint32 values[4] = {0u, 0xFFFFFFFFu, 0x0000000Au, 0x80000000u};
    for (int n = 0; n < 4; ++n) {
        auto* knob = new typename Family::Knob;
        knob->knobName = QString::fromLatin1(names[n]);
        SecureTokenBytes::fromNumber(0x6E2D0001u + 0x01010101u * static_cast<quint32>(n), knob->knobId);
        SecureTokenBytes::fromNumber(values[n], knob->knobData);
        knob->activated = n % 2 == 0;
        token->payload->addKnob(knob);
    }
    return token;
}

template <typename Token>
void spoil(Token* p_pkToken, Spoil p_eSpoil)
{
    auto* extension = p_pkToken->manifestExtension;
    auto* payload = p_pkToken->payload;
    switch (p_eSpoil) {
    case Spoil::None:
        break;
    case Spoil::NullManifestExtension:
        delete extension;
        p_pkToken->manifestExtension = nullptr;
        break;
    case Spoil::NullPayload:
        delete payload;
        p_pkToken->payload = nullptr;
        break;
    case Spoil::NullPartId:
        extension->partIds.insert(1, nullptr);
        break;
    case Spoil::DuplicatePartId:
        extension->partIds.append(extension->partIds.first());
        break;
    case Spoil::NoPartIds:
        extension->clearPartIds();
        break;
    case Spoil::NullKnob:
        payload->knobList.insert(1, nullptr);
        payload->knobCount = static_cast<quint32>(payload->knobList.size());
        break;
    case Spoil::DuplicateKnob:
        payload->knobList.append(payload->knobList.at(1));
        payload->knobCount = static_cast<quint32>(payload->knobList.size());
        break;
    case Spoil::NoKnobs:
        qDeleteAll(payload->knobList);
        payload->knobList.clear();
        payload->knobCount = 0;
        break;
    case Spoil::KnobCountAbove:
        payload->knobCount = 9;
        break;
    case Spoil::KnobCountBelow:
        payload->knobCount = 1;
        break;
    }
}

int tabCount(const QWidget* p_pkEditor, const char* p_pName)
{
    const auto* tabs = p_pkEditor->findChild<QTabWidget*>(QString::fromLatin1(p_pName));
    return tabs != nullptr ? tabs->count() : -1;
}

template <typename Payload>
bool eachKnobOnce(const Payload* p_pkPayload)
{
    if (p_pkPayload == nullptr)
        return true;
    QSet<const void*> handed;
    for (auto* knob : p_pkPayload->updatedKnobs) {
        if (knob == nullptr || handed.contains(knob) || !p_pkPayload->knobList.contains(knob))
            return false;
        handed.insert(knob);
    }
    return true;
}

template <typename Family>
Outcome run(Spoil p_eSpoil)
{
    std::unique_ptr<typename Family::Token> token = fullToken<Family>();
    spoil(token.get(), p_eSpoil);
    const DebugTokenSnapshot before(token.get());

    Outcome outcome;
    ModalDriver driver;
    std::unique_ptr<typename Family::TokenEditor> editor(Family::open(token.get()));
    QCoreApplication::processEvents();
    outcome.partIdTabs = tabCount(editor.get(), "tabWidget_PartIds");
    outcome.knobTabs = tabCount(editor.get(), "tabWidget_Knobs");
    outcome.tokenReturned = editor->getToken(true) == token.get();
    const DebugTokenSnapshot saved(token.get());
    outcome.changed = before.changedMembers(saved);
    outcome.changes = before.diff(saved);
    outcome.knobsHandedOnce = eachKnobOnce(token->payload);
    outcome.knobCount = token->payload != nullptr ? token->payload->knobCount : 0;
    editor.reset();
    QCoreApplication::processEvents();
    outcome.unexpectedModals = driver.unexpected();
    // Reads every object the token reaches: one the editor freed fails here.
    outcome.changedByDelete = saved.changedMembers(DebugTokenSnapshot(token.get()));

    // The host frees its token now; its payload deletes each knob once.
    if (auto* payload = token->payload) {
        QList<typename Family::Knob*> unique;
        for (auto* knob : payload->knobList) {
            if (!unique.contains(knob))
                unique.append(knob);
        }
        payload->knobList = unique;
    }
    token.reset();
    return outcome;
}

} // namespace

Outcome openAndSave(const QString& p_sFamily, Spoil p_eSpoil)
{
    Outcome outcome;
    DebugFamilies::withFamily(p_sFamily, [&](auto family) { outcome = run<decltype(family)>(p_eSpoil); });
    return outcome;
}

} // namespace DebugTokenCases
