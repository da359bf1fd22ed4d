#ifndef DEBUGMANIFESTEXTENSIONEDITORCORE_H
#define DEBUGMANIFESTEXTENSIONEDITORCORE_H

#include "BitFlagsDialog.h"
#include "DebugManifestExtensionForm.h"
#include "DebugObjectHolder.h"
#include "TabBatch.h"

#include <QList>
#include <QSet>
#include <QTabWidget>

#include <memory>
#include <vector>

/*
 * What the manifest extension editors of both debug families do with their
 * manifest extension: show its numbers and one part-ID page per part ID,
 * change its part-ID list at once when a tab is added or closed, and write
 * the form back into it on save, the part IDs in visible tab order.
 *
 * The manifest extension and its part IDs stay the host's. A part ID added
 * while no manifest extension is held belongs to no token; the editor keeps
 * it and deletes it with itself.
 */
template <typename ManifestExtension, typename PartId, typename PartIdPage, typename FlagsDialog>
class DebugManifestExtensionEditorCore
{
public:
    template <typename Ui>
    DebugManifestExtensionEditorCore(QWidget* p_pkEditor, Ui* p_pkUi)
        : m_editor(p_pkEditor)
        , m_form(p_pkEditor, p_pkUi)
    {
        m_form.setUp();
    }

    void setManifestExtension(ManifestExtension* p_pkManifestExtension)
    {
        m_manifestExtension.set(p_pkManifestExtension);
        load();
    }

    ManifestExtension* manifestExtension() const { return m_manifestExtension.get(); }

    void load()
    {
        ManifestExtension* extension = m_manifestExtension.get();
        if (extension == nullptr) {
            m_form.removeAllTabs();
            return;
        }
        m_form.show({extension->extensionFlags, extension->expiration, extension->tokenType,
                     extension->manufacturingLot});
        m_form.removeAllTabs();
        // One tab per part ID: a part ID listed twice would otherwise have
        // two forms, and the later one's save would undo an edit in the other.
        const QList<PartId*> partIds = extension->partIds;
        QSet<PartId*> shown;
        // One batch, which leaves the last tab current as adding each did.
        TabBatch batch(m_form.tabs(), TabBatch::LastCurrent);
        for (PartId* partId : partIds) {
            if (partId != nullptr && !shown.contains(partId)) {
                shown.insert(partId);
                m_form.addTab(newPage(partId), &batch);
            }
        }
    }

    void save()
    {
        ManifestExtension* extension = m_manifestExtension.get();
        if (extension == nullptr)
            return;
        DebugManifestExtensionForm::Values values = {extension->extensionFlags, extension->expiration,
                                                     extension->tokenType, extension->manufacturingLot};
        m_form.save(values);
        extension->extensionFlags = values.flags;
        extension->expiration = values.expiration;
        extension->tokenType = values.type;
        extension->manufacturingLot = values.lot;

        extension->clearPartIds();
        QTabWidget* tabs = m_form.tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            auto* page = qobject_cast<PartIdPage*>(tabs->widget(i));
            if (page == nullptr)
                break;
            if (PartId* partId = page->getPartId())
                extension->addPartId(partId);
        }
    }

    void addPartIdToUi(PartId* p_pkPartId) { m_form.addTab(newPage(p_pkPartId)); }

    void addPartIdToObject(PartId* p_pkPartId)
    {
        if (ManifestExtension* extension = m_manifestExtension.get())
            extension->addPartId(p_pkPartId);
    }

    void addNewPartId()
    {
        auto* partId = new PartId;
        addPartIdToUi(partId);
        if (ManifestExtension* extension = m_manifestExtension.get())
            extension->addPartId(partId);
        else
            m_unheldPartIds.emplace_back(partId);
    }

    void closeTab(int p_nIndex)
    {
        QWidget* page = m_form.takeTabOnConfirmation(p_nIndex);
        if (page == nullptr)
            return;
        if (auto* partIdPage = qobject_cast<PartIdPage*>(page)) {
            PartId* partId = partIdPage->getPartId();
            ManifestExtension* extension = m_manifestExtension.get();
            if (extension != nullptr && partId != nullptr)
                extension->removePartId(partId);
        }
        delete page;
    }

    void updatePartIdUi(int p_nIndex)
    {
        if (PartIdPage* page = pageAt(p_nIndex))
            page->updatePartIdUi();
    }

    void updatePartIdsUi()
    {
        for (int i = 0; i < m_form.tabs()->count(); ++i) {
            PartIdPage* page = pageAt(i);
            if (page == nullptr)
                break;
            page->updatePartIdUi();
        }
    }

    QTabWidget* tabs() const { return m_form.tabs(); }
    int currentIndex() const { return m_form.tabs()->currentIndex(); }
    PartIdPage* currentPage() const { return qobject_cast<PartIdPage*>(m_form.tabs()->currentWidget()); }

    void editFlags()
    {
        const std::optional<int> flags =
            BitFlagsDialog::run<FlagsDialog>(m_editor, QString::number(m_form.flagsForDialog()));
        if (flags)
            m_form.setFlagsFromDialog(*flags);
    }

private:
    static PartIdPage* newPage(PartId* p_pkPartId)
    {
        auto* page = new PartIdPage;
        page->setPartId(p_pkPartId);
        return page;
    }

    PartIdPage* pageAt(int p_nIndex) const { return qobject_cast<PartIdPage*>(m_form.tabs()->widget(p_nIndex)); }

    QWidget* m_editor;
    DebugObjectHolder<ManifestExtension> m_manifestExtension;
    DebugManifestExtensionForm m_form;
    std::vector<std::unique_ptr<PartId>> m_unheldPartIds;
};

#endif // DEBUGMANIFESTEXTENSIONEDITORCORE_H
