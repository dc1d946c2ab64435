#include "tapping/ITapGate.h"

namespace {
ITapGate* published = nullptr;
}

ITapGate* ITapGate::Instance() {
    return published;
}

void ITapGate::Instance(ITapGate* gate) {
    published = gate;
}
