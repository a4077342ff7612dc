/*
 * Makes the jobs that write text: checked copies of data files, and files whose content is
 * computed beforehand. The content is fixed when a job is planned and doubles as its `inputs`, so
 * the text that is fingerprinted is the text that is written.
 */
#include "bake/DataJobs.h"

#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "bake/Catalogue.h"
#include "bake/Text.h"
#include "bake/XmlFile.h"

namespace velko::bake {
namespace {

const std::set<fs::path> DATA_EXTENSIONS = {".xml", ".json", ".txt", ".csv"};

void checkJson(const fs::path& file, const std::string& content) {
    try {
        std::ignore = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
        throw BakeError(file, lineAt(content, error.byte - 1), error.what());
    }
}

Job copyJob(const Folder& folder, const fs::path& file) {
    Job job = textJob(folder, file.filename(), readFile(file));
    // Wraps the writing job in a check. A malformed file throws before `write` is called, so
    // nothing is written for it.
    job.run = [file, content = job.inputs, write = job.run] {
        if (file.extension() == ".xml") std::ignore = XmlFile(file, content);
        if (file.extension() == ".json") checkJson(file, content);
        return write();
    };
    return job;
}

}  // namespace

Job textJob(const Folder& folder, const std::string& name, const std::string& content) {
    // Captures copies, since the job runs long after the arguments are gone.
    return {folder, name, content, [=] {
                writeFile(folder.baked / name, content);
                return Products{.files = {name}};
            }};
}

Jobs dataJobs(const Folder& folder) {
    Jobs jobs;
    for (const auto& file : filesIn(folder.source)) {
        const bool ofCatalogue = file.filename() == CATALOGUE_FILE || file.filename() == ENTRY_FILE;
        if (DATA_EXTENSIONS.contains(file.extension()) && !ofCatalogue) jobs.push_back(copyJob(folder, file));
    }
    return jobs;
}

std::string normalTable() {
    constexpr int LINES = 41;
    constexpr int COLUMNS = 10;
    constexpr int DECIMALS = 5;
    std::ostringstream table;
    table << std::fixed;
    for (int tenths = 0; tenths < LINES; ++tenths) {
        table << std::setprecision(1) << tenths / 10.0 << std::setprecision(DECIMALS);
        for (int hundredths = 0; hundredths < COLUMNS; ++hundredths) {
            const double z = tenths / 10.0 + hundredths / 100.0;
            table << '\t' << std::erfc(-z / std::numbers::sqrt2) / 2;
        }
        table << '\n';
    }
    return std::move(table).str();
}

}  // namespace velko::bake
