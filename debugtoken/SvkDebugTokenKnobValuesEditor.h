#ifndef SVKDEBUGTOKENKNOBVALUESEDITOR_H
#define SVKDEBUGTOKENKNOBVALUESEDITOR_H

#include "tavrin_export.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class Ui_SvkDebugTokenKnobValuesEditor;

/**
 * Dialog choosing one of the values the knob values catalogue lists for a
 * knob. Init() fills it; once accepted, selectedValue holds the chosen value
 * text as the catalogue gives it (the current value when nothing is chosen).
 */
class TAVRIN_AUTOTEST_EXPORT SvkDebugTokenKnobValuesEditor : public QDialog
{
    Q_OBJECT

public:
    explicit SvkDebugTokenKnobValuesEditor(QWidget* parent = nullptr);
    ~SvkDebugTokenKnobValuesEditor() override;

    /** Offers the values (with their names and descriptions), the one matching @p p_sCurrent checked. */
    void Init(const QString& p_sCurrent, const QStringList& p_kValues, const QStringList& p_kNames,
              const QStringList& p_kDescriptions);

    QString selectedValue;

private slots:
    void on_buttonBox_accepted();

private:
    Ui_SvkDebugTokenKnobValuesEditor* ui;
};

#endif // SVKDEBUGTOKENKNOBVALUESEDITOR_H
