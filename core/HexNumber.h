#ifndef HEXNUMBER_H
#define HEXNUMBER_H

#include "tavrin_export.h"

#include <QString>
#include <QtGlobal>

#include <optional>

/**
 * Hexadecimal numbers read from text by one rule, the one the host's
 * converter reads hexadecimal text by: blanks anywhere are dropped, then one
 * leading "0x" or "0X"; what is left must be digits of either case, at least
 * one, without a sign. Leading zeros do not count against the size: a
 * number beyond 32 bits is no number.
 */
namespace HexNumber {

/** The digits of @p p_sText by that rule (blanks and the prefix dropped), or nothing. */
TAVRIN_AUTOTEST_EXPORT std::optional<QString> digits(const QString& p_sText);

/** @p p_sText as a number of at most 32 bits, or nothing. */
TAVRIN_AUTOTEST_EXPORT std::optional<quint32> read(const QString& p_sText);

} // namespace HexNumber

#endif // HEXNUMBER_H
