#include "game/screens/job_listing_result_screen.h"

std::shared_ptr<TJobListingResultScreen> JobListingResultScreen;
