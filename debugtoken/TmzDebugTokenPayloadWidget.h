#ifndef TMZDEBUGTOKENPAYLOADWIDGET_H
#define TMZDEBUGTOKENPAYLOADWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class TmzSecureTokenPayload;
template <typename T>
class DebugObjectHolder;

/** Editor of the payload (the debug knobs) of a Tamzel debug token. */
class TAVRIN_AUTOTEST_EXPORT TmzDebugTokenPayloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TmzDebugTokenPayloadWidget(QWidget* parent = nullptr);
    ~TmzDebugTokenPayloadWidget() override;

    /** Shows @p payload (the host's; null shows nothing). */
    void setPayload(TmzSecureTokenPayload* payload);
    /** The payload held, with the knob tabs written into it. */
    TmzSecureTokenPayload* getPayload();

private:
    std::unique_ptr<DebugObjectHolder<TmzSecureTokenPayload>> m_payload;
};

#endif
