/*
 * Brings the baked folder up to date in one pass: lock it, list the asset folders, plan the jobs,
 * run those that are out of date, then tidy the folder and save the ledger. Jobs are planned anew
 * on each run, and the ledger decides which of them are due. Index jobs start only if no content
 * job failed. A standard exception that escapes one of these steps ends the run, with its text in
 * the log and false as the result.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <mutex>

#include "bake/Catalogue.h"
#include "bake/DataJobs.h"
#include "bake/FolderLock.h"
#include "bake/Ledger.h"
#include "bake/Parallel.h"
#include "bake/Text.h"
#include "bake/picture/PictureJobs.h"
#include "bake/sound/SoundJobs.h"

namespace velko::bake {
namespace {

constexpr auto MAIN_FOLDER = "main";
constexpr auto NORMAL_TABLE_FILE = "normal_table.txt";

struct Folders {
    std::vector<Folder> shared;
    std::vector<Folder> games;
    std::set<std::string> spared;  ///< Games that were not asked for: what is baked of them stays.
};

Folder folderNamed(const std::string& name, const BakeOptions& options) {
    return {name, options.project / ASSETS_FOLDER / name, options.baked / name};
}

Folders findFolders(const BakeOptions& options) {
    Folders folders;
    for (const auto& top : foldersIn(options.project / ASSETS_FOLDER)) {
        if (top.filename() == LIBRARY_FOLDER) continue;
        folders.shared.push_back(folderNamed(top.filename(), options));
        for (const auto& game : foldersIn(top)) {
            const std::string name = top.filename() / game.filename();
            // The match is on the game's own folder name, without its category. Asking for
            // "arrowswipe" picks attention/arrowswipe and puts the other games in `spared`.
            if (options.games.empty() || std::ranges::count(options.games, game.filename().string()) > 0) {
                folders.games.push_back(folderNamed(name, options));
            } else {
                folders.spared.insert(name);
            }
        }
    }
    return folders;
}

Jobs planJobs(const Folders& folders, const Library& library, const BakeOptions& options) {
    Jobs jobs;
    const auto add = [&jobs](Jobs more) { std::ranges::move(more, std::back_inserter(jobs)); };
    for (const auto* group : {&folders.shared, &folders.games}) {
        for (const Folder& folder : *group) {
            add(sheetJobs(folder, library, options.pixelsPerUnit));
            add(soundJobs(folder));
            add(dataJobs(folder));
        }
    }
    const Folder main = folderNamed(MAIN_FOLDER, options);
    // The catalogue is put together while planning, so a bad entry.xml ends the bake before a job
    // runs or the ledger changes. It gains entries only from the games of this run.
    const Catalogue catalogue = assembleCatalogue(main, folders.games);
    // dataJobs passes over policy.xml, so its plain copy does not compete with this job for the
    // same id and file.
    jobs.push_back(textJob(main, CATALOGUE_FILE, catalogue.xml));
    jobs.push_back(textJob(main, NORMAL_TABLE_FILE, normalTable()));
    jobs.push_back(cardJob(main, catalogue.games));
    return jobs;
}

/// Runs a stage's jobs that are out of date, all of them even if some fail. Returns whether none did.
bool runJobs(const Jobs& jobs, Job::Stage stage, Ledger& ledger, std::ostream& log) {
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (job.stage != stage || ledger.isCurrent(job)) continue;
        due.push_back(&job);
        // A job that fails is not recorded again, so it stays without an entry and is due on the
        // next run.
        ledger.forget(job);
    }
    if (due.empty()) return true;
    ledger.save();  // If this run is interrupted, no half-written file may count as current.

    std::mutex mutex;
    int done = 0;
    // A set reports a fault shared by several jobs once, and in an order that does not depend on
    // the threads.
    std::set<std::string> faults;
    inParallel(due.size(), [&](std::size_t index) {
        const Job& job = *due[index];
        try {
            fs::create_directories(job.folder.baked);
            Products products = job.run();
            // Taken only after the job has run: the work itself goes on in parallel, while the
            // ledger, the counter and the log are used by one thread at a time. Failed jobs are
            // not counted, so with one failure in five the last progress line reads [4/5].
            const std::scoped_lock lock(mutex);
            ledger.record(job, std::move(products));
            log << "[" << ++done << "/" << due.size() << "] Baked " << job.id() << '\n' << std::flush;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            faults.insert(error.what());
        }
    });
    for (const auto& fault : faults) log << fault << '\n' << std::flush;
    return faults.empty();
}

/// No two sheets of a folder may define one name, and a PNG must stand in for a picture that one defines.
void checkPictureNames(const Jobs& jobs, const Ledger& ledger) {
    std::map<fs::path, std::map<std::string, std::string>> sheetsByFolder;
    for (const Job& job : jobs) {
        // This makes a map even for a job without pictures, so that replacements are also checked
        // in a folder whose sheets define none.
        auto& sheets = sheetsByFolder[job.folder.source];
        // productsOf throws for a job that has no entry, so this check may run only after both
        // stages have succeeded.
        for (const auto& [name, line] : ledger.productsOf(job).pictures) {
            if (const auto [first, isNew] = sheets.emplace(name, job.name); !isNew) {
                throw BakeError(job.folder.source / job.name, line,
                                inQuotes(name) + " is also defined in " + first->second);
            }
        }
    }
    for (const auto& [folder, sheets] : sheetsByFolder) {
        for (const auto& file : replacementsIn(folder)) {
            if (!sheets.contains(file.stem()))
                throw BakeError(file, 1, "no sheet has a picture of this name");
        }
    }
}

}  // namespace

bool bakeAssets(const BakeOptions& options, std::ostream& log) {
    try {
        const FolderLock lock(options.baked);
        const Library library(options.project);
        const Folders folders = findFolders(options);
        const Jobs jobs = planJobs(folders, library, options);
        // The ledger keeps a reference to `library` through this lookup, so the library must be
        // declared first and outlive it.
        Ledger ledger(options.baked, [&](const std::string& reference) { return library.textOf(reference); });
        const bool succeeded =
            runJobs(jobs, Job::Stage::content, ledger, log) && runJobs(jobs, Job::Stage::index, ledger, log);
        // Sweeping follows a failed run too. Failed jobs have no entry by then, so files left from
        // their earlier runs are deleted.
        ledger.sweep(jobs, folders.spared);
        ledger.save();
        // Comes after the save, so a clash of names does not cost the work already done. It looks
        // at current jobs as well as fresh ones, and so reports the clash again on each run until
        // the sources change.
        if (succeeded) checkPictureNames(jobs, ledger);
        return succeeded;
    } catch (const std::exception& error) {
        log << error.what() << '\n' << std::flush;
        return false;
    }
}

}  // namespace velko::bake
