// Feeds arbitrary catalogue text, knob names and identifiers to the knob
// values catalogue lookup, and the choices it finds to the value picker.
//
// Input: the knob's name, a line end, its identifier, a line end, then the
// catalogue text.

#include "FuzzApplication.h"
#include "KnobValuesCatalogue.h"
#include "SvkDebugTokenKnobValuesEditor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int nameEnd = input.indexOf('\n');
    const int idEnd = nameEnd < 0 ? -1 : input.indexOf('\n', nameEnd + 1);
    if (idEnd < 0)
        return 0;
    const QString name = QString::fromUtf8(input.left(nameEnd));
    const QString id = QString::fromUtf8(input.mid(nameEnd + 1, idEnd - nameEnd - 1));
    const KnobValuesCatalogue::Choices choices = KnobValuesCatalogue::lookup(input.mid(idEnd + 1), name, id);

    SvkDebugTokenKnobValuesEditor picker(nullptr);
    picker.Init(id, choices.values, choices.names, choices.descriptions);
    return 0;
}
