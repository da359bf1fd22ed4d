#include "ButtonStyle.h"

#include <QFile>
#include <QWidget>

namespace ButtonStyle {

namespace {

const QString& sheetTemplate()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/tavrin/styles/PushButton.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

} // namespace

QString sheet(int p_nPadding, int p_nBorderWidth)
{
    return sheetTemplate().arg(QString::number(p_nPadding), QString::number(p_nBorderWidth));
}

void apply(std::initializer_list<QWidget*> p_kWidgets, int p_nPadding, int p_nBorderWidth)
{
    const QString style = sheet(p_nPadding, p_nBorderWidth);
    for (QWidget* widget : p_kWidgets)
        widget->setStyleSheet(widget->styleSheet() + style);
}

} // namespace ButtonStyle
