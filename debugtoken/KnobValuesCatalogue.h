#ifndef KNOBVALUESCATALOGUE_H
#define KNOBVALUESCATALOGUE_H

#include "tavrin_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

/**
 * The knob values catalogue of a debug platform family: an XML file in the
 * host's catalogue folder listing, per knob, the values offered for it.
 *
 *   <knobs>
 *     <knob name="..." id="0x<knob identifier as the ID field shows it>">
 *       <value val="<hexadecimal digits>" name="..." description="..."/>
 *     </knob>
 *   </knobs>
 *
 * The knobs element may stand anywhere in the document. It is read anew on
 * every lookup, so a changed catalogue takes effect at once.
 */
namespace KnobValuesCatalogue {

/** The choices listed for one knob; entry i of each list belongs to the same value. */
struct Choices
{
    QStringList values;
    QStringList names;
    QStringList descriptions;
};

/**
 * Reads the catalogue @p p_sFileName of the catalogue folder into
 * @p p_pkContent. When it cannot be opened (also when no folder is named)
 * shows the "Open file error" warning with @p p_pkParent as parent, logs it
 * and returns false.
 */
TAVRIN_AUTOTEST_EXPORT bool read(QWidget* p_pkParent, const QString& p_sFileName, QByteArray* p_pkContent);

/**
 * The choices that the catalogue text @p p_aContent lists for the knob named
 * @p p_sName whose identifier shows as @p p_sId (without "0x"), in document
 * order, from every matching knob. Both are compared literally, letter case
 * included. A document that is not well-formed lists nothing.
 */
TAVRIN_AUTOTEST_EXPORT Choices lookup(const QByteArray& p_aContent, const QString& p_sName, const QString& p_sId);

} // namespace KnobValuesCatalogue

#endif // KNOBVALUESCATALOGUE_H
