#ifndef DEBUGTOKENEDITORCORE_H
#define DEBUGTOKENEDITORCORE_H

#include "TabBatch.h"

#include <QWidget>

/*
 * What the debug token editors of both families do with their token: it is
 * handed to the manifest extension editor first, then to the payload
 * editor, and saved in the same order. The token stays the host's.
 */
template <typename Token, typename ManifestExtensionWidget, typename PayloadWidget>
class DebugTokenEditorCore
{
public:
    DebugTokenEditorCore(ManifestExtensionWidget* manifestExtension, PayloadWidget* payload)
        : m_manifestExtension(manifestExtension)
        , m_payload(payload)
    {
    }

    void setToken(Token* token)
    {
        m_token = token;
        load();
    }

    void load()
    {
        if (m_manifestExtension == nullptr || m_payload == nullptr)
            return;
        // The focus in a knob page moves on through the part-ID tabs when
        // the knob tabs go: those stay shown then.
        const QWidget* editor = m_manifestExtension;
        while (editor->parentWidget() != nullptr && !editor->isAncestorOf(m_payload))
            editor = editor->parentWidget();
        const TabBatch::LoadScope scope(editor);
        m_manifestExtension->setManifestExtension(m_token != nullptr ? m_token->manifestExtension : nullptr);
        m_payload->setPayload(m_token != nullptr ? m_token->payload : nullptr);
    }

    void save()
    {
        if (m_token == nullptr || m_manifestExtension == nullptr || m_payload == nullptr)
            return;
        m_token->manifestExtension = m_manifestExtension->getManifestExtension();
        m_token->payload = m_payload->getPayload();
    }

    Token* token() const { return m_token; }

private:
    Token* m_token = nullptr;
    ManifestExtensionWidget* m_manifestExtension;
    PayloadWidget* m_payload;
};

#endif // DEBUGTOKENEDITORCORE_H
