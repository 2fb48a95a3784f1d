#pragma once

#include "ReziMPA.h"

namespace quillo {

/// The book view that the shell makes for each opened book. Fill the model and name the book's folder in
/// Settings first; the view builds itself when it is first placed on the stage.
class Rezi : public ReziMPA {
public:
    using ReziMPA::ReziMPA;
};

} // namespace quillo
