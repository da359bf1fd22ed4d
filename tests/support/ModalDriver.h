#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

/**
 * Answers the modal dialogs and message boxes that the code under test opens
 * with exec(). Answers are queued in the order the dialogs are expected;
 * each runs on the active modal widget once it shows. A modal widget that
 * shows when no answer is left is rejected and recorded in unexpected(), so
 * a test can never hang on a dialog left open.
 */
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget*)>;

    ModalDriver();
    ~ModalDriver() override;

    /** Queues @p answer for the next modal widget. */
    void expect(Answer answer);
    /** Queues a click on @p button of the next message box, recording its text. */
    void expectMessageBox(QMessageBox::StandardButton button);
    /** Queues pressing OK on the next dialog (accept() when it has no OK button), after @p prepare filled it in. */
    void expectAccept(Answer prepare = nullptr);
    /** Queues reject() of the next dialog. */
    void expectReject();
    /**
     * Queues choosing @p path in the next file dialog, after @p inspect looked
     * at it. The dialog is ended as accepted without its own check that the
     * file exists, so a test can also hand over a file that is gone.
     */
    void expectFile(const QString& path, Answer inspect = nullptr);
    /** Queues cancelling the next file dialog, after @p inspect looked at it. */
    void expectFileCancel(Answer inspect = nullptr);

    /** Lets the event loop run until every queued answer is used or @p timeoutMs passed. */
    bool waitUntilAnswered(int timeoutMs = 5000);

    int pending() const { return m_answers.size(); }
    /** Texts of the message boxes answered, in order. */
    const QStringList& messageTexts() const { return m_messageTexts; }
    /** Titles of the message boxes answered, in order. */
    const QStringList& messageTitles() const { return m_messageTitles; }
    /** Class and title of each modal widget that no answer was queued for. */
    const QStringList& unexpected() const { return m_unexpected; }

    /** Closes @p modal: reject() for a dialog, close() otherwise. */
    static void dismiss(QWidget* modal);

private:
    void poll();

    QTimer m_timer;
    QList<Answer> m_answers;
    QStringList m_messageTexts;
    QStringList m_messageTitles;
    QStringList m_unexpected;
    bool m_answering = false; // an answer is scheduled and has not started yet
};

#endif // MODALDRIVER_H
