#include "SvkDebugTokenPayloadWidget.h"

#include "DebugObjectHolder.h"

#include "SvkSecureTokenPayload.h"

SvkDebugTokenPayloadWidget::SvkDebugTokenPayloadWidget(QWidget* parent)
    : QWidget(parent)
    , m_payload(new DebugObjectHolder<SvkSecureTokenPayload>)
{
    setObjectName(QStringLiteral("SvkDebugTokenPayloadWidget"));
}

SvkDebugTokenPayloadWidget::~SvkDebugTokenPayloadWidget() = default;

void SvkDebugTokenPayloadWidget::setPayload(SvkSecureTokenPayload* payload)
{
    m_payload->set(payload);
}

SvkSecureTokenPayload* SvkDebugTokenPayloadWidget::getPayload()
{
    return m_payload->get();
}
