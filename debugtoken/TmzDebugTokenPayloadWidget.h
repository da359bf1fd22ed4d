#ifndef TMZDEBUGTOKENPAYLOADWIDGET_H
#define TMZDEBUGTOKENPAYLOADWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class TmzSecureTokenPayload;
class TmzDebugTokenKnobEditor;
class Ui_TmzDebugTokenPayloadWidget;
template <typename Payload, typename KnobPage>
class DebugPayloadEditorCore;

/** Editor of the payload (the debug knobs, one tab each) of a Tamzel debug token. */
class TAVRIN_AUTOTEST_EXPORT TmzDebugTokenPayloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TmzDebugTokenPayloadWidget(QWidget* parent = nullptr);
    ~TmzDebugTokenPayloadWidget() override;

    /** Shows @p payload (the host's; null shows nothing), one tab per knob. */
    void setPayload(TmzSecureTokenPayload* payload);
    /** Rebuilds the knob tabs from the payload held. */
    void loadUiFromToken();
    /** Hands every knob tab back to the payload, in tab order, and writes the knob count. */
    void saveToToken();
    /** The payload held, with the knob tabs written into it. */
    TmzSecureTokenPayload* getPayload();

private:
    Ui_TmzDebugTokenPayloadWidget* ui;
    std::unique_ptr<DebugPayloadEditorCore<TmzSecureTokenPayload, TmzDebugTokenKnobEditor>> m_core;
};

#endif
