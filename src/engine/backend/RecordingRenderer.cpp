/*
 * Presents a frame only when its list differs from the kept copy or an invalidation is pending.
 */
#include "engine/backend/RecordingRenderer.h"

#include <stdexcept>

namespace Quorlan::Tapstride::Engine {

void RecordingRenderer::Render(const DrawList& list) {
    ++frames;
    lastPresented = invalidated || !list.SameAs(last);
    if (!lastPresented) return;
    // Cleared before Present runs, so an Invalidate called from inside Present still holds for the
    // next frame.
    invalidated = false;
    last.CopyFrom(list);
    ++presented;
    Present(last);
}

void RecordingRenderer::Present(const DrawList&) {}

void RecordingRenderer::SaveScreenshot(const std::filesystem::path& file) {
    throw std::runtime_error("cannot save screenshot " + file.string() + ": the recording renderer keeps no pixels");
}

} // namespace Quorlan::Tapstride::Engine
