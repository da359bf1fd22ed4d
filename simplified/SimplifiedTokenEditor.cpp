#include "SimplifiedTokenEditor.h"

#include "KeptValues.h"
#include "TokenHeaderWidget.h"
#include "TokenModel.h"

#include <QStandardItemModel>
#include <QVBoxLayout>

SimplifiedTokenEditor::SimplifiedTokenEditor(ValueHandler loadValues, ValueHandler saveValues)
    : m_loadValues(std::move(loadValues))
    , m_saveValues(std::move(saveValues))
    , m_keptValues(new KeptValues)
{
}

SimplifiedTokenEditor::~SimplifiedTokenEditor()
{
    releaseTokenHeaderAndModel();
}

void SimplifiedTokenEditor::installTokenHeader(QWidget* container)
{
    m_tokenHeader = new TokenHeaderWidget(nullptr);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tokenHeader);
    container->setLayout(layout);
    m_tokenModel = new QStandardItemModel(nullptr);
}

void SimplifiedTokenEditor::releaseTokenHeaderAndModel()
{
    delete m_tokenHeader;
    m_tokenHeader = nullptr;
    delete m_tokenModel;
    m_tokenModel = nullptr;
}

void SimplifiedTokenEditor::setModel(QStandardItemModel* model)
{
    if (model != m_tokenModel)
        delete m_tokenModel;
    m_tokenModel = model;
    updateUiFromModel();
}

QStandardItemModel* SimplifiedTokenEditor::getModel(bool update)
{
    if (update)
        updateModelFromUi();
    return m_tokenModel;
}

QStandardItem* SimplifiedTokenEditor::tokenNodeToEdit() const
{
    if (m_tokenHeader == nullptr)
        return nullptr;
    return TokenModel::tokenNode(m_tokenModel);
}

void SimplifiedTokenEditor::updateUiFromModel()
{
    QStandardItem* token = tokenNodeToEdit();
    if (token == nullptr)
        return;
    m_keptValues->clear();
    m_tokenHeader->loadFromModel(token);
    if (m_loadValues)
        m_loadValues(token);
}

void SimplifiedTokenEditor::updateModelFromUi()
{
    QStandardItem* token = tokenNodeToEdit();
    if (token == nullptr)
        return;
    m_tokenHeader->saveToModel(token);
    if (m_saveValues)
        m_saveValues(token);
}

void SimplifiedTokenEditor::updateData(bool toModel)
{
    if (toModel)
        updateModelFromUi();
    else
        updateUiFromModel();
}

// The header's accessors; without a header editor a setter does nothing
// and a getter gives an empty text.
#define TAVRIN_HEADER_ACCESSORS(Name)                                                                                  \
    void SimplifiedTokenEditor::set##Name(QString value)                                                              \
    {                                                                                                                  \
        if (m_tokenHeader != nullptr)                                                                                  \
            m_tokenHeader->set##Name(value);                                                                           \
    }                                                                                                                  \
    QString SimplifiedTokenEditor::get##Name() const                                                                  \
    {                                                                                                                  \
        return m_tokenHeader != nullptr ? m_tokenHeader->get##Name() : QString();                                     \
    }

TAVRIN_HEADER_ACCESSORS(PartSpecificId)
TAVRIN_HEADER_ACCESSORS(TimestampMac)
TAVRIN_HEADER_ACCESSORS(LifetimeNonce)
TAVRIN_HEADER_ACCESSORS(LifetimeTimestamp)
TAVRIN_HEADER_ACCESSORS(Lifetime)
TAVRIN_HEADER_ACCESSORS(CurrentVersion)
TAVRIN_HEADER_ACCESSORS(TokenFlags)
TAVRIN_HEADER_ACCESSORS(DatagroupFlags)

#undef TAVRIN_HEADER_ACCESSORS
