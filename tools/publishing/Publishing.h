#pragma once

// Everything that a test needs to make its books. Publication.h has an example.

#include "publishing/FixtureAnimations.h"
#include "publishing/FixtureMedia.h"
#include "publishing/FixturePictures.h"
#include "publishing/Publisher.h"
