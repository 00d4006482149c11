#pragma once
#include <cstdint>
#include <ostream>

#include "server/options.h"

namespace nk::scores {

// Carries out `nokturo-scores admin`: what it lists or did on `out`, what went wrong on `err`.
// The exit status: 0 done, 1 not (a database error, an id not stored, a bad file).
int runAdmin(const AdminCommand& command, int32_t maxScore, std::ostream& out, std::ostream& err);

}  // namespace nk::scores
