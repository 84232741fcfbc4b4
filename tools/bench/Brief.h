#pragma once

namespace lumi {

/// Whether the run was asked for with `--brief`: every benchmark once, with the least work that still goes all the
/// way through it, so that one that no longer runs is found. Its figures say nothing.
bool Brief();

}  // namespace lumi
