#ifndef KNOBVALUECHOICES_H
#define KNOBVALUECHOICES_H

#include "tavrin_export.h"

#include <QString>
#include <QStringList>

class QWidget;

/**
 * The value buttons of the knob value pickers of both families: one radio
 * button per value a catalogue offers for a knob.
 */
namespace KnobValueChoices {

/**
 * Whether the knob value texts @p p_sFirst and @p p_sSecond stand for the
 * same value: the same text, or the same number read as the hexadecimal
 * digits they are (so "05" matches "5", and "1a" is not 0). A text that does
 * not read as a hexadecimal number matches only itself.
 */
TAVRIN_AUTOTEST_EXPORT bool sameValue(const QString& p_sFirst, const QString& p_sSecond);

/**
 * Puts one radio button per entry into @p p_pkContainer, labelled
 * "<value> - <name>", with the value as its "value" property and the
 * description as its tooltip. The first button whose value matches
 * @p p_sCurrent starts checked; none other does. Lists of unequal length
 * add nothing.
 */
void fill(QWidget* p_pkContainer, const QString& p_sCurrent, const QStringList& p_kValues,
          const QStringList& p_kNames, const QStringList& p_kDescriptions);

/** The value of the checked button of @p p_pkContainer; @p p_sFallback when none is checked. */
QString checkedValue(const QWidget* p_pkContainer, const QString& p_sFallback);

} // namespace KnobValueChoices

#endif // KNOBVALUECHOICES_H
