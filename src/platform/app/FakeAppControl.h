#pragma once

#include "platform/app/IAppControl.h"

namespace Quorlan::Tapstride::Platform {

/// Records quit requests; the test or the automation driver decides what a quit means.
class FakeAppControl final : public IAppControl {
public:
    void Quit() override { ++quitCount; }
    [[nodiscard]] bool QuitRequested() const override { return quitCount > 0; }

    [[nodiscard]] int QuitCount() const { return quitCount; }
    void Clear() { quitCount = 0; }

private:
    int quitCount = 0;
};

} // namespace Quorlan::Tapstride::Platform
