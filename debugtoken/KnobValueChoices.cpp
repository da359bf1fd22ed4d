#include "KnobValueChoices.h"

#include "HexNumber.h"

#include <QObject>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kValueProperty = "value";

} // namespace

namespace KnobValueChoices {

bool sameValue(const QString& p_sFirst, const QString& p_sSecond)
{
    if (p_sFirst == p_sSecond)
        return true;
    const std::optional<quint32> first = HexNumber::read(p_sFirst);
    return first && first == HexNumber::read(p_sSecond);
}

void fill(QWidget* p_pkContainer, const QString& p_sCurrent, const QStringList& p_kValues,
          const QStringList& p_kNames, const QStringList& p_kDescriptions)
{
    if (p_kDescriptions.size() != p_kValues.size() || p_kNames.size() != p_kValues.size())
        return;
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    bool checked = false;
    for (int i = 0; i < p_kValues.size(); ++i) {
        auto* button = new QRadioButton;
        button->setText(QStringLiteral("%1 - %2").arg(p_kValues.at(i), p_kNames.at(i)));
        button->setProperty(kValueProperty, p_kValues.at(i));
        button->setToolTip(p_kDescriptions.at(i));
        if (!checked && sameValue(p_kValues.at(i), p_sCurrent)) {
            button->setChecked(true);
            checked = true;
        }
        layout->addWidget(button);
    }
    p_pkContainer->setLayout(layout);
}

QString checkedValue(const QWidget* p_pkContainer, const QString& p_sFallback)
{
    QString value = p_sFallback;
    for (const QObject* child : p_pkContainer->children()) {
        const auto* button = qobject_cast<const QRadioButton*>(child);
        if (button != nullptr && button->isChecked())
            value = button->property(kValueProperty).toString();
    }
    return value;
}

} // namespace KnobValueChoices
