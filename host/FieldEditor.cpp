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

// Whether @p p_pkValidator lets @p p_sText stand in the value field.
bool fits(const QString& p_sText, const QValidator* p_pkValidator)
{
    QString text = p_sText;
    int position = 0;
    return p_pkValidator == nullptr || p_pkValidator->validate(text, position) != QValidator::Invalid;
}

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
    // QLineEdit checks a key only when the text before it passed the
    // validator in place when that text was set. A value its format refuses
    // is therefore set without one: it shows as it is, and every key typed
    // after it is still checked.
    const QValidator* validator = m_value->validator();
    m_value->setValidator(nullptr);
    m_value->setText(value);
    m_value->setValidator(validator);
    if (!fits(value, validator))
        m_hint->setText(m_hint->text() + QLatin1Char(' ')
                        + tr("The value does not fit this format: replace it, or choose another format."));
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
    const QValidator* previous = m_value->validator();
    const auto* validator = new QRegularExpressionValidator(QRegularExpression(pattern), m_value);
    m_value->setValidator(validator);
    delete previous;
    // A text the new format refuses does not stay: after such a text QLineEdit
    // would let every key through unchecked. The hint says what went.
    const QString text = m_value->text();
    if (!fits(text, validator)) {
        m_value->clear();
        m_hint->setText(m_hint->text() + QLatin1Char(' ')
                        + tr("The former value \"%1\" does not fit this format and was cleared.").arg(text));
    }
}
