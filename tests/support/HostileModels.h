#ifndef HOSTILEMODELS_H
#define HOSTILEMODELS_H

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

class QStandardItemModel;

/**
 * One malformed variant of a fixture token model, for the tests that run
 * an editor against every way its model can be broken: no model at all, a
 * model without items, a top item without a token node, or the fixture
 * with one node or value cell taken out.
 */
struct HostileModel {
    enum Kind { NoModel, EmptyModel, NoTokenNode, WithoutPath };

    QString name;            ///< "no model", "without T/9/8:node" and the like
    Kind kind = WithoutPath;
    int path = -1;           ///< for WithoutPath: index into TokenModelBuilder::paths of the fixture
    bool nodeDropped = true; ///< false when a value cell was taken out, leaving the nodes whole

    /** A fresh model from @p fixture, broken this way; null for NoModel. The caller owns it. */
    QStandardItemModel* make(const std::function<QStandardItemModel*()>& fixture) const;

    /**
     * The variants of @p fixture: first one per kind in @p kinds (other than
     * WithoutPath), then one per node and value cell of the fixture.
     */
    static QList<HostileModel> variants(const std::function<QStandardItemModel*()>& fixture,
                                        const QList<Kind>& kinds);
};

Q_DECLARE_METATYPE(HostileModel)

#endif // HOSTILEMODELS_H
