#ifndef SVKDEBUGTOKENKNOBEDITOR_H
#define SVKDEBUGTOKENKNOBEDITOR_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class SvkSecureTokenPayloadKnob;
class SvkDebugTokenKnobValuesEditor;
class Ui_SvkDebugTokenKnobEditor;
template <typename Knob, typename Form, typename ValuesPicker>
class DebugKnobEditorCore;

/**
 * Page of one knob of a Sorvik debug token: its activation, identifier
 * and value, the value chosen from the knob values catalogue with "Edit...".
 * The knob stays the host's; only getKnob/saveToKnob write into it.
 */
class TAVRIN_AUTOTEST_EXPORT SvkDebugTokenKnobEditor : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenKnobEditor(QWidget* parent = nullptr);
    ~SvkDebugTokenKnobEditor() override;

    /** Holds @p p_pkKnob (null allowed) and, when there is one, shows it. */
    void setKnob(SvkSecureTokenPayloadKnob* p_pkKnob);
    /** Shows the knob held again. */
    void loadUiFromKnob();
    /** Writes the activation and the value into the knob held. */
    void saveToKnob();
    /** As saveToKnob(), then returns the knob held (null after setKnob(nullptr)). */
    SvkSecureTokenPayloadKnob* getKnob();

private slots:
    void on_pushButton_EditValue_clicked();

private:
    Ui_SvkDebugTokenKnobEditor* ui;
    std::unique_ptr<DebugKnobEditorCore<SvkSecureTokenPayloadKnob, Ui_SvkDebugTokenKnobEditor, SvkDebugTokenKnobValuesEditor>> m_core;
};

#endif // SVKDEBUGTOKENKNOBEDITOR_H
