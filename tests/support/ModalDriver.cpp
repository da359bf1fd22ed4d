#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QElapsedTimer>

ModalDriver::ModalDriver()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::expect(Answer answer)
{
    m_answers.append(std::move(answer));
}

void ModalDriver::expectMessageBox(QMessageBox::StandardButton button)
{
    expect([this, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            m_unexpected << QStringLiteral("%1 \"%2\" (a message box was expected)")
                                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
            dismiss(modal);
            return;
        }
        m_messageTexts << box->text();
        m_messageTitles << box->windowTitle();
        QAbstractButton* target = box->button(button);
        if (target != nullptr)
            target->click();
        else
            dismiss(box);
    });
}

void ModalDriver::expectAccept(Answer prepare)
{
    expect([prepare](QWidget* modal) {
        if (prepare)
            prepare(modal);
        // Press OK as the user would, so that slots on the button box's
        // accepted() signal run; accept() directly for dialogs without one.
        for (QDialogButtonBox* box : modal->findChildren<QDialogButtonBox*>()) {
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
}

void ModalDriver::expectReject()
{
    expect([](QWidget* modal) { dismiss(modal); });
}

bool ModalDriver::waitUntilAnswered(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_answers.isEmpty() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_answers.isEmpty();
}

void ModalDriver::dismiss(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    if (m_answers.isEmpty()) {
        m_unexpected << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(modal->metaObject()->className()),
                                                        modal->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            m_messageTexts << box->text();
        dismiss(modal);
        return;
    }
    // An answer may open a nested modal widget (a message box over the
    // dialog); the timer fires again inside its event loop.
    Answer answer = m_answers.takeFirst();
    answer(modal);
}
