// Policies that reconcile a local value with a versioned remote copy.
#pragma once

#include <string>

namespace Corvane::Common {

/// Picks the value to keep from a local and a remote copy with version numbers.
class IMerger {
public:
    virtual ~IMerger() = default;
    /// The float to keep.
    virtual float MergeFloat(float local, float remote, int localVersion, int remoteVersion) const = 0;
    /// The text to keep.
    virtual std::string MergeString(const std::string& local, const std::string& remote, int localVersion,
                                    int remoteVersion) const = 0;
    /// The integer to keep.
    virtual int MergeInt(int local, int remote, int localVersion, int remoteVersion) const = 0;
};

/// The remote value when it is newer (higher version), else the local one.
class DefaultMerger : public IMerger {
public:
    /// Newer wins.
    float MergeFloat(float local, float remote, int localVersion, int remoteVersion) const override {
        return localVersion < remoteVersion ? remote : local;
    }
    /// Newer wins.
    std::string MergeString(const std::string& local, const std::string& remote, int localVersion,
                            int remoteVersion) const override {
        return localVersion < remoteVersion ? remote : local;
    }
    /// Newer wins.
    int MergeInt(int local, int remote, int localVersion, int remoteVersion) const override {
        return localVersion < remoteVersion ? remote : local;
    }
};

/// The larger number (local on a tie) regardless of versions; texts as DefaultMerger.
class MaxMerger : public DefaultMerger {
public:
    /// Larger wins.
    float MergeFloat(float local, float remote, int, int) const override {
        return remote > local ? remote : local;
    }
    /// Larger wins.
    int MergeInt(int local, int remote, int, int) const override { return remote > local ? remote : local; }
};

}  // namespace Corvane::Common
