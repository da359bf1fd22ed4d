#ifndef DEBUGPAYLOADEDITORCORE_H
#define DEBUGPAYLOADEDITORCORE_H

#include "DebugObjectHolder.h"
#include "TabBatch.h"
#include "TabTitle.h"

#include <QList>
#include <QSet>
#include <QTabWidget>

/*
 * What the payload editors of both families do with their payload: one knob
 * page per knob of the payload's list, titled with the knob's name; a save
 * hands every page's knob back through updateKnob, in tab order, and sets
 * the knob count to the number of tabs. The payload and its knobs stay the
 * host's.
 */
template <typename Payload, typename KnobPage>
class DebugPayloadEditorCore
{
public:
    explicit DebugPayloadEditorCore(QTabWidget* tabs)
        : m_tabs(tabs)
    {
    }

    void setPayload(Payload* payload)
    {
        m_payload.set(payload);
        load();
    }

    Payload* payload() const { return m_payload.get(); }

    void load()
    {
        // The pages go; their knobs are the host's and stay untouched.
        TabBatch::deleteAll(m_tabs);
        Payload* payload = m_payload.get();
        if (payload == nullptr)
            return;
        const auto knobs = payload->knobList;
        QSet<const void*> shown;
        TabBatch batch(m_tabs);
        for (auto* knob : knobs) {
            // A hole in the host's list has nothing to show or to write back;
            // a knob listed twice gets one page, so that a save hands it over
            // once and no stale page undoes an edit made in the other.
            if (knob == nullptr || shown.contains(knob))
                continue;
            shown.insert(knob);
            auto* page = new KnobPage;
            page->setKnob(knob);
            batch.add(page, TabTitle::fromName(knob->knobName));
        }
    }

    void save()
    {
        Payload* payload = m_payload.get();
        if (payload == nullptr)
            return;
        for (int i = 0; i < m_tabs->count(); ++i) {
            auto* page = qobject_cast<KnobPage*>(m_tabs->widget(i));
            auto* knob = page != nullptr ? page->getKnob() : nullptr;
            if (knob != nullptr)
                payload->updateKnob(knob);
        }
        payload->knobCount = static_cast<quint32>(m_tabs->count());
    }

private:
    QTabWidget* m_tabs;
    DebugObjectHolder<Payload> m_payload;
};

#endif // DEBUGPAYLOADEDITORCORE_H
