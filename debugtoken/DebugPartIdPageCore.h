#ifndef DEBUGPARTIDPAGECORE_H
#define DEBUGPARTIDPAGECORE_H

#include "DebugObjectHolder.h"
#include "DebugPartIdForm.h"

#include "Converter.h"

/*
 * What the part-ID pages of both debug families do with their part-ID
 * object: show its three byte fields and write the form back into it. The
 * object is the page's placeholder until setPartId hands it the host's.
 */
template <typename PartId>
class DebugPartIdPageCore
{
public:
    template <typename Ui>
    DebugPartIdPageCore(QWidget* p_pkPage, Ui* p_pkUi)
        : m_form(p_pkPage, p_pkUi)
    {
    }

    DebugPartIdForm& form() { return m_form; }

    void setPartId(PartId* p_pkPartId)
    {
        m_partId.set(p_pkPartId);
        load();
    }

    PartId* partId() const { return m_partId.get(); }

    void load()
    {
        PartId* partId = m_partId.get();
        if (partId == nullptr)
            return;
        m_form.show(Converter::convertByteArrayToHexString(partId->partId, DebugPartIdForm::PartIdSize, false, true, false),
                    Converter::convertByteArrayToHexString(partId->nonce, DebugPartIdForm::NumberSize, false, false, true),
                    Converter::convertByteArrayToHexString(partId->timeBase, DebugPartIdForm::NumberSize, false, false,
                                                           true));
    }

    void save()
    {
        PartId* partId = m_partId.get();
        if (partId == nullptr)
            return;
        m_form.save(DebugPartIdForm::PartIdField,
                    [partId](unsigned char* p_pBytes, int p_nCount) { partId->setPartId(p_pBytes, p_nCount); });
        m_form.save(DebugPartIdForm::NonceField,
                    [partId](unsigned char* p_pBytes, int p_nCount) { partId->setNonce(p_pBytes, p_nCount); });
        m_form.save(DebugPartIdForm::TimeBaseField,
                    [partId](unsigned char* p_pBytes, int p_nCount) { partId->setTimeBase(p_pBytes, p_nCount); });
    }

private:
    DebugObjectHolder<PartId> m_partId;
    DebugPartIdForm m_form;
};

#endif // DEBUGPARTIDPAGECORE_H
