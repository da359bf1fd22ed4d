#ifndef DEBUGOBJECTHOLDER_H
#define DEBUGOBJECTHOLDER_H

#include <memory>

/*
 * The object an inner debug token editor works on. Until a setter hands it
 * the host's object it works on a placeholder of its own, so that loading,
 * saving and reading always have an object; the placeholder is never put
 * into a token and goes with the editor. The host's objects are never
 * deleted here.
 */
template <typename T>
class DebugObjectHolder
{
public:
    DebugObjectHolder()
        : m_placeholder(new T)
        , m_object(m_placeholder.get())
    {
    }

    void set(T* object) { m_object = object; }
    T* get() const { return m_object; }

private:
    std::unique_ptr<T> m_placeholder;
    T* m_object;
};

#endif // DEBUGOBJECTHOLDER_H
