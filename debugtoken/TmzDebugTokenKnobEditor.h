#ifndef TMZDEBUGTOKENKNOBEDITOR_H
#define TMZDEBUGTOKENKNOBEDITOR_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class TmzSecureTokenPayloadKnob;
class TmzDebugTokenKnobValuesEditor;
class Ui_TmzDebugTokenKnobEditor;
template <typename Knob, typename Form, typename ValuesPicker>
class DebugKnobEditorCore;

/**
 * Page of one knob of a Tamzel debug token: its activation, identifier
 * and value, the value chosen from the knob values catalogue with "Edit...".
 * The knob stays the host's; only getKnob/saveToKnob write into it.
 */
class TAVRIN_AUTOTEST_EXPORT TmzDebugTokenKnobEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TmzDebugTokenKnobEditor(QWidget* parent = nullptr);
    ~TmzDebugTokenKnobEditor() override;

    /** Holds @p p_pkKnob (null allowed) and, when there is one, shows it. */
    void setKnob(TmzSecureTokenPayloadKnob* p_pkKnob);
    /** Shows the knob held again. */
    void loadUiFromKnob();
    /** Writes the activation and the value into the knob held. */
    void saveToKnob();
    /** As saveToKnob(), then returns the knob held (null after setKnob(nullptr)). */
    TmzSecureTokenPayloadKnob* getKnob();

private slots:
    void on_pushButton_EditValue_clicked();

private:
    Ui_TmzDebugTokenKnobEditor* ui;
    std::unique_ptr<DebugKnobEditorCore<TmzSecureTokenPayloadKnob, Ui_TmzDebugTokenKnobEditor, TmzDebugTokenKnobValuesEditor>> m_core;
};

#endif // TMZDEBUGTOKENKNOBEDITOR_H
