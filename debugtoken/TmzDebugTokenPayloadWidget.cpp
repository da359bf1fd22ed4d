#include "TmzDebugTokenPayloadWidget.h"

#include "DebugObjectHolder.h"

#include "TmzSecureTokenPayload.h"

TmzDebugTokenPayloadWidget::TmzDebugTokenPayloadWidget(QWidget* parent)
    : QWidget(parent)
    , m_payload(new DebugObjectHolder<TmzSecureTokenPayload>)
{
    setObjectName(QStringLiteral("TmzDebugTokenPayloadWidget"));
}

TmzDebugTokenPayloadWidget::~TmzDebugTokenPayloadWidget() = default;

void TmzDebugTokenPayloadWidget::setPayload(TmzSecureTokenPayload* payload)
{
    m_payload->set(payload);
}

TmzSecureTokenPayload* TmzDebugTokenPayloadWidget::getPayload()
{
    return m_payload->get();
}
