// Every family's table of questions in a user's own words, one table per capability family.
#pragma once

#include <span>

#include "own_question.h"
#include "break_even.h"
#include "capacity.h"
#include "forecasting.h"
#include "inventory.h"
#include "learning.h"
#include "line_balancing.h"
#include "location.h"
#include "quality.h"
#include "queueing.h"
#include "reliability.h"
#include "scheduling.h"
#include "work_measurement.h"

namespace ie::own_words {

inline const std::span<const OwnQuestion> kFamilies[] = {
    kInventoryQuestions, kQualityQuestions,  kReliabilityQuestions, kQueueingQuestions,
    kForecastingQuestions, kLearningQuestions, kLocationQuestions, kBreakEvenQuestions,
    kSchedulingQuestions, kLineBalancingQuestions, kWorkMeasurementQuestions, kCapacityQuestions,
};

}  // namespace ie::own_words
