#include "DebugManifestExtensionForm.h"

#include "DebugFieldText.h"
#include "TabBatch.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>

#include <optional>

namespace {

using Reader = std::optional<quint32> (*)(const QString&);

// Takes the field's number when the user changed the text and it reads.
void takeEdited(const QLineEdit* p_pkField, Reader p_pfRead, QString& p_sShown, quint32& p_nValue)
{
    const QString text = p_pkField->text();
    if (text == p_sShown)
        return;
    if (const std::optional<quint32> value = p_pfRead(text)) {
        p_nValue = *value;
        p_sShown = text;
    }
}

void showNumber(QLineEdit* p_pkField, quint32 p_nValue, QString& p_sShown)
{
    p_sShown = QString::number(p_nValue);
    p_pkField->setText(p_sShown);
}

} // namespace

DebugManifestExtensionForm::DebugManifestExtensionForm(QWidget* p_pkEditor, QLineEdit* p_pkFlags,
                                                       QSpinBox* p_pkExpiration, QLineEdit* p_pkType,
                                                       QLineEdit* p_pkLot, QTabWidget* p_pkTabs)
    : m_editor(p_pkEditor)
    , m_flags(p_pkFlags)
    , m_expiration(p_pkExpiration)
    , m_type(p_pkType)
    , m_lot(p_pkLot)
    , m_tabs(p_pkTabs)
{
}

void DebugManifestExtensionForm::setUp()
{
    removeAllTabs();
    DebugFieldText::restrictToDecimal(m_flags);
    DebugFieldText::restrictToDecimal(m_type);
    DebugFieldText::restrictToDecimal(m_lot);
    m_shownFlags = m_flags->text();
    m_shownExpiration = m_expiration->value();
    m_shownType = m_type->text();
    m_shownLot = m_lot->text();
    QObject::connect(m_tabs, SIGNAL(tabCloseRequested(int)), m_editor, SLOT(closeTab(int)));
}

void DebugManifestExtensionForm::show(const Values& p_kValues)
{
    showNumber(m_flags, p_kValues.flags, m_shownFlags);
    // The spin box keeps its range: a negative expiration shows as 0.
    m_expiration->setValue(p_kValues.expiration);
    m_shownExpiration = m_expiration->value();
    showNumber(m_type, p_kValues.type, m_shownType);
    showNumber(m_lot, p_kValues.lot, m_shownLot);
}

void DebugManifestExtensionForm::save(Values& p_kValues)
{
    takeEdited(m_flags, &DebugFieldText::readPattern, m_shownFlags, p_kValues.flags);
    if (m_expiration->value() != m_shownExpiration) {
        p_kValues.expiration = m_expiration->value();
        m_shownExpiration = p_kValues.expiration;
    }
    takeEdited(m_type, &DebugFieldText::readDecimal, m_shownType, p_kValues.type);
    takeEdited(m_lot, &DebugFieldText::readDecimal, m_shownLot, p_kValues.lot);
}

void DebugManifestExtensionForm::removeAllTabs()
{
    TabBatch::deleteAll(m_tabs);
}

void DebugManifestExtensionForm::addTab(QWidget* p_pkPage, TabBatch* p_pkBatch)
{
    const QString title = QStringLiteral("#%1").arg(m_tabs->count());
    if (p_pkBatch != nullptr) {
        p_pkBatch->add(p_pkPage, title);
        return;
    }
    const int index = m_tabs->addTab(p_pkPage, title);
    m_tabs->setCurrentIndex(index);
}

QWidget* DebugManifestExtensionForm::takeTabOnConfirmation(int p_nIndex)
{
    if (p_nIndex < 0 || p_nIndex >= m_tabs->count())
        return nullptr;
    const QString title = QStringLiteral("Remove Part ID");
    if (m_tabs->count() == 1) {
        QMessageBox::information(m_editor, title, QStringLiteral("Token shall contain at least one part ID"),
                                 QMessageBox::Ok);
        return nullptr;
    }
    const QPointer<QWidget> page = m_tabs->widget(p_nIndex);
    const QString text =
        QStringLiteral("Are you sure you want to remove part ID %1 and all its items?").arg(m_tabs->tabText(p_nIndex));
    if (QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return nullptr;
    // The tab is found again by its page, whatever happened while the box was open.
    const int index = page.isNull() ? -1 : m_tabs->indexOf(page);
    if (index < 0)
        return nullptr;
    m_tabs->removeTab(index);
    return page;
}

int DebugManifestExtensionForm::flagsForDialog() const
{
    const std::optional<quint32> flags = DebugFieldText::readPattern(m_flags->text());
    return flags ? static_cast<int>(*flags) : 0;
}

void DebugManifestExtensionForm::setFlagsFromDialog(int p_nFlags)
{
    m_flags->setText(QString::number(static_cast<quint32>(p_nFlags)));
}
