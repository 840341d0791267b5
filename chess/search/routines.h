// The seven node routines that search hands a node to.
#pragma once

#include <cstdint>

#include "search/node.h"

namespace chess {

int16_t rootsearch(SearchNode& node);
int16_t fullcheck(SearchNode& node);
int16_t fullsearch(SearchNode& node);
int16_t selectcheck(SearchNode& node);
int16_t selectsearch(SearchNode& node);
int16_t quiescecheck(SearchNode& node);
int16_t quiesce(SearchNode& node);

}  // namespace chess
