#ifndef SVKDEBUGTOKENPAYLOADWIDGET_H
#define SVKDEBUGTOKENPAYLOADWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class SvkSecureTokenPayload;
template <typename T>
class DebugObjectHolder;

/** Editor of the payload (the debug knobs) of a Sorvik debug token. */
class TAVRIN_AUTOTEST_EXPORT SvkDebugTokenPayloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenPayloadWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenPayloadWidget() override;

    /** Shows @p payload (the host's; null shows nothing). */
    void setPayload(SvkSecureTokenPayload* payload);
    /** The payload held, with the knob tabs written into it. */
    SvkSecureTokenPayload* getPayload();

private:
    std::unique_ptr<DebugObjectHolder<SvkSecureTokenPayload>> m_payload;
};

#endif
