/*
 * Finds widgets by object name with findChild, which searches the whole subtree below the parent,
 * and turns them into plain text or a click that tests can compare.
 */
#include "WidgetProbes.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <QtDebug>

namespace WidgetProbes {

QLineEdit* field(const QWidget* parent, const QString& name)
{
    return parent->findChild<QLineEdit*>(name);
}

QStringList fieldTexts(const QWidget* parent, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        const QLineEdit* edit = field(parent, name);
        texts << (edit != nullptr ? edit->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

bool click(const QWidget* parent, const QString& name)
{
    auto* button = parent->findChild<QAbstractButton*>(name);
    if (button == nullptr) {
        qWarning().noquote() << "no button" << name;
        return false;
    }
    // QAbstractButton::click() does nothing on a disabled button, yet the result is still true: it
    // says the button was found, not that it reacted.
    button->click();
    return true;
}

} // namespace WidgetProbes
