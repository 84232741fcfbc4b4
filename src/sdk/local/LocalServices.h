#pragma once

namespace lumi {

/// Hands the run a stand-in for each outside service, under its interface and under its own type: a test reaches one
/// as `Run::Get<LocalAds>()`. The run must have its settings and its folders.
void ProvideLocalServices();

}  // namespace lumi
