/*
 * Reads the wall clock, the boot clock and the boot id from the system, afresh on each call.
 */
#include "common/time/DeviceClocks.h"

#include <time.h>

#include <fstream>

namespace Corvane::Common {

Date SystemClocks::Now() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

std::chrono::nanoseconds SystemClocks::SinceBoot() const {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::string SystemClocks::BootId() const {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    // If the file cannot be opened, id stays empty, which stands for an unknown boot.
    std::getline(file, id);
    return id;
}

}  // namespace Corvane::Common
