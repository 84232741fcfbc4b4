/*
 * Passes a finished write to the run's watch, and otherwise does nothing.
 */
#include "engine/platform/WriteWatch.h"

#include "engine/core/Run.h"

namespace lumi {

void NoteKeptWrite(std::string_view what) {
    if (const WriteWatch* watch = Run::Find<WriteWatch>(); watch && watch->afterWrite) watch->afterWrite(what);
}

}  // namespace lumi
