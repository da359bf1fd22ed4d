#ifndef SAMPLETOKEN_H
#define SAMPLETOKEN_H

#include <QString>

class QStandardItemModel;

/**
 * One sample token of the demo host, read from a sample file.
 *
 * A sample file holds the token tree as the host would build it: nested
 * <n> elements, each a row with its field name, its value cell text and
 * the item data roles the host sets (vis, mode, subgroup, itemName, size,
 * packedIndex, packedName, packedSize).
 */
struct SampleToken {
    QString name;  ///< file base name, also the screenshot's name
    QString label; ///< shown in the sample list
    int kind = 0;
    QString fileName;
    QString platformName;
    QString title;
    QString filter;

    /** Reads @p path; returns false with @p error set when it cannot. */
    bool read(const QString& path, QString* error);
    /** A new model of the token tree, owned by the caller. */
    QStandardItemModel* createModel() const;

private:
    QString m_path;
};

#endif // SAMPLETOKEN_H
