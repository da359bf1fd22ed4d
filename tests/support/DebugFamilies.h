#ifndef DEBUGFAMILIES_H
#define DEBUGFAMILIES_H

#include "SvkDebugTokenKnobEditor.h"
#include "SvkDebugTokenManifestExtensionFlagsEditor.h"
#include "SvkDebugTokenManifestExtensionWidget.h"
#include "SvkDebugTokenPartIdWidget.h"
#include "SvkSecureTokenManifestExtension.h"
#include "TmzDebugTokenKnobEditor.h"
#include "TmzDebugTokenManifestExtensionFlagsEditor.h"
#include "TmzDebugTokenManifestExtensionWidget.h"
#include "TmzDebugTokenPartIdWidget.h"
#include "TmzSecureTokenManifestExtension.h"
#include "WidgetProbes.h"

#include "SvkDebugTokenPayloadWidget.h"
#include "SvkDebugTokenWidget.h"
#include "SvkSecureToken.h"
#include "Tavrin.h"
#include "TmzDebugTokenPayloadWidget.h"
#include "TmzDebugTokenWidget.h"
#include "TmzSecureToken.h"

#include <QLineEdit>
#include <QString>

#include <memory>

/*
 * The classes of each debug platform family, so that one test body runs
 * over both: withFamily("Svk", [](auto family) { typename
 * decltype(family)::Page page; ... }).
 */
namespace DebugFamilies {

struct Svk
{
    using Editor = SvkDebugTokenManifestExtensionWidget;
    using Extension = SvkSecureTokenManifestExtension;
    using PartId = SvkSecureTokenManifestExtensionPartId;
    using Page = SvkDebugTokenPartIdWidget;
    using Dialog = SvkDebugTokenManifestExtensionFlagsEditor;
    using Token = SvkSecureToken;
    using Knob = SvkSecureTokenPayloadKnob;
    using KnobPage = SvkDebugTokenKnobEditor;
    using TokenEditor = SvkDebugTokenWidget;
    using Payload = SvkSecureTokenPayload;
    using PayloadEditor = SvkDebugTokenPayloadWidget;
    /** The host's way to open the token. */
    static TokenEditor* open(Token* p_pkToken)
    {
        return Tavrin::createSorvikTokenWidget(p_pkToken, QStringLiteral("svk.bin"), QStringLiteral("SVK_1"));
    }
};

struct Tmz
{
    using Editor = TmzDebugTokenManifestExtensionWidget;
    using Extension = TmzSecureTokenManifestExtension;
    using PartId = TmzSecureTokenManifestExtensionPartId;
    using Page = TmzDebugTokenPartIdWidget;
    using Dialog = TmzDebugTokenManifestExtensionFlagsEditor;
    using Token = TmzSecureToken;
    using Knob = TmzSecureTokenPayloadKnob;
    using KnobPage = TmzDebugTokenKnobEditor;
    using TokenEditor = TmzDebugTokenWidget;
    using Payload = TmzSecureTokenPayload;
    using PayloadEditor = TmzDebugTokenPayloadWidget;
    /** The host's way to open the token. */
    static TokenEditor* open(Token* p_pkToken)
    {
        return Tavrin::createTamzelTokenWidget(p_pkToken, QStringLiteral("tmz.bin"), QStringLiteral("TMZ_1"));
    }
};

/** Runs @p p_kTest with the family named by @p p_sFamily: "Svk" or "Tmz". */
template <typename Test>
void withFamily(const QString& p_sFamily, Test&& p_kTest)
{
    if (p_sFamily == QLatin1String("Svk"))
        p_kTest(Svk{});
    else
        p_kTest(Tmz{});
}

/**
 * A token of @p Family with @p p_nPartIds part IDs and @p p_nKnobs knobs,
 * each numbered from 0 into its bytes; knob n is named "Knob && n" (an "&"
 * that a tab title must show as it is) and every other one is activated.
 */
template <typename Family>
std::unique_ptr<typename Family::Token> numberedToken(int p_nPartIds, int p_nKnobs)
{
    auto token = std::make_unique<typename Family::Token>();
    token->manifestExtension->tokenType = 3;
    token->manifestExtension->extensionFlags = 0x81;
    token->manifestExtension->manufacturingLot = 77;
    for (int n = 0; n < p_nPartIds; ++n) {
        auto* partId = new typename Family::PartId;
        for (int i = 0; i < SecureTokenPartIdData::PartIdSize; ++i)
            partId->partId[i] = static_cast<unsigned char>(n + i);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x1001u, partId->nonce);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x2002u, partId->timeBase);
        token->manifestExtension->addPartId(partId);
    }
    for (int n = 0; n < p_nKnobs; ++n) {
        auto* knob = new typename Family::Knob;
        knob->knobName = QStringLiteral("Knob && %1").arg(n);
        SecureTokenBytes::fromNumber(0x6E2D0000u + static_cast<quint32>(n), knob->knobId);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x01010101u, knob->knobData);
        knob->activated = n % 2 == 0;
        token->payload->addKnob(knob);
    }
    return token;
}

/** The line edit "lineEdit_<p_sName>" below @p p_pkWidget, or null. */
inline QLineEdit* lineEdit(const QWidget* p_pkWidget, const QString& p_sName)
{
    return WidgetProbes::field(p_pkWidget, QStringLiteral("lineEdit_") + p_sName);
}

} // namespace DebugFamilies

#endif // DEBUGFAMILIES_H
