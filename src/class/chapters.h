/*
 * Declares the functions that supply the chapters of each topic, one namespace to a topic, for the
 * catalogue to call and join. The namespaces keep apart names that topics share, such as
 * `interphaseLessons` and `questions`. Declaring a chapter here does not put it on show: it must
 * also be listed in its topic's function in the catalogue, and its place there, not here, sets
 * when it is played.
 */
#pragma once

// Each chapter is one source file under its topic's learn/, interact/ or test/.

#include "class/catalogue.h"

namespace sporivex {

namespace introduction {
Chapter genomeLessons();
Chapter karyotypesLessons();
Chapter chromosomeSetsLessons();
Chapter zoomingInActivities();
Chapter sortingActivities();
// In each topic this one chapter makes up the whole test section, without being joined to others.
Chapter questions();
} // namespace introduction

namespace mitosis {
Chapter cellCycleLessons();
Chapter interphaseLessons();
Chapter prophaseLessons();
Chapter spindleLessons();
Chapter plantBandLessons();
Chapter metaphaseLessons();
Chapter anaphaseLessons();
Chapter cytokinesisLessons();
Chapter interphaseActivities();
Chapter prophaseActivities();
Chapter spindleActivities();
Chapter telophaseActivities();
Chapter questions();
} // namespace mitosis

namespace meiosis {
Chapter lifeCycleLessons();
Chapter interphaseLessons();
Chapter crossingOverLessons();
Chapter lateProphaseILessons();
Chapter metaphaseILessons();
Chapter telophaseILessons();
Chapter prophaseIILessons();
Chapter metaphaseIILessons();
Chapter telophaseIILessons();
Chapter gametesLessons();
Chapter interphaseActivities();
Chapter crossingOverActivities();
Chapter lateProphaseIActivities();
// Unlike the other activities of this topic, these have no lessons of the same name beside them.
Chapter spindleActivities();
Chapter metaphaseIActivities();
Chapter telophaseIActivities();
Chapter prophaseIIActivities();
Chapter metaphaseIIActivities();
Chapter telophaseIIActivities();
Chapter gametesActivities();
Chapter questions();
} // namespace meiosis

namespace binary {
Chapter fissionLessons();
Chapter conjugationLessons();
Chapter fissionActivities();
Chapter conjugationActivities();
Chapter questions();
} // namespace binary

} // namespace sporivex
