#ifndef SVKDEBUGTOKENPAYLOADWIDGET_H
#define SVKDEBUGTOKENPAYLOADWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class SvkSecureTokenPayload;
class SvkDebugTokenKnobEditor;
class Ui_SvkDebugTokenPayloadWidget;
template <typename Payload, typename KnobPage>
class DebugPayloadEditorCore;

/** Editor of the payload (the debug knobs, one tab each) of a Sorvik debug token. */
class TAVRIN_AUTOTEST_EXPORT SvkDebugTokenPayloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenPayloadWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenPayloadWidget() override;

    /** Shows @p payload (the host's; null shows nothing), one tab per knob. */
    void setPayload(SvkSecureTokenPayload* payload);
    /** Rebuilds the knob tabs from the payload held. */
    void loadUiFromToken();
    /** Hands every knob tab back to the payload, in tab order, and writes the knob count. */
    void saveToToken();
    /** The payload held, with the knob tabs written into it. */
    SvkSecureTokenPayload* getPayload();

private:
    Ui_SvkDebugTokenPayloadWidget* ui;
    std::unique_ptr<DebugPayloadEditorCore<SvkSecureTokenPayload, SvkDebugTokenKnobEditor>> m_core;
};

#endif
