#include "FieldEditor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A field larger than this is not limited in length by the dialog.
constexpr unsigned int kMaxLimitedSize = 1u << 20;

} // namespace

FieldEditor::FieldEditor(unsigned int size, int format, QString value, QWidget* parent)
    : QDialog(parent)
    , m_size(size)
    , m_format(new QComboBox(this))
    , m_value(new QLineEdit(this))
    , m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("FieldEditor"));
    setWindowTitle(tr("Field Edition"));

    m_format->setObjectName(QStringLiteral("comboBox_EntryFormat"));
    m_format->addItem(tr("Decimal"));
    m_format->addItem(tr("Hexadecimal"));
    m_format->addItem(tr("Text"));
    m_value->setObjectName(QStringLiteral("lineEdit_Value"));
    m_hint->setObjectName(QStringLiteral("label_Hint"));

    auto* form = new QFormLayout;
    form->addRow(tr("Field size:"), new QLabel(tr("%n byte(s)", nullptr, static_cast<int>(qMin(size, 0x7fffffffu))), this));
    form->addRow(tr("Entry format:"), m_format);
    form->addRow(tr("Value:"), m_value);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_hint);
    layout->addWidget(buttons);

    const int start = (format >= Decimal && format <= Text) ? format : Decimal;
    m_format->setCurrentIndex(start);
    applyFormat(start);
    m_value->setText(value);
    connect(m_format, SIGNAL(currentIndexChanged(int)), this, SLOT(applyFormat(int)));
}

FieldEditor::~FieldEditor() = default;

int FieldEditor::getEntryFormat() const
{
    return m_format->currentIndex();
}

QString FieldEditor::getEnteredText() const
{
    return m_value->text();
}

unsigned int FieldEditor::getFieldSize() const
{
    return m_size;
}

void FieldEditor::applyFormat(int format)
{
    const bool limited = m_size > 0 && m_size <= kMaxLimitedSize;
    QString pattern;
    switch (format) {
    case Hexadecimal:
        pattern = limited ? QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(2 * m_size) : QStringLiteral("[0-9A-Fa-f]*");
        m_hint->setText(tr("Hexadecimal digits, most significant first."));
        break;
    case Text:
        pattern = limited ? QStringLiteral(".{0,%1}").arg(m_size) : QStringLiteral(".*");
        m_hint->setText(tr("Plain text."));
        break;
    default:
        pattern = QStringLiteral("-?[0-9]*");
        m_hint->setText(tr("Decimal number."));
        break;
    }
    // Replacing the validator keeps the text; a text the new format does not
    // accept stays visible so that the user can correct it.
    const QValidator* previous = m_value->validator();
    m_value->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_value));
    delete previous;
}
