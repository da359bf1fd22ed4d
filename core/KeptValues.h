#ifndef KEPTVALUES_H
#define KEPTVALUES_H

#include <QHash>
#include <QVariant>

class QObject;

/**
 * Stored values that an editor's field could not show faithfully (cut by a
 * mask, shown as zeros, clamped by a spin box, ...), kept per field
 * together with what the field showed after loading. While the field still
 * shows that, the user has not touched it and the stored value is what goes
 * back into the token; once the user edits it, the field's own value does.
 */
class KeptValues
{
public:
    /** Forgets every kept value. */
    void clear() { m_values.clear(); }

    /**
     * Records what @p field shows (@p shown) for the stored value @p stored.
     * With @p faithful true the field holds the stored value whole, and
     * nothing needs keeping.
     */
    void record(const QObject* field, const QVariant& stored, const QVariant& shown, bool faithful)
    {
        if (faithful)
            m_values.remove(field);
        else
            m_values.insert(field, {stored, shown});
    }

    /** Whether @p field holds a kept value and still shows what it showed after loading. */
    bool untouched(const QObject* field, const QVariant& shown) const
    {
        const auto kept = m_values.constFind(field);
        return kept != m_values.constEnd() && kept->shown == shown;
    }

    /** The value to write for @p field: the kept one while untouched, else @p fromField. */
    QVariant toSave(const QObject* field, const QVariant& shown, const QVariant& fromField) const
    {
        return untouched(field, shown) ? m_values.value(field).stored : fromField;
    }

private:
    struct Kept {
        QVariant stored;
        QVariant shown;
    };
    QHash<const QObject*, Kept> m_values;
};

#endif // KEPTVALUES_H
