#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Quorlan::Tapstride::Engine::Testing {

/// What happened, in order, as "label.Callback" lines.
struct Journal {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    [[nodiscard]] long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    [[nodiscard]] bool Has(const std::string& line) const { return Count(line) > 0; }
    /// The lines that start with `prefix`, in order.
    [[nodiscard]] std::vector<std::string> Of(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    void Clear() { lines.clear(); }
};

/// Writes every lifecycle callback to a journal and runs optional hooks, to provoke changes mid-walk.
class Recorder : public ComponentOf<Recorder> {
public:
    Recorder(Journal& into, std::string name) : journal(&into), label(std::move(name)) {}

    Journal* journal;
    std::string label;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onFixedUpdate;
    std::function<void(Recorder&)> onDestroy;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override {
        Log("FixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override {
        Log("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    void Log(const char* what) { journal->Add(label + "." + what); }
};

/// A running loop with one loaded scene.
class EngineFixture : public ::testing::Test {
protected:
    Journal journal; // declared first: the loop's shutdown still writes to it
    EngineLoop loop;
    Scene& scene = SceneManager::CreateScene("Test");

    /// A frame of exactly one fixed step.
    void Frame(double seconds = 0.02) { loop.RunFrame(seconds); }
    Recorder& Record(GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(journal, label);
    }
};

} // namespace Quorlan::Tapstride::Engine::Testing
