/*
 * Keeps the current tap gate in the game session under the ITapGate type, so both overloads work
 * on the same entry.
 */
#include "tapping/ITapGate.h"

#include "config/GameSession.h"

ITapGate* ITapGate::Instance() {
    return Quorlan::Tapstride::Config::GameSession::PublishedCurrent<ITapGate>();
}

void ITapGate::Instance(ITapGate* gate) {
    if (gate != nullptr) {
        Quorlan::Tapstride::Config::GameSession::Get().Publish(gate);
    } else if (auto* session = Quorlan::Tapstride::Config::GameSession::Current()) {
        session->Publish<ITapGate>(nullptr);
    }
}
