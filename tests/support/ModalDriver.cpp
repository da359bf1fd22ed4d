#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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

void ModalDriver::expectFile(const QString& path, Answer inspect)
{
    expect([this, path, inspect](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            m_unexpected << QStringLiteral("%1 \"%2\" (a file dialog was expected)")
                                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
            dismiss(modal);
            return;
        }
        if (inspect)
            inspect(dialog);
        // selectFile() leaves the name field alone while it has the focus,
        // so the path is typed there as a user would.
        dialog->selectFile(path);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

void ModalDriver::expectFileCancel(Answer inspect)
{
    expect([inspect](QWidget* modal) {
        if (inspect)
            inspect(modal);
        dismiss(modal);
    });
}

bool ModalDriver::waitUntilAnswered(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while ((!m_answers.isEmpty() || m_answering) && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_answers.isEmpty() && !m_answering;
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
    if (m_answering)
        return;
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
    // dialog). Qt never fires a timer again while its own timeout is being
    // handled, so the answer runs from a single-shot call of its own, and
    // this timer keeps polling inside the nested event loop.
    Answer answer = m_answers.takeFirst();
    QPointer<QWidget> target(modal);
    m_answering = true;
    QTimer::singleShot(0, this, [this, answer, target]() {
        m_answering = false;
        if (target.isNull()) {
            m_unexpected << QStringLiteral("a modal widget closed before its answer ran");
            return;
        }
        answer(target.data());
    });
}
