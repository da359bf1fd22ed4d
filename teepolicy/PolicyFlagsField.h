#ifndef POLICYFLAGSFIELD_H
#define POLICYFLAGSFIELD_H

#include "tavrin_export.h"

#include <QString>
#include <QVariant>

class KeptValues;
class QLineEdit;

/**
 * A policy-flags value (16 bytes) in a line edit of the TEE policy pages:
 * shown as 32 hexadecimal digits without prefix, written back as "(h)" and
 * the field's text.
 *
 * The field holds a stored value whole when it shows the stored
 * hexadecimal digits unchanged, only filled on the left with zeros to 32;
 * left alone, it then writes its own text back. Any other stored text goes
 * back as it was stored while the user leaves the field alone.
 */
namespace PolicyFlagsField {

/** Which stored texts a page shows, and how. */
enum class Reading {
    /**
     * "(h)" or no prefix, then up to 32 hexadecimal digits, shown in lower
     * case; any other text shows as 32 zeros.
     */
    Digits,
    /**
     * The text after "(h)", whatever it holds and however long it is; a
     * text of another form shows as 32 zeros.
     */
    HexadecimalBody,
};

/** Which stored texts go back as stored while the field is left alone. */
enum class Keep {
    /** Those the field does not hold whole. */
    NotShownWhole,
    /** Also those held whole but not in the page's own notation: 1 to 32 lower-case digits. */
    NotOwnNotation,
};

/**
 * Shows the stored text @p p_sStored in @p p_pkField as @p p_eReading says
 * and returns whether its own text may go back for it (@p p_eKeep).
 */
TAVRIN_AUTOTEST_EXPORT bool show(QLineEdit* p_pkField, const QString& p_sStored, Reading p_eReading,
                                 Keep p_eKeep = Keep::NotShownWhole);

/**
 * Shows @p p_kStored in @p p_pkField and records in @p p_kKept what goes
 * back while the field still shows what it shows now (see toSave()).
 */
TAVRIN_AUTOTEST_EXPORT void load(QLineEdit* p_pkField, const QVariant& p_kStored, KeptValues& p_kKept,
                                 Reading p_eReading, Keep p_eKeep = Keep::NotShownWhole);

/** "(h)" followed by the field's text, also when it is empty. */
TAVRIN_AUTOTEST_EXPORT QString written(const QLineEdit* p_pkField);

/** What a save writes for a field that load() filled: the value kept while left alone, else written(). */
TAVRIN_AUTOTEST_EXPORT QVariant toSave(const QLineEdit* p_pkField, const KeptValues& p_kKept);

} // namespace PolicyFlagsField

#endif // POLICYFLAGSFIELD_H
