#ifndef SVKDEBUGTOKENPARTIDWIDGET_H
#define SVKDEBUGTOKENPARTIDWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class SvkSecureTokenManifestExtensionPartId;
class Ui_SvkDebugTokenPartIdWidget;
template <typename PartId>
class DebugPartIdPageCore;

/**
 * Page of one part ID of a Sorvik debug token: the part ID, the nonce and
 * the time base. The nonce and the time base can be shown in "Hexa" or
 * "Decimal"; the fields reach the part-ID object only on saveToPartId() or
 * getPartId(). The part-ID object stays the host's.
 */
class TAVRIN_EXPORT SvkDebugTokenPartIdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenPartIdWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenPartIdWidget() override;

    /** Holds @p p_pkPartId (null allowed) and, when it is one, shows it. */
    void setPartId(SvkSecureTokenManifestExtensionPartId* p_pkPartId);
    /** Shows the held object's fields as hexadecimal texts. */
    void loadUiFromPartId();
    /** The same as loadUiFromPartId(). */
    void updatePartIdUi();
    /** Writes the three fields into the held object. */
    void saveToPartId();
    /** Runs saveToPartId(), then returns the held object (null when none is held). */
    SvkSecureTokenManifestExtensionPartId* getPartId();

    /**
     * Turns @p p_sText into format @p p_nFormat (0 hexadecimal, 1 decimal) of
     * a field of @p p_nSize bytes, in place. Returns false, leaving the text
     * as it was, when it is empty or no number of the other format.
     */
    bool convertValue(int p_nFormat, int p_nSize, QString& p_sText);

public slots:
    void convertPartId(int p_nIndex);
    void convertNonce(int p_nIndex);
    void convertTimeBase(int p_nIndex);

private:
    Ui_SvkDebugTokenPartIdWidget* ui;
    std::unique_ptr<DebugPartIdPageCore<SvkSecureTokenManifestExtensionPartId>> m_core;
};

#endif // SVKDEBUGTOKENPARTIDWIDGET_H
