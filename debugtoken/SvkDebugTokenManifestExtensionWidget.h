#ifndef SVKDEBUGTOKENMANIFESTEXTENSIONWIDGET_H
#define SVKDEBUGTOKENMANIFESTEXTENSIONWIDGET_H

#include "tavrin_export.h"

#include <QWidget>

#include <memory>

class QTabWidget;
class SvkDebugTokenManifestExtensionFlagsEditor;
class SvkDebugTokenPartIdWidget;
class SvkSecureTokenManifestExtension;
class SvkSecureTokenManifestExtensionPartId;
class Ui_SvkDebugTokenManifestExtensionWidget;
template <typename ManifestExtension, typename PartId, typename PartIdPage, typename FlagsDialog>
class DebugManifestExtensionEditorCore;

/**
 * Editor of the manifest extension of a Sorvik debug token: the flags, the
 * expiration, the type, the manufacturing lot and one tab per part ID.
 * Adding or closing a part-ID tab changes the manifest extension's part-ID
 * list at once; the fields reach the object on saveToToken() or
 * getManifestExtension(). The manifest extension and its part IDs stay the
 * host's.
 */
class TAVRIN_EXPORT SvkDebugTokenManifestExtensionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvkDebugTokenManifestExtensionWidget(QWidget* parent = nullptr);
    ~SvkDebugTokenManifestExtensionWidget() override;

    /** Holds @p p_pkManifestExtension (the host's; null shows no tab) and shows it. */
    void setManifestExtension(SvkSecureTokenManifestExtension* p_pkManifestExtension);
    /** The manifest extension held, with the form written into it. */
    SvkSecureTokenManifestExtension* getManifestExtension();
    /** Shows the held manifest extension in the form. */
    void loadUiFromToken();
    /** Writes the form into the held manifest extension, the part IDs in tab order. */
    void saveToToken();

    /** Adds a tab for @p p_pkPartId and makes it current; the part-ID list is not touched. */
    void addPartIdToUi(SvkSecureTokenManifestExtensionPartId* p_pkPartId);
    /** Appends @p p_pkPartId to the held manifest extension's list; the tabs are not touched. */
    void addPartIdToObject(SvkSecureTokenManifestExtensionPartId* p_pkPartId);

    /** The page of the current tab shows its part ID again. */
    void updateTokenPartIdUi();
    /** The page of the tab at @p p_nIndex shows its part ID again. */
    void updateTokenPartIdUi(int p_nIndex);
    /** Every page, in tab order, shows its part ID again. */
    void updateTokenPartIdsUi();

    QTabWidget* getPartIdTabWidget();
    /** Index of the current part-ID tab, -1 when there is none. */
    int getCurrentPartIdIndex();
    /** Page of the current part-ID tab, null when there is none. */
    SvkDebugTokenPartIdWidget* getCurrentPartIdWidget();

public slots:
    /** Asks, then removes the tab at @p index and takes its part ID out of the list. */
    void closeTab(int index);
    void on_pushButton_EditFlags_clicked();
    void on_pushButton_AddPartId_clicked();

private:
    Ui_SvkDebugTokenManifestExtensionWidget* ui;
    std::unique_ptr<DebugManifestExtensionEditorCore<SvkSecureTokenManifestExtension, SvkSecureTokenManifestExtensionPartId,
                                                     SvkDebugTokenPartIdWidget, SvkDebugTokenManifestExtensionFlagsEditor>>
        m_core;
};

#endif // SVKDEBUGTOKENMANIFESTEXTENSIONWIDGET_H
