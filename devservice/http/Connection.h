#pragma once

namespace DevService {

struct State;

/// Answers the requests of one connection until either side ends it.
void ServeConnection(State& state, int socket);

} // namespace DevService
