#pragma once

#include "bake/Job.h"

namespace velko::bake {

/// Remembers between runs what each job made and from what. It goes by content alone, so a baked folder
/// stays valid when it is copied to another checkout.
class Ledger {
public:
    /// Gives the present text of a library definition.
    using Lookup = std::function<std::string(const std::string&)>;

    Ledger(fs::path baked, Lookup definitionOf);

    bool isCurrent(const Job& job) const;
    const Products& productsOf(const Job& job) const { return _entries.at(job.id()).products; }
    void record(const Job& job, Products products);
    void forget(const Job& job) { _entries.erase(job.id()); }

    /// Forgets all jobs but these and those of the spared folders, and deletes the files that none made.
    void sweep(const Jobs& jobs, const std::set<std::string>& sparedFolders);

    void save() const;

private:
    struct Entry {
        std::string folder;
        std::string fingerprint;
        Products products;
    };

    std::string fingerprint(const Job& job, const Products& products) const;

    fs::path _baked;
    Lookup _definitionOf;
    std::map<std::string, Entry> _entries;
};

}  // namespace velko::bake
